// A run of 100 000 draws in the real window: memory does not grow with the
// number of draws, and the counters stay consistent when a second run, a new
// combination and a size change come in between draws.
#include <malloc.h>

#include <QLabel>

#include "ui_fixture.h"

namespace sorbane::testing {
namespace {

using LongRunTest = UiTest;

// Mapped blocks included: malloc maps large blocks apart from its heap.
std::size_t HeapInUse() {
  const struct mallinfo2 in_use = mallinfo2();
  return in_use.uordblks + in_use.hblkhd;
}

void RunHundredThousand(const Form1Controls& c) {
  QTest::mousePress(c.Button6, Qt::LeftButton, Qt::ShiftModifier);
  QTest::mouseRelease(c.Button6, Qt::LeftButton, Qt::ShiftModifier);
}

TEST_F(LongRunTest, MemoryDoesNotGrowWithTheDraws) {
  BlockAlerts();
  RandomCombination();
  // A first long run fills the caches that one-off texts and frames leave
  // (some tens of kilobytes); a leak of even one byte a draw would then show
  // as 100 kilobytes over the second.
  RunHundredThousand(c());
  const std::size_t before = HeapInUse();
  RunHundredThousand(c());
  ASSERT_EQ(state().DrawCount, 200000);
  const std::size_t after = HeapInUse();
  EXPECT_LT(after, before + 16 * 1024) << "grew by " << (after - before) << " bytes";
}

TEST_F(LongRunTest, CountersStayConsistentThroughCommandsBetweenDraws) {
  BlockAlerts();
  RandomCombination();
  // Kept from outside the game: the sum of the gains of the winning draws it
  // counted since its counters were last reset.
  std::int64_t gains = 0;
  std::int32_t draws_seen = 0, wins_seen = 0;
  int ticks = 0;
  form().after_each_draw = [&] {
    const GameState& s = state();
    if (s.DrawCount < draws_seen) {  // a new combination reset the counters
      gains = 0;
      draws_seen = wins_seen = 0;
    }
    ASSERT_EQ(s.DrawCount - draws_seen, 1) << "one draw between two processings";
    if (s.WinCount > wins_seen)
      gains += s.Gain;
    draws_seen = s.DrawCount;
    wins_seen = s.WinCount;
    ASSERT_LE(s.WinCount, s.DrawCount);
    ASSERT_EQ(s.GainTotal, gains);
    ++ticks;
    // Each command comes as an event of its own, handled between two draws.
    if (ticks == 20000)
      QTimer::singleShot(0, [&] { QTest::mouseClick(c().Button3, Qt::LeftButton); });
    if (ticks == 40000)
      QTimer::singleShot(0, [&] { QTest::mouseClick(c().Button2, Qt::LeftButton); });
    if (ticks == 60000)  // the user picks "8": the combination is given up, the run ends
      QTimer::singleShot(0, [&] { c().ComboBox1->setCurrentIndex(1); });
  };
  RunHundredThousand(c());
  form().after_each_draw = nullptr;
  EXPECT_GE(ticks, 60000);
  EXPECT_LT(ticks, 60010);
  EXPECT_FALSE(state().CombinationReady);
}

}  // namespace
}  // namespace sorbane::testing
