/*
 * Sets the main window's key rules: which keys are help, close or Alt-letter keys, which button a
 * key clicks, and which variant a press on the combination or batch buttons chooses.
 * DialogKeyButton finds accelerators by reading the button captions in the control table, then
 * turns the matching component name back into a button.
 */
#include "form1_keys.h"

#include "game.h"

namespace sorbane {

namespace {

bool IsPlain(const KeyPress& key) {
  return key.modifiers == 0;
}

bool IsBatchButton(Form1Button button) {
  return button == Form1Button::Button3 || button == Form1Button::Button6;
}

}  // namespace

bool IsHelpKey(const KeyPress& key) {
  return key.key == Key::kF1;
}

bool IsCloseCommand(const KeyPress& key) {
  return key.key == Key::kF4 && key.modifiers == kAltKey;
}

bool IsAltLetter(const KeyPress& key) {
  return key.key == Key::kLetter && (key.modifiers & kAltKey) && !(key.modifiers & kCtrlKey);
}

char AcceleratorOf(std::string_view caption) {
  const std::size_t amp = caption.find('&');
  // A caption with no '&', or with '&' as its last character, gives 0. No letter key carries 0, so
  // no button matches it.
  if (amp == std::string_view::npos || amp + 1 >= caption.size())
    return 0;
  const char letter = caption[amp + 1];
  // Lower case is raised, so "100 tira&ges" gives 'G' to compare with KeyPress::letter.
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::optional<Form1Button> DialogKeyButton(const KeyPress& key, FocusKind focus,
                                           std::optional<Form1Button> focused_button) {
  if (key.key == Key::kEnter && IsPlain(key))
    return focused_button ? focused_button : ButtonNamed(kDefaultButton);
  if (key.key == Key::kEscape && IsPlain(key))
    return ButtonNamed(kCancelButton);
  if (key.key != Key::kLetter)
    return std::nullopt;
  // Shift is masked out, so Alt+Shift+G counts as Alt+G. Ctrl or the other modifier still stops
  // the letter.
  const unsigned held = key.modifiers & ~kShiftKey;
  const bool plain_letter_counts = focus == FocusKind::kButton || focus == FocusKind::kCheckBox;
  // A letter without Alt clicks only while the focus is on a button or the check box. On a text
  // input it needs Alt.
  if (held != kAltKey && !(held == 0 && plain_letter_counts))
    return std::nullopt;
  for (const ControlSpec& control : Form1ControlTable()) {
    if (control.kind == ControlKind::kButton && AcceleratorOf(control.caption) == key.letter)
      return ButtonNamed(control.name);
  }
  return std::nullopt;
}

bool HasVariants(Form1Button button) {
  return button == Form1Button::Button2 || IsBatchButton(button);
}

void PressVariant(Game& game, Form1Button button, unsigned modifiers) {
  // For Button2 only Alt counts; for the batch buttons, Ctrl and Shift are passed separately.
  if (button == Form1Button::Button2)
    game.CombinationPressed(modifiers & kAltKey);
  else if (IsBatchButton(button))
    game.RunPressed(modifiers & kCtrlKey, modifiers & kShiftKey);
}

void SpaceVariant(Game& game, Form1Button button, const KeyPress& key) {
  if (key.key != Key::kSpace || key.to_system)
    return;
  // Here either Alt or Ctrl asks for a typed combination, while the mouse path reads only Alt.
  if (button == Form1Button::Button2)
    game.CombinationPressed(key.modifiers & (kAltKey | kCtrlKey));
  else if (IsBatchButton(button))
    PressVariant(game, button, key.modifiers);
}

}  // namespace sorbane
