#pragma once

#include <windows.h>

namespace sorbane {

// The owner and its focused control while a modal box is open: the owner
// takes no input, and the focus comes back where it was when the box goes.
class ModalOwner {
 public:
  explicit ModalOwner(HWND owner) : owner_(owner), focus_(GetFocus()) {
    if (owner_)
      EnableWindow(owner_, FALSE);
  }
  ~ModalOwner() {
    if (owner_)
      EnableWindow(owner_, TRUE);
    if (focus_ && IsWindow(focus_))
      SetFocus(focus_);
  }
  ModalOwner(const ModalOwner&) = delete;
  ModalOwner& operator=(const ModalOwner&) = delete;

 private:
  HWND owner_;
  HWND focus_;
};

}  // namespace sorbane
