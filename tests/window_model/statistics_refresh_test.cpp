#include "statistics_refresh.h"

#include <gtest/gtest.h>

#include "fake_view.h"
#include "game.h"

namespace sorbane {
namespace {

class StatisticsRefreshTest : public ::testing::Test {
 protected:
  StatisticsRefreshTest() {
    view.checked = true;  // no alert box
    game.StartupReset();
  }

  testing::FakeView view;
  testing::FakeClock clock;
  Game game{view, clock};
  StatisticsRefresh refresh{game};
};

TEST_F(StatisticsRefreshTest, ShowsTheGameOnlyWhenItChanged) {
  const auto first = refresh.AtEventEnd();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->notice, StatisticsNotice(false, 0));
  EXPECT_FALSE(refresh.AtEventEnd()) << "nothing new";

  game.NewCombination();
  const auto ready = refresh.AtEventEnd();
  ASSERT_TRUE(ready);
  EXPECT_EQ(ready->notice, StatisticsNotice(true, 0));

  game.Draw();
  const auto drawn = refresh.AtEventEnd();
  ASSERT_TRUE(drawn);
  EXPECT_TRUE(drawn->notice.empty());
  EXPECT_EQ(drawn->statistics.draws, 1);
  EXPECT_EQ(drawn->lines, OutcomeLineTexts(drawn->statistics));
  EXPECT_EQ(drawn->figures[0].value, StatisticsFigures(drawn->statistics)[0].value);
}

// The frames of a run follow the window's budget: the first one only starts
// the run's clock, the next one shows the run.
TEST_F(StatisticsRefreshTest, AtTheFramesOfARunFollowsItsBudget) {
  game.NewCombination();
  refresh.AtEventEnd();
  game.Draw();
  EXPECT_FALSE(refresh.AtFrame(0, 0));
  const auto second = refresh.AtFrame(16'000'000, 0);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->statistics.draws, 1);
  EXPECT_FALSE(refresh.AtFrame(32'000'000, 1'000)) << "allowed, but nothing new";
}

}  // namespace
}  // namespace sorbane
