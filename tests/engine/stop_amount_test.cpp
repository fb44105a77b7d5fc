/*
 * Tests SetStopAmount. It prompts at 715,211 with the current amount in the title and as the
 * default. It reads the answer in TextToInt's forms and stores it as StopThreshold, keeping the
 * answer as LastEntry.
 */
#include <gtest/gtest.h>

#include "fake_view.h"
#include "game.h"

namespace sorbane {
namespace {

using testing::FakeClock;
using testing::FakeView;

struct StopAmount : ::testing::Test {
  FakeView view;
  FakeClock clock;
  Game game{view, clock};
  void SetUp() override { game.StartupReset(); }
};

// The stop clears only when the new amount is above the best gain. So 40000 over 36340 clears it
// while 36340 does not, and 1300 over 1220 clears it while 800 does not. Signed and hexadecimal
// forms, and even -5, are accepted.
TEST_F(StopAmount, AcceptedTextsAndWhenTheyClearTheStop) {
  const struct {
    std::int32_t old_amount, best;
    const char* typed;
    std::int32_t amount;
    bool stopped_after;
  } cases[] = {
      {36340, 36340, "40000", 40000, false}, {36340, 36340, "36340", 36340, true},
      {36340, 36340, "30000", 30000, true},  {500, 1220, "800", 800, true},
      {500, 1220, "1300", 1300, false},      {36340, 0, " 500", 500, true},
      {36340, 0, "+500", 500, true},         {36340, 0, "$1F4", 500, true},
      {36340, 0, "0x1F4", 500, true},        {36340, 0, "-5", -5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    game.MutableState().StopThreshold = c.old_amount;
    game.MutableState().BestGain = c.best;
    game.MutableState().Stopped = true;
    view.answers = {c.typed};
    view.log.clear();
    game.SetStopAmount();
    EXPECT_EQ(game.State().StopThreshold, c.amount);
    EXPECT_EQ(game.State().Stopped, c.stopped_after);
    EXPECT_EQ(game.State().LastEntry, c.typed);
    // Each prompt is preceded by an edit1 entry holding the old amount.
    const std::string old_text = std::to_string(c.old_amount);
    EXPECT_EQ(view.log,
              (std::vector<std::string>{
                  "edit1:" + old_text,
                  "prompt@715,211:Arrêt si meilleur gain >= " + old_text +
                      " €|Saisissez une somme valide, sans espace ni\r\ncaractère :|" + old_text}));
  }
}

// Each rejected text logs a message and asks again. The final std::nullopt cancels, which keeps
// 700 and the stop and sets LastEntry to the old amount.
TEST_F(StopAmount, RejectedTextsAskAgainWithTheOldAmount) {
  game.MutableState().StopThreshold = 700;
  game.MutableState().Stopped = true;
  view.answers = {"1 000", "500 €", "abc", "", std::nullopt};
  game.SetStopAmount();
  EXPECT_EQ(view.messages,
            (std::vector<std::string>{
                "1 000 n'est pas une valeur correcte.", "500 € n'est pas une valeur correcte.",
                "abc n'est pas une valeur correcte.", " n'est pas une valeur correcte."}));
  EXPECT_EQ(game.State().StopThreshold, 700);
  EXPECT_TRUE(game.State().Stopped);
  EXPECT_EQ(game.State().LastEntry, "700");

  // A rejected text, then a higher amount: every level sees the same old amount.
  view.answers = {"x", "900"};
  // The best gain is 0 after the start-up reset, so 900 clears the stop.
  game.SetStopAmount();
  EXPECT_EQ(game.State().StopThreshold, 900);
  EXPECT_FALSE(game.State().Stopped);
}

// Neither a size change nor a new combination restores the default amount.
TEST_F(StopAmount, SurvivesNewCombinationsAndSizeChanges) {
  view.answers = {"1234"};
  game.SetStopAmount();
  game.SizeChanged();
  game.NewCombination();
  EXPECT_EQ(game.State().StopThreshold, 1234);
}

}  // namespace
}  // namespace sorbane
