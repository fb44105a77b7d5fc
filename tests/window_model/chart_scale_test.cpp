#include "chart_scale.h"

#include <gtest/gtest.h>

namespace sorbane {
namespace {

std::vector<GoodNumbersCount> Largest(double value) {
  return {{0, 0.5}, {static_cast<std::int64_t>(value), 1}};
}

// A run's counts grow: the top stays while the largest value is within the
// two upper decades, and moves a decade above the largest value otherwise,
// down as well as up (after the counters are zeroed).
TEST(ChartScale, TopMovesOnlyWhenTheLargestValueLeavesTheTwoUpperDecades) {
  const struct {
    double largest;
    int top;
  } steps[] = {
      {5, 1},                 // within the first scale's top decade
      {80, 3},                // above it: 10^2 needed, a decade of room above
      {1'000, 3},             // exactly the top
      {1'001, 5},             // above it
      {100'000, 5},           // within the two upper decades
      {100'001, 7}, {90, 3},  // zeroed, then a few draws: far below the two upper decades
  };
  ChartScale scale;
  for (const auto& step : steps) {
    scale = scale.Next(Largest(step.largest));
    EXPECT_EQ(scale.High(), step.top) << step.largest;
    EXPECT_EQ(scale.Low(), step.top - ChartScale::kDecades);
  }
  EXPECT_EQ(ChartScale().Next({}).High(), 1) << "no counts: the first scale";
}

TEST(ChartScale, HeightIsLogarithmicAndClampedToThePlot) {
  const ChartScale scale = ChartScale().Next(Largest(80));  // decades -5 to 3
  EXPECT_DOUBLE_EQ(scale.Height(1000, 80), 80);
  EXPECT_DOUBLE_EQ(scale.Height(1, 80), 50);
  EXPECT_DOUBLE_EQ(scale.Height(1e-5, 80), 0);
  EXPECT_DOUBLE_EQ(scale.Height(1e-9, 80), 0);
  EXPECT_DOUBLE_EQ(scale.Height(0, 80), 0);
  EXPECT_DOUBLE_EQ(scale.Height(1e5, 80), 80);
}

// A label a decade while a decade is at least a line high; else every
// second, third... decade from the top.
TEST(ChartScale, LabelsThinOutWhenDecadesAreLowerThanALine) {
  EXPECT_EQ(ChartScale::LabelEvery(20, 13), 1);
  EXPECT_EQ(ChartScale::LabelEvery(13, 13), 1);
  EXPECT_EQ(ChartScale::LabelEvery(12, 13), 2);
  EXPECT_EQ(ChartScale::LabelEvery(5, 13), 3);
  const ChartScale scale = ChartScale().Next(Largest(80));  // decades -5 to 3
  EXPECT_TRUE(scale.Labelled(3, 80, 13));
  EXPECT_FALSE(scale.Labelled(2, 80, 13));
  EXPECT_TRUE(scale.Labelled(1, 80, 13));
  EXPECT_TRUE(scale.Labelled(2, 160, 13));
}

TEST(ChartScale, DecadesReadInFrench) {
  EXPECT_EQ(DecadeText(-3), "0,001");
  EXPECT_EQ(DecadeText(-1), "0,1");
  EXPECT_EQ(DecadeText(0), "1");
  EXPECT_EQ(DecadeText(2), "100");
  EXPECT_EQ(DecadeText(6), "1\u202F000\u202F000");
}

}  // namespace
}  // namespace sorbane
