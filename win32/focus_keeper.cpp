/*
 * Saves the focused control on deactivation and restores it on activation, as long as it is still
 * a child.
 */
#include "focus_keeper.h"

namespace sorbane {

bool FocusKeeper::Activate(HWND window, WPARAM w) {
  if (LOWORD(w) == WA_INACTIVE) {
    focus_ = GetFocus();
    return false;
  }
  if (!focus_ || !IsChild(window, focus_))
    return false;
  SetFocus(focus_);
  return true;
}

}  // namespace sorbane
