#pragma once

#include "message_layout.h"
#include "placement_window.h"

namespace sorbane {

// The input box Form2 as designed, in pixels at 96 pixels per inch: its
// client area and its controls with their names and captions, in tab order
// after the prompt.
inline constexpr BoxSize kInputBoxClient{280, 106};

struct InputBoxControl {
  const char* name;
  WindowBounds place;  // a label's size follows its text
  const char* caption;
};

inline constexpr InputBoxControl kInputBoxPrompt{"Label1", {19, 11, 0, 0}, ""};
inline constexpr InputBoxControl kInputBoxEdit{"Edit1", {19, 43, 241, 21}, ""};
// The default button: Enter anywhere but on "Annuler".
inline constexpr InputBoxControl kInputBoxOk{"Button1", {65, 75, 72, 21}, "&Ok"};
// The cancel button: Esc.
inline constexpr InputBoxControl kInputBoxCancel{"Button2", {145, 75, 72, 21}, "&Annuler"};

}  // namespace sorbane
