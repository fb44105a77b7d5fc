#pragma once

#include <windows.h>

#include "form1_controller.h"
#include "form1_controls.h"
#include "form1_keys.h"

namespace sorbane {

// The modifier keys held at the time of the message being handled, as the
// window's key rules read them.
unsigned HeldModifiers();

// A key message (WM_KEYDOWN or WM_SYSKEYDOWN), with the modifiers held, as
// the window's key rules read it.
KeyPress ToKeyPress(const MSG& msg);

// What has the focus when the key message comes, as the key rules need it.
KeyFocus FocusOf(const Form1Controls& controls, const MSG& msg);

}  // namespace sorbane
