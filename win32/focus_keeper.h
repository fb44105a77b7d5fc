#pragma once

#include <windows.h>

namespace sorbane {

// The control of a window that had the keyboard focus when another window
// was activated, given back to it when the window is activated again: left
// alone, the system puts the focus on the window itself, where no key does
// anything.
class FocusKeeper {
 public:
  // For the window's WM_ACTIVATE; true when the focus went back to its
  // control and the message is used up.
  bool Activate(HWND window, WPARAM w);

 private:
  HWND focus_ = nullptr;
};

}  // namespace sorbane
