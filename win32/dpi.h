#pragma once

#include <windows.h>

namespace sorbane {

// The system's resolution in pixels per inch, as the program is aware of it.
int SystemDpi();
// The resolution of the screen that the window stands on (Windows 10 1607
// and later), else the system's.
int WindowDpi(HWND window);

}  // namespace sorbane
