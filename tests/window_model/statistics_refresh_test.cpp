#include "statistics_refresh.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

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

// A font without U+202F: the same texts, grouped with U+00A0, shown anew
// at once; nothing else changes.
TEST_F(StatisticsRefreshTest, GroupsDigitsWithWhatTheFontHas) {
  game.NewCombination();
  for (int i = 0; i < 1000; ++i)
    game.Draw();
  const auto narrow = refresh.AtEventEnd();
  ASSERT_TRUE(narrow);
  const std::string narrow_space = "\u202F";
  ASSERT_NE(narrow->figures[0].value.find(narrow_space), std::string::npos)
      << narrow->figures[0].value;

  refresh.SetFontHasNarrowSpace(false);
  const auto wide = refresh.AtEventEnd();
  ASSERT_TRUE(wide) << "shown anew for the other font";
  const auto without = [&](const std::string& text) { return GroupedForFont(text, false); };
  ASSERT_EQ(wide->figures.size(), narrow->figures.size());
  for (std::size_t row = 0; row < wide->figures.size(); ++row) {
    EXPECT_EQ(wide->figures[row].value, without(narrow->figures[row].value));
    EXPECT_EQ(wide->figures[row].value.find(narrow_space), std::string::npos);
  }
  EXPECT_EQ(wide->sentence, without(narrow->sentence));
  ASSERT_EQ(wide->lines.size(), narrow->lines.size());
  for (std::size_t row = 0; row < wide->lines.size(); ++row) {
    for (std::size_t column = 0; column < kOutcomeColumnCount; ++column) {
      EXPECT_EQ(wide->lines[row][column], without(narrow->lines[row][column]));
      EXPECT_EQ(wide->lines[row][column].find(narrow_space), std::string::npos);
    }
  }
  EXPECT_EQ(without("1\u202F000\u202F000 €"), "1\u00A0000\u00A0000 €");
  EXPECT_EQ(GroupedForFont("1\u202F000", true), "1\u202F000");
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

// The window's share counts the draws that a run has still to make: once a
// run has shown the pace of the draws, the next one is followed from its
// first frame, which comes with its first draw.
TEST_F(StatisticsRefreshTest, ARunIsFollowedFromItsFirstFrameOnceItsPaceIsKnown) {
  view.recording = false;
  game.MutableState().StopThreshold = INT32_MAX;
  game.NewCombination();
  refresh.AtEventEnd();
  std::int64_t now = 0;
  std::int64_t spent = 0;
  std::vector<std::int64_t> shown;  // the draws shown at frames
  view.on_process = [&](int) {
    now += 500;  // a draw
    if (game.Progress().done % 32000 != 1)
      return;  // a frame every 16 ms
    if (const auto content = refresh.AtFrame(now, spent)) {
      shown.push_back(content->statistics.draws);
      now += 300'000;
      spent += 300'000;
    }
  };
  for (int run = 0; run < 2; ++run) {
    game.RunPressed(false, true);
    game.Run(kThousandRun);  // 100 000 draws
    refresh.AtEventEnd();
    now += 2'000'000'000;
  }
  EXPECT_EQ(shown,
            (std::vector<std::int64_t>{32001, 64001, 96001, 100001, 132001, 164001, 196001}));
}

}  // namespace
}  // namespace sorbane
