#include "form1_keys.h"

#include <gtest/gtest.h>

#include "fake_view.h"
#include "game.h"

namespace sorbane {
namespace {

KeyPress Letter(char letter, unsigned modifiers = 0) {
  return {Key::kLetter, letter, modifiers};
}

TEST(DialogKeyButton, ChoosesTheButtonThatEachKeyClicks) {
  struct Case {
    KeyPress key;
    FocusKind focus;
    const char* focused_button;
    const char* clicked;  // nullptr: none
  };
  const Case cases[] = {
      {{Key::kEnter, 0, 0}, FocusKind::kButton, "Button3", "Button3"},
      {{Key::kEnter, 0, 0}, FocusKind::kTextInput, nullptr, "Button2"},
      {{Key::kEnter, 0, 0}, FocusKind::kCheckBox, nullptr, "Button2"},
      {{Key::kEnter, 0, kCtrlKey}, FocusKind::kButton, "Button3", nullptr},
      {{Key::kEscape, 0, 0}, FocusKind::kTextInput, nullptr, "Button5"},
      {{Key::kEscape, 0, kShiftKey}, FocusKind::kButton, "Button1", nullptr},
      {{Key::kEscape, 0, kOtherModifier}, FocusKind::kButton, "Button1", nullptr},
      {Letter('C', kAltKey), FocusKind::kTextInput, nullptr, "Button2"},
      {Letter('G', kAltKey | kShiftKey), FocusKind::kTextInput, nullptr, "Button3"},
      {Letter('R', kAltKey), FocusKind::kNone, nullptr, "Button7"},
      {Letter('S'), FocusKind::kButton, "Button1", "Button6"},
      {Letter('Q'), FocusKind::kCheckBox, nullptr, "Button5"},
      {Letter('T'), FocusKind::kTextInput, nullptr, nullptr},
      {Letter('A', kAltKey | kCtrlKey), FocusKind::kButton, "Button1", nullptr},
      {Letter('X', kAltKey), FocusKind::kButton, "Button1", nullptr},
      {{Key::kSpace, 0, 0}, FocusKind::kButton, "Button1", nullptr},
  };
  for (const Case& c : cases) {
    const ControlSpec* button = DialogKeyButton(c.key, c.focus, c.focused_button);
    const std::string got = button ? button->name : "none";
    EXPECT_EQ(got, c.clicked ? c.clicked : "none")
        << "key " << static_cast<int>(c.key.key) << " letter "
        << (c.key.letter ? c.key.letter : '-') << " modifiers " << c.key.modifiers;
  }
}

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
    const char* control;
    bool by_space;
    unsigned modifiers;
    bool ctrl_alt;
    bool shift;
  };
  const Case cases[] = {
      {"Button2", false, kAltKey, true, false},
      {"Button2", false, kCtrlKey, false, false},
      {"Button2", false, kShiftKey, false, false},
      {"Button2", true, kCtrlKey, true, false},
      {"Button2", true, kAltKey, true, false},
      {"Button3", false, kCtrlKey, true, false},
      {"Button3", false, kShiftKey, false, true},
      {"Button6", false, kAltKey, false, false},
      {"Button6", true, kCtrlKey | kShiftKey, true, true},
      {"Button1", false, kCtrlKey | kAltKey | kShiftKey, false, false},
      {"Button7", true, kCtrlKey | kShiftKey, false, false},
  };
  for (const Case& c : cases) {
    testing::FakeView view;
    testing::FakeClock clock;
    Game game(view, clock);
    game.StartupReset();
    if (c.by_space)
      SpaceVariant(game, c.control, {Key::kSpace, 0, c.modifiers});
    else
      PressVariant(game, c.control, c.modifiers);
    EXPECT_EQ(game.State().CtrlAltFlag, c.ctrl_alt) << c.control << " " << c.modifiers;
    EXPECT_EQ(game.State().ShiftFlag, c.shift) << c.control << " " << c.modifiers;
  }
  testing::FakeView view;
  testing::FakeClock clock;
  Game game(view, clock);
  game.StartupReset();
  SpaceVariant(game, "Button3", {Key::kEnter, 0, kCtrlKey});
  EXPECT_FALSE(game.State().CtrlAltFlag) << "only Space is the keyboard way";
}

}  // namespace
}  // namespace sorbane
