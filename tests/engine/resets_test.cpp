/*
 * Checks what each of the three resets (start-up, size change and new combination) puts back and
 * what it keeps. Each case starts from a game and view that Dirty has moved off their reset
 * values. A separate test checks how a size change rewrites the size selector text.
 */
#include <gtest/gtest.h>

#include "fake_view.h"
#include "game.h"

namespace sorbane {
namespace {

using testing::FakeClock;
using testing::FakeView;

// Puts every field and display field away from its reset value.
void Dirty(Game& game, FakeView& view) {
  GameState& s = game.MutableState();
  s.CombinationReady = true;
  s.Stopped = true;
  s.DrawCount = 5;
  s.WinCount = 2;
  s.Gain = 20;
  s.GainTotal = 40;
  s.BestGain = 20;
  s.StopThreshold = 500;
  s.SavedCombinationText = "saved";
  s.LastEntry = "last";
  // With this flag set, the next NewCombination asks for a typed combination instead of drawing
  // one.
  s.CtrlAltFlag = true;
  s.ShiftFlag = true;
  s.Combination = {1, 2, 3, 4, 5, 6, 7, 0, 0};
  s.BlueNumbers = {1, 2, 3, 4, 5, 6, 7};
  for (Field f : {Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4, Field::Edit5,
                  Field::Edit6, Field::Edit7, Field::Edit8, Field::Label4, Field::Label5})
    view.texts[f] = "x";
  view.gagne = view.perdu = true;
  view.show_hint = false;
  view.combo = "8";
}

TEST(Resets, EachResetPutsBackWhatItOwnsAndKeepsTheRest) {
  enum Reset { kStartup, kSizeChange, kNewCombination };
  for (Reset reset : {kStartup, kSizeChange, kNewCombination}) {
    SCOPED_TRACE(reset);
    FakeView view;
    FakeClock clock;
    Game game(view, clock);
    Dirty(game, view);
    if (reset == kStartup)
      game.StartupReset();
    if (reset == kSizeChange)
      game.SizeChanged();
    // The pending Ctrl/Alt flag makes the new combination a typed one.
    if (reset == kNewCombination) {
      // The typed text lists eight numbers in reverse. The combination is stored sorted with its
      // ninth slot 0, and the text is kept as typed in Edit3, SavedCombinationText and LastEntry.
      view.answers = {"8 7 6 5 4 3 2 1"};
      game.NewCombination();
    }
    const GameState& s = game.State();

    // Only a new combination leaves one ready.
    EXPECT_EQ(s.CombinationReady, reset == kNewCombination);
    EXPECT_FALSE(s.Stopped);
    EXPECT_EQ(s.DrawCount, 0);
    EXPECT_EQ(s.WinCount, 0);
    EXPECT_EQ(s.Gain, 0);
    EXPECT_EQ(s.GainTotal, 0);
    EXPECT_EQ(s.BestGain, 0);
    // Only the start-up reset restores the default stop amount; the other two keep 500.
    EXPECT_EQ(s.StopThreshold, reset == kStartup ? kDefaultStopThreshold : 500);
    // ShiftFlag is cleared only by the start-up reset.
    EXPECT_EQ(s.ShiftFlag, reset != kStartup);
    // No reset touches the drawn numbers, nor Edit1 and Edit2, which show them.
    EXPECT_EQ(s.BlueNumbers[0], 1);
    EXPECT_FALSE(view.gagne);
    EXPECT_FALSE(view.perdu);
    for (Field f : {Field::Label4, Field::Label5, Field::Edit5, Field::Edit7, Field::Edit8})
      EXPECT_EQ(view.Text(f), "") << FakeView::Name(f);
    EXPECT_EQ(view.Text(Field::Edit1), "x");
    EXPECT_EQ(view.Text(Field::Edit2), "x");
    // Edit6 is emptied by a size change and a new combination, but the start-up reset leaves it
    // alone.
    EXPECT_EQ(view.Text(Field::Edit6), reset == kStartup ? "x" : "");
    EXPECT_EQ(view.combo, "8");
    switch (reset) {
      case kStartup:
        EXPECT_EQ(s.SavedCombinationText, "");
        EXPECT_FALSE(s.CtrlAltFlag);
        EXPECT_EQ(view.Text(Field::Edit3), "x");
        EXPECT_FALSE(view.show_hint) << "the start-up reset leaves the hint alone";
        break;
      case kSizeChange:
        EXPECT_EQ(s.SavedCombinationText, "saved");
        EXPECT_TRUE(s.CtrlAltFlag);
        EXPECT_EQ(view.Text(Field::Edit3), "");
        EXPECT_EQ(view.Text(Field::Edit4), "");
        EXPECT_TRUE(view.show_hint);
        EXPECT_EQ(s.Combination[0], 1);
        break;
      case kNewCombination:
        EXPECT_FALSE(s.CtrlAltFlag);
        EXPECT_EQ(s.SavedCombinationText, "8 7 6 5 4 3 2 1");
        EXPECT_EQ(s.LastEntry, "8 7 6 5 4 3 2 1");
        EXPECT_EQ(view.Text(Field::Edit3), "8 7 6 5 4 3 2 1");
        EXPECT_EQ(view.Text(Field::Edit4), "1 - 2 - 3 - 4 - 5 - 6 - 7 - 8");
        EXPECT_EQ(s.Combination, (std::array<std::int32_t, 9>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
        EXPECT_FALSE(view.show_hint);
        break;
    }
  }
}

// A size below 7, or text that does not convert, becomes 7, and a size above 9 becomes 9. Text
// that converts to 7 through 9 stays as typed, so "08" and "$9" are kept.
TEST(Resets, SizeChangeKeepsTheSelectorWithinSevenToNine) {
  const std::pair<const char*, const char*> cases[] = {
      {"5", "7"},   {"12", "9"}, {"", "7"},    {"x", "7"},          {"8", "8"},
      {"08", "08"}, {"-3", "7"}, {"$9", "$9"}, {"99999999999", "7"}};
  for (const auto& [typed, shown] : cases) {
    FakeView view;
    FakeClock clock;
    Game game(view, clock);
    view.combo = typed;
    game.SizeChanged();
    EXPECT_EQ(view.combo, shown) << typed;
  }
}

}  // namespace
}  // namespace sorbane
