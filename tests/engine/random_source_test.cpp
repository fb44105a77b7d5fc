#include "random_source.h"

#include <gtest/gtest.h>

#include "fake_view.h"
#include "game.h"
#include "system_clock.h"

namespace sorbane {
namespace {

using testing::FakeClock;
using testing::FakeView;
using testing::kMidnight;
using testing::kNoon;

TEST(RandomSource, SeedsFromTheMillisecondsSinceMidnight) {
  FakeClock clock;
  RandomSource random(clock);
  const struct {
    int ms;
    std::uint32_t seed;
  } cases[] = {{kMidnight, 0}, {kNoon, 43200000}, {86399999, 86399999}, {3723004, 3723004}};
  for (const auto& c : cases) {
    clock.SetMilliseconds(c.ms);
    random.SeedFromClock();
    EXPECT_EQ(random.Seed(), c.seed);
  }
}

// The machine's clock gives its milliseconds without the time of day: the
// same count, read between two readings of it.
TEST(RandomSource, TheSystemClocksMillisecondsAreItsTimeOfDay) {
  SystemClock clock;
  const std::uint32_t before = clock.MillisecondsOfDay();
  const TimeOfDay t = clock.NowUtc();
  const std::uint32_t after = clock.MillisecondsOfDay();
  const auto of_day =
      static_cast<std::uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond);
  EXPECT_LT(after, 86400000u);
  if (after >= before) {  // midnight did not pass meanwhile
    EXPECT_LE(before, of_day);
    EXPECT_LE(of_day, after);
  }
}

TEST(RandomSource, FromSeedZeroTheFirstTwoNumbersAreOne) {
  FakeClock clock;
  RandomSource random(clock);
  random.SeedFromClock();
  EXPECT_EQ(random.RandomNumber(28), 1);
  EXPECT_EQ(random.RandomNumber(28), 1);
  EXPECT_EQ(random.Seed(), 1u * 134775813u + 1u);
}

TEST(RandomSource, ResultStaysBelowN) {
  FakeClock clock;
  RandomSource random(clock);
  random.SetSeed(0xFFFFFFFFu);
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t r = random.RandomBelow(28);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 28);
  }
  EXPECT_EQ(random.RandomBelow(1), 0);
}

// A game with the combination 1 to 7 ready, drawing at the clock's time.
struct DrawFixture : ::testing::Test {
  FakeView view;
  FakeClock clock;
  Game game{view, clock};
  void SetUp() override {
    game.StartupReset();
    game.MutableState().Combination = {1, 2, 3, 4, 5, 6, 7, 0, 0};
    game.MutableState().CombinationReady = true;
    view.checked = true;
  }
  std::pair<std::string, std::string> DrawAt(int ms) {
    clock.SetMilliseconds(ms);
    game.Draw();
    return {view.Text(Field::Edit1), view.Text(Field::Edit2)};
  }
};

TEST_F(DrawFixture, KnownSeedsGiveKnownDraws) {
  DrawAt(kMidnight);
  EXPECT_EQ(game.State().BlueNumbers, (std::array<std::int32_t, 7>{1, 25, 6, 8, 19, 9, 5}));
  EXPECT_EQ(game.State().BonusNumbers, (std::array<std::int32_t, 5>{11, 12, 3, 14, 2}));
  // 12 numbers, one repeated 1 rejected: 13 steps of the generator from seed 0.
  std::uint32_t seed = 0;
  for (int i = 0; i < 13; ++i)
    seed = seed * 134775813u + 1u;
  EXPECT_EQ(game.Random().Seed(), seed);

  DrawAt(kNoon);
  EXPECT_EQ(game.State().BlueNumbers, (std::array<std::int32_t, 7>{11, 12, 22, 8, 20, 15, 5}));
  EXPECT_EQ(game.State().BonusNumbers, (std::array<std::int32_t, 5>{1, 27, 17, 6, 23}));
  EXPECT_EQ(view.Text(Field::Edit1), "5 - 8 - 11 - 12 - 15 - 20 - 22");
  EXPECT_EQ(view.Text(Field::Edit2), "1 - 6 - 17 - 23 - 27");
}

TEST_F(DrawFixture, DrawsInOneClockTickGoOnAlongTheStream) {
  const auto first = DrawAt(kMidnight);
  const auto second = DrawAt(kMidnight);
  const auto third = DrawAt(kMidnight);
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  // A new reading reseeds: the same clock value after another one repeats its draw.
  DrawAt(kNoon);
  EXPECT_EQ(DrawAt(kMidnight), first);
}

TEST_F(DrawFixture, RandomCombinationInTheDrawsTickDoesNotReseed) {
  DrawAt(kMidnight);
  game.NewCombination();
  // Reseeded at 0, the combination would be the draw's first seven numbers.
  EXPECT_NE(view.Text(Field::Edit3), "1 - 25 - 6 - 8 - 19 - 9 - 5");
  clock.SetMilliseconds(kNoon);
  game.NewCombination();
  clock.SetMilliseconds(kMidnight);
  game.NewCombination();
  EXPECT_EQ(view.Text(Field::Edit3), "1 - 25 - 6 - 8 - 19 - 9 - 5");
}

}  // namespace
}  // namespace sorbane
