/*
 * Tests the draw step of Game against a FakeView that logs each field write and message, and a
 * FakeClock whose millisecond value seeds the draw. Each test sets a combination with Play, then
 * calls DrawAt, so the log holds only that draw's output while view texts and game state keep
 * their earlier values. The fixture runs the start-up reset before each test. Within a test, draw
 * counts, gains, the best gain and the stop flag carry over from one draw to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "fake_view.h"
#include "game.h"
#include "text_int.h"

namespace sorbane {
namespace {

using testing::FakeClock;
using testing::FakeView;
using testing::kMidnight;
using testing::kNoon;

// Seeded at midnight a draw gives blue 1 5 6 8 9 19 25 and bonus 2 3 11 12 14;
// seeded at noon, blue 5 8 11 12 15 20 22 and bonus 1 6 17 23 27.
struct Draws : ::testing::Test {
  FakeView view;
  FakeClock clock;
  Game game{view, clock};

  void SetUp() override { game.StartupReset(); }
  // The size is given as text, as the selector holds it. Seven is the default, and the two
  // trailing slots are zero for a seven-number combination.
  void Play(std::array<std::int32_t, 9> combination, const char* size = "7") {
    view.combo = size;
    game.MutableState().Combination = combination;
    game.MutableState().CombinationReady = true;
  }
  // Clearing the log before drawing makes each expectation see only this draw's writes.
  void DrawAt(int ms) {
    clock.SetMilliseconds(ms);
    view.log.clear();
    game.Draw();
  }
  // Matches a whole log line exactly, anywhere in this draw's log.
  bool Logged(const std::string& line) const {
    return std::find(view.log.begin(), view.log.end(), line) != view.log.end();
  }
};

// Against the midnight draw, 1 to 7 matches blue 1, 5 and 6 and bonus 2 and 3. These five matches
// fall in the size-7 table's five-match row at blue 3, worth 3 euros. Edit5 shows wins over draws,
// and Edit7 shows the best gain.
TEST_F(Draws, AWinningDrawShowsEveryField) {
  Play({1, 2, 3, 4, 5, 6, 7, 0, 0});
  DrawAt(kMidnight);
  const std::vector<std::string> expected = {
      "perdu hidden",
      "gagne shown",
      "Edit1=1 - 5 - 6 - 8 - 9 - 19 - 25",
      "Edit2=2 - 3 - 11 - 12 - 14",
      "Edit5=1/1",
      "Edit6=3 €",
      "Edit7=3 €",
      "Edit8=3 €",
      "Label4=Nos Bleus : 3",
      "Label5=Nos Bonus : 2",
  };
  EXPECT_EQ(view.log, expected);
  EXPECT_EQ(game.State().Gain, 3);
}

// The noon draw shares no number with 4 7 10 13 16 18 21, so this draw is lost. Edit6 empties, but
// Gain keeps the 3 of the earlier win and Edit5 reads 1 win over 2 draws.
TEST_F(Draws, ALosingDrawKeepsTheGainAndEmptiesEdit6) {
  Play({1, 2, 3, 4, 5, 6, 7, 0, 0});
  DrawAt(kMidnight);  // wins 3
  Play({4, 7, 10, 13, 16, 18, 21, 0, 0});
  DrawAt(kNoon);  // no match
  EXPECT_TRUE(view.perdu);
  EXPECT_FALSE(view.gagne);
  EXPECT_EQ(view.Text(Field::Edit5), "1/2");
  EXPECT_EQ(view.Text(Field::Edit6), "");
  EXPECT_EQ(view.Text(Field::Edit7), "3 €");
  EXPECT_EQ(view.Text(Field::Edit8), "3 €");
  EXPECT_EQ(view.Text(Field::Label4), "Nos Bleus : 0");
  EXPECT_EQ(game.State().Gain, 3);
}

// With no earlier win, the totals read 0 € instead of staying empty.
TEST_F(Draws, FirstLosingDrawAfterAReset) {
  Play({4, 7, 10, 13, 16, 18, 21, 0, 0});
  DrawAt(kMidnight);
  EXPECT_EQ(view.Text(Field::Edit5), "0/1");
  EXPECT_EQ(view.Text(Field::Edit6), "");
  EXPECT_EQ(view.Text(Field::Edit7), "0 €");
  EXPECT_EQ(view.Text(Field::Edit8), "0 €");
  EXPECT_TRUE(view.perdu);
}

// With no combination ready, only the warning at 715,211 is logged. Once stopped, a draw logs
// nothing and is not counted.
TEST_F(Draws, RefusedWhileStoppedOrWithoutACombination) {
  DrawAt(kMidnight);
  EXPECT_EQ(view.log, (std::vector<std::string>{
                          "message@715,211:Il faut générer une combinaison avant de générer un "
                          "tirage..."}));
  Play({1, 2, 3, 4, 5, 6, 7, 0, 0});
  game.MutableState().Stopped = true;
  DrawAt(kMidnight);
  EXPECT_TRUE(view.log.empty());
  EXPECT_EQ(game.State().DrawCount, 0);
}

TEST_F(Draws, LargeWinAlertsUnlessBlocked) {
  // 2 blue (1, 25) and 5 bonus: 100 euros for 7 numbers.
  Play({1, 2, 3, 11, 12, 14, 25, 0, 0});
  DrawAt(kMidnight);
  EXPECT_EQ(view.Text(Field::Edit6), "100 €");
  EXPECT_EQ(view.log.back(), "message@715,211:2 bleus et 5 bonus - Gain = 100 €");
  view.checked = true;
  // With checked set, the alert is not logged again. The noon draw in between reseeds the
  // generator, so the next midnight draw repeats the same 100 euro win.
  DrawAt(kNoon);
  DrawAt(kMidnight);
  EXPECT_FALSE(Logged("message@715,211:2 bleus et 5 bonus - Gain = 100 €"));
}

// Four bonus matches and no blue fall in the first cell of the size-7 table's four-match row.
TEST_F(Draws, FourBonusMatchesAloneWinTwoEuros) {
  Play({2, 3, 11, 12, 20, 21, 22, 0, 0});  // 22 is not blue at midnight
  DrawAt(kMidnight);
  EXPECT_EQ(view.Text(Field::Label4), "Nos Bleus : 0");
  EXPECT_EQ(view.Text(Field::Label5), "Nos Bonus : 4");
  EXPECT_EQ(view.Text(Field::Edit6), "2 €");
}

// A threshold of 100 is reached by this gain of 100. The stop summary box comes first, then the
// large-win alert, and both follow the full display.
TEST_F(Draws, ReachingTheStopAmountStopsThenAlerts) {
  game.MutableState().StopThreshold = 100;
  Play({1, 2, 3, 11, 12, 14, 25, 0, 0});
  DrawAt(kMidnight);
  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_EQ(view.messages[0],
            "2 bleus et 5 bonus\r\nMeilleur Gain : 100 €\r\nCumul Des Gains : 100 €\r\n"
            "Nombre de tirages : 1/1");
  EXPECT_EQ(view.messages[1], "2 bleus et 5 bonus - Gain = 100 €");
  // The whole draw, both pictures and eight fields, is shown before the first box.
  EXPECT_EQ(view.log[9], "Label5=Nos Bonus : 5");
  // rfind at position 0 checks that the eleventh entry starts with "message@".
  EXPECT_EQ(view.log[10].rfind("message@", 0), 0u);
  EXPECT_TRUE(game.State().Stopped);
  // A stopped game logs nothing for the next draw.
  DrawAt(kNoon);
  EXPECT_TRUE(view.log.empty());
}

// The stop is tested only on a win: the two losses leave the game running even though 0 is already
// reached.
TEST_F(Draws, ALosingDrawNeverStopsButTheNextWinDoes) {
  game.MutableState().StopThreshold = 0;
  game.MutableState().BestGain = 5;
  Play({4, 7, 10, 13, 16, 18, 21, 0, 0});
  DrawAt(kMidnight);
  EXPECT_FALSE(game.State().Stopped);
  Play({1, 2, 3, 4, 5, 6, 7, 0, 0});
  DrawAt(kNoon);  // three matches: still a loss
  EXPECT_FALSE(game.State().Stopped);
  DrawAt(kMidnight);  // a win of 3, below the best gain: stops all the same
  EXPECT_TRUE(game.State().Stopped);
}

TEST_F(Draws, BestGainWithoutGroupingAndGainWithGrouping) {
  // All seven blue numbers of the midnight draw: 25 000 euros.
  Play({1, 5, 6, 8, 9, 19, 25, 0, 0});
  // Checked keeps the 25 000 alert from being logged. Edit6 groups thousands with a space, while
  // Edit7 writes plain digits.
  view.checked = true;
  DrawAt(kMidnight);
  EXPECT_EQ(view.Text(Field::Edit6), "25 000 €");
  EXPECT_EQ(view.Text(Field::Edit7), "25000 €");
}

// Seven blue and two bonus from nine numbers is cell (9, 9, 7), worth 36340, which reaches the
// default stop amount.
TEST_F(Draws, NineNumbersWithSevenBlueAndTwoBonusReachTheDefaultStop) {
  Play({1, 2, 3, 5, 6, 8, 9, 19, 25}, "9");
  DrawAt(kMidnight);
  ASSERT_FALSE(view.messages.empty());
  EXPECT_EQ(view.messages[0],
            "7 bleus et 2 bonus\r\nMeilleur Gain : 36340 €\r\nCumul Des Gains : 36340 €\r\n"
            "Nombre de tirages : 1/1");
  EXPECT_TRUE(game.State().Stopped);
}

// Adding the gain of 100 to INT_MAX - 99 would pass INT_MAX by one, so the draw ends with the
// overflow message. BestGain and Edit6 are already updated, but GainTotal and Edit7 are not.
TEST_F(Draws, OverflowOfTheSumOfGainsEndsTheDrawBeforeTheTotals) {
  Play({1, 2, 3, 11, 12, 14, 25, 0, 0});
  view.checked = true;
  view.texts[Field::Edit7] = "old best";
  game.MutableState().GainTotal = INT_MAX - 99;
  DrawAt(kMidnight);
  EXPECT_EQ(view.log.back(),
            "message@715,211:Dépassement de capacité dans le cumul des gains : il faut générer "
            "une nouvelle combinaison");
  EXPECT_EQ(view.Text(Field::Edit7), "old best");
  EXPECT_EQ(game.State().BestGain, 100);
  EXPECT_EQ(game.State().GainTotal, INT_MAX - 99);
  EXPECT_EQ(view.Text(Field::Edit6), "100 €");

  // INT_MAX - 100 plus 100 is exactly INT_MAX and is accepted. The noon draw makes the midnight
  // draw repeat its win of 100.
  game.MutableState().GainTotal = INT_MAX - 100;  // exactly reaches the largest value
  DrawAt(kNoon);
  DrawAt(kMidnight);
  EXPECT_EQ(game.State().GainTotal, INT_MAX);
}

// The size "x" makes TextToInt throw EConvertError before anything is shown or counted.
TEST_F(Draws, SizeTextThatDoesNotConvertEndsTheDrawUnchanged) {
  Play({1, 2, 3, 4, 5, 6, 7, 0, 0}, "x");
  EXPECT_THROW(DrawAt(kMidnight), EConvertError);
  EXPECT_TRUE(view.log.empty());
  EXPECT_EQ(game.State().DrawCount, 0);
}

// Size 12 scores with the nine-number table, and size 3 scores with the seven-number table.
TEST_F(Draws, SizeOutsideSevenToNineScoresAsTheNearestSize) {
  Play({1, 2, 3, 5, 6, 8, 9, 19, 25}, "12");
  view.checked = true;
  DrawAt(kMidnight);
  EXPECT_EQ(view.Text(Field::Edit6), "36 340 €");
  game.MutableState().Stopped = false;  // the default stop amount was reached
  Play({1, 2, 3, 11, 12, 14, 25, 0, 0}, "3");
  DrawAt(kNoon);
  DrawAt(kMidnight);
  EXPECT_EQ(view.Text(Field::Edit6), "100 €");
}

}  // namespace
}  // namespace sorbane
