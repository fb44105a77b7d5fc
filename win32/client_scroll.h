#pragma once

#include <windows.h>

namespace sorbane {

// A window's client area scrolled over its child controls: scroll bars
// appear when the client area is smaller than the controls' extent.
class ClientScroll {
 public:
  void Attach(HWND window) { window_ = window; }

  // After a resize, or once the controls' extent has changed.
  void Update(SIZE extent);
  // A scroll bar's request (WM_HSCROLL, WM_VSCROLL); line: the step of one line.
  void Scroll(int bar, WORD request, int line);
  // Back to the client's origin, where the controls are placed from.
  void Reset();

 private:
  HWND window_ = nullptr;
  POINT scrolled_{0, 0};
};

}  // namespace sorbane
