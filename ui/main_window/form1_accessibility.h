#pragma once

#include "form1_controls.h"

namespace sorbane {

// Gives every control of the main window what a screen reader announces: each
// text field, the size selector and the pictures a name, and each captioned
// field its caption as the label that names it. Buttons, the check box and the
// labels speak their own caption or live text, the hinted buttons their hint
// as description. The main window itself reads as a frame.
void NameForm1Controls(const Form1Controls& controls);

}  // namespace sorbane
