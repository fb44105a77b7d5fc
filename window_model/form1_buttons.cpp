/*
 * Maps a button to its component name by enum position, and a name back to its button by searching
 * kForm1Buttons.
 */
#include "form1_buttons.h"

namespace sorbane {

const char* ButtonName(Form1Button button) {
  static constexpr const char* kNames[] = {"Button1", "Button2", "Button3", "Button4",
                                           "Button5", "Button6", "Button7"};
  // Indexes kNames by enum position, so its order must match Form1Button's.
  return kNames[static_cast<int>(button)];
}

std::optional<Form1Button> ButtonNamed(std::string_view name) {
  for (Form1Button button : kForm1Buttons) {
    if (name == ButtonName(button))
      return button;
  }
  return std::nullopt;
}

}  // namespace sorbane
