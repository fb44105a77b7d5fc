#pragma once

#include <windows.h>

namespace sorbane {

// Registers the window class of one of the program's boxes and secondary
// windows: the dialog face's colour, the arrow cursor, no icon of its own.
void RegisterBoxClass(const wchar_t* name, WNDPROC procedure);

}  // namespace sorbane
