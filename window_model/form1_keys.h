#pragma once

#include <optional>
#include <string_view>

#include "form1_buttons.h"
#include "form1_table.h"

namespace sorbane {

class Game;

// The main window's key rules, on keys as both front-ends read them.

// kOtherModifier: one the rules give no meaning (the Windows or Meta key); a
// key with it held is not plain.
enum ModifierKey : unsigned {
  kShiftKey = 1u << 0,
  kCtrlKey = 1u << 1,
  kAltKey = 1u << 2,
  kOtherModifier = 1u << 3,
};

enum class Key { kOther, kEnter, kEscape, kSpace, kF1, kF4, kLetter };

struct KeyPress {
  Key key = Key::kOther;
  char letter = 0;         // 'A' to 'Z' for Key::kLetter
  unsigned modifiers = 0;  // ModifierKey bits held; the keypad counts as none
  // The window system acts on the key itself unless the window uses it up
  // (on Windows, Alt with a key: Alt+Space opens the window menu).
  bool to_system = false;
};

// What has the keyboard focus, as far as the keys care: a plain letter is an
// accelerator only on controls that take no typed text.
enum class FocusKind { kNone, kButton, kCheckBox, kTextInput };

// F1 opens the help whatever modifier is held and whatever has the focus.
bool IsHelpKey(const KeyPress& key);

// Alt+F4, the system's close command.
bool IsCloseCommand(const KeyPress& key);

// Alt with a letter and without Ctrl: an accelerator from every control, also
// from one that takes typed text, which must then not get the letter.
bool IsAltLetter(const KeyPress& key);

// The letter after "&" in a caption, upper case; 0 without one.
char AcceleratorOf(std::string_view caption);

// The button that a key clicks, if any: Enter without modifier the focused
// button (focused_button, or nothing when the focus is on no button), else the
// default button; Esc without modifier the cancel button; Alt (Shift aside)
// and a button's accelerator letter, or that letter alone while the focus is on
// a button or the check box.
std::optional<Form1Button> DialogKeyButton(const KeyPress& key, FocusKind focus,
                                           std::optional<Form1Button> focused_button);

// The buttons whose click has variants chosen by the modifiers: the
// combination button and the two batch buttons.
bool HasVariants(Form1Button button);

// A mouse button pressed on a button with the modifiers held: on
// "Générer la &combinaison" Alt asks for a typed combination; on the two batch
// buttons Ctrl and Shift choose the larger counts. Other buttons: nothing.
void PressVariant(Game& game, Form1Button button, unsigned modifiers);

// The keyboard way to the same variants: Space pressed on the focused button
// (the click comes when it is let go) with Ctrl, or Alt where the window
// system leaves it, on the combination button; with Ctrl or Shift on the batch
// buttons. A key that goes to the system (Windows' Alt+Space, the window menu)
// clicks no button and chooses nothing.
void SpaceVariant(Game& game, Form1Button button, const KeyPress& key);

}  // namespace sorbane
