/*
 * Checks the window's key and mouse rules as plain functions, with no window behind them.
 * DialogKeyButton maps a key press, the kind of control in focus and the focused button to the
 * button it clicks. IsHelpKey, IsCloseCommand, IsAltLetter and AcceleratorOf classify keys and
 * captions. PressVariant and SpaceVariant act on a Game, so every variant case builds its own Game
 * on a FakeView and FakeClock and calls StartupReset first; a flag set by one case therefore never
 * leaks into the next.
 */
#include "form1_keys.h"

#include <gtest/gtest.h>

#include <optional>

#include "fake_view.h"
#include "game.h"

namespace sorbane {
namespace {

// Builds a key press for a letter, with no modifiers unless some are given.
KeyPress Letter(char letter, unsigned modifiers = 0) {
  return {Key::kLetter, letter, modifiers};
}

// Each row pairs a key and a focus with the button that key clicks, or with none. Enter clicks the
// focused button, or Button2 from any other control, and does nothing with Ctrl held. Escape gives
// Button5 only when no modifier is held. A plain letter clicks its button from a button or a check
// box, but not from a text field, where it must be typed.
TEST(DialogKeyButton, ChoosesTheButtonThatEachKeyClicks) {
  struct Case {
    KeyPress key;
    FocusKind focus;
    std::optional<Form1Button> focused_button;
    const char* clicked;  // nullptr: none
  };
  using B = Form1Button;
  const Case cases[] = {
      {{Key::kEnter, 0, 0}, FocusKind::kButton, B::Button3, "Button3"},
      {{Key::kEnter, 0, 0}, FocusKind::kTextInput, std::nullopt, "Button2"},
      {{Key::kEnter, 0, 0}, FocusKind::kCheckBox, std::nullopt, "Button2"},
      {{Key::kEnter, 0, kCtrlKey}, FocusKind::kButton, B::Button3, nullptr},
      {{Key::kEscape, 0, 0}, FocusKind::kTextInput, std::nullopt, "Button5"},
      {{Key::kEscape, 0, kShiftKey}, FocusKind::kButton, B::Button1, nullptr},
      {{Key::kEscape, 0, kOtherModifier}, FocusKind::kButton, B::Button1, nullptr},
      {Letter('C', kAltKey), FocusKind::kTextInput, std::nullopt, "Button2"},
      {Letter('G', kAltKey | kShiftKey), FocusKind::kTextInput, std::nullopt, "Button3"},
      {Letter('R', kAltKey), FocusKind::kNone, std::nullopt, "Button7"},
      {Letter('S'), FocusKind::kButton, B::Button1, "Button6"},
      {Letter('Q'), FocusKind::kCheckBox, std::nullopt, "Button5"},
      {Letter('T'), FocusKind::kTextInput, std::nullopt, nullptr},
      {Letter('A', kAltKey | kCtrlKey), FocusKind::kButton, B::Button1, nullptr},
      {Letter('X', kAltKey), FocusKind::kButton, B::Button1, nullptr},
      {{Key::kSpace, 0, 0}, FocusKind::kButton, B::Button1, nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<Form1Button> button = DialogKeyButton(c.key, c.focus, c.focused_button);
    // An empty result prints as "none", so the expected nullptr and a missing button compare
    // equal.
    const std::string got = button ? ButtonName(*button) : "none";
    // A key with no letter carries 0, printed as '-' so the failure message stays readable.
    EXPECT_EQ(got, c.clicked ? c.clicked : "none")
        << "key " << static_cast<int>(c.key.key) << " letter "
        << (c.key.letter ? c.key.letter : '-') << " modifiers " << c.key.modifiers;
  }
}

// F1 is the help key whatever modifiers are held. Alt+F4 closes only with Alt alone. AcceleratorOf
// returns the letter after '&' in upper case ("A&rrêter" gives 'R') and returns 0 when there is no
// '&' or nothing follows it.
TEST(KeyRules, HelpCloseAndAltLetter) {
  EXPECT_TRUE(IsHelpKey({Key::kF1, 0, kCtrlKey | kShiftKey | kAltKey}));
  EXPECT_FALSE(IsHelpKey({Key::kF4, 0, 0}));
  EXPECT_TRUE(IsCloseCommand({Key::kF4, 0, kAltKey}));
  EXPECT_FALSE(IsCloseCommand({Key::kF4, 0, kAltKey | kCtrlKey}));
  EXPECT_TRUE(IsAltLetter(Letter('Z', kAltKey | kShiftKey)));
  EXPECT_FALSE(IsAltLetter(Letter('Z', kAltKey | kCtrlKey)));
  EXPECT_EQ(AcceleratorOf("A&rrêter si..."), 'R');
  EXPECT_EQ(AcceleratorOf("sans lettre"), 0);
  EXPECT_EQ(AcceleratorOf("fin&"), 0);
}

// The mouse press and Space choose the same variants; other buttons and other
// keys set nothing.
TEST(Variants, MousePressAndSpaceSetTheFlagsOfTheirButtonOnly) {
  struct Case {
    Form1Button button;
    bool by_space;
    unsigned modifiers;
    bool ctrl_alt;
    bool shift;
  };
  // Button2 takes Alt from the mouse but Ctrl or Alt from Space. Button3 takes Ctrl as CtrlAltFlag
  // and Shift as ShiftFlag. Button6 ignores Alt from the mouse but sets both flags from
  // Ctrl+Shift+Space. Button1 and Button7 have no variants and set nothing.
  const Case cases[] = {
      {Form1Button::Button2, false, kAltKey, true, false},
      {Form1Button::Button2, false, kCtrlKey, false, false},
      {Form1Button::Button2, false, kShiftKey, false, false},
      {Form1Button::Button2, true, kCtrlKey, true, false},
      {Form1Button::Button2, true, kAltKey, true, false},
      {Form1Button::Button3, false, kCtrlKey, true, false},
      {Form1Button::Button3, false, kShiftKey, false, true},
      {Form1Button::Button6, false, kAltKey, false, false},
      {Form1Button::Button6, true, kCtrlKey | kShiftKey, true, true},
      {Form1Button::Button1, false, kCtrlKey | kAltKey | kShiftKey, false, false},
      {Form1Button::Button7, true, kCtrlKey | kShiftKey, false, false},
  };
  for (const Case& c : cases) {
    testing::FakeView view;
    testing::FakeClock clock;
    Game game(view, clock);
    // Resets the game before each case, so both flags start cleared and only this case's press can
    // set them.
    game.StartupReset();
    if (c.by_space)
      SpaceVariant(game, c.button, {Key::kSpace, 0, c.modifiers});
    else
      PressVariant(game, c.button, c.modifiers);
    EXPECT_EQ(game.State().CtrlAltFlag, c.ctrl_alt) << ButtonName(c.button) << " " << c.modifiers;
    EXPECT_EQ(game.State().ShiftFlag, c.shift) << ButtonName(c.button) << " " << c.modifiers;
  }
  testing::FakeView view;
  testing::FakeClock clock;
  Game game(view, clock);
  game.StartupReset();
  // The same Ctrl that chooses a variant with Space chooses nothing with Enter.
  SpaceVariant(game, Form1Button::Button3, {Key::kEnter, 0, kCtrlKey});
  EXPECT_FALSE(game.State().CtrlAltFlag) << "only Space is the keyboard way";
}

// Windows' Alt+Space opens the window menu: whatever then clicks the focused
// button, the menu's key chose no variant of it.
TEST(Variants, AKeyThatGoesToTheSystemChoosesNothing) {
  for (const Form1Button button :
       {Form1Button::Button2, Form1Button::Button3, Form1Button::Button6}) {
    for (const unsigned modifiers : {unsigned{kAltKey}, kAltKey | kShiftKey}) {
      testing::FakeView view;
      testing::FakeClock clock;
      Game game(view, clock);
      game.StartupReset();
      // The fourth field marks the key as taken by the system, and then even Alt+Space on a button
      // with variants must leave both flags cleared.
      SpaceVariant(game, button, {Key::kSpace, 0, modifiers, true});
      EXPECT_FALSE(game.State().CtrlAltFlag) << ButtonName(button) << " " << modifiers;
      EXPECT_FALSE(game.State().ShiftFlag) << ButtonName(button) << " " << modifiers;
    }
  }
}

}  // namespace
}  // namespace sorbane
