#pragma once

#include "control_components.h"

namespace sorbane {

class TForm1;

// The controls of Form1 whose values the settings storage can keep, found by
// their object names: the text fields and the size selector with their
// "Text", the check box with its "Checked" (control_components.h).
class Form1Components : public ControlComponents {
 public:
  explicit Form1Components(TForm1& form);
};

}  // namespace sorbane
