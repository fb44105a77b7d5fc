#include "form1_keys.h"

#include "game.h"

namespace sorbane {

namespace {

bool IsPlain(const KeyPress& key) {
  return key.modifiers == 0;
}

bool IsBatchButton(std::string_view control) {
  return control == "Button3" || control == "Button6";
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
  if (amp == std::string_view::npos || amp + 1 >= caption.size())
    return 0;
  const char letter = caption[amp + 1];
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

const ControlSpec* DialogKeyButton(const KeyPress& key, FocusKind focus,
                                   const char* focused_button) {
  if (key.key == Key::kEnter && IsPlain(key))
    return &Form1Control(focused_button ? focused_button : kDefaultButton);
  if (key.key == Key::kEscape && IsPlain(key))
    return &Form1Control(kCancelButton);
  if (key.key != Key::kLetter)
    return nullptr;
  const unsigned held = key.modifiers & ~kShiftKey;
  const bool plain_letter_counts = focus == FocusKind::kButton || focus == FocusKind::kCheckBox;
  if (held != kAltKey && !(held == 0 && plain_letter_counts))
    return nullptr;
  for (const ControlSpec& control : Form1ControlTable()) {
    if (control.kind == ControlKind::kButton && AcceleratorOf(control.caption) == key.letter)
      return &control;
  }
  return nullptr;
}

void PressVariant(Game& game, std::string_view control, unsigned modifiers) {
  if (control == "Button2")
    game.CombinationPressed(modifiers & kAltKey);
  else if (IsBatchButton(control))
    game.RunPressed(modifiers & kCtrlKey, modifiers & kShiftKey);
}

void SpaceVariant(Game& game, std::string_view control, const KeyPress& key) {
  if (key.key != Key::kSpace)
    return;
  if (control == "Button2")
    game.CombinationPressed(key.modifiers & (kAltKey | kCtrlKey));
  else if (IsBatchButton(control))
    PressVariant(game, control, key.modifiers);
}

}  // namespace sorbane
