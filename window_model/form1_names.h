#pragma once

#include <string>

#include "form1_table.h"

namespace sorbane {

// What a screen reader announces for each control of the main window, for
// both front-ends. A text field or the size selector with a caption beside it
// is named by that caption, which is its label; one without a caption, and
// each picture, by what it shows. Buttons and the check box are named by
// their caption without its "&", labels by their own text.

// The label of the table that names the field, or nullptr when none does.
const ControlSpec* NamingLabel(const ControlSpec& field);

// The name announced for the control, UTF-8. A label's is its text at start.
std::string AccessibleName(const ControlSpec& control);

}  // namespace sorbane
