// One draw: 7 blue and 5 bonus numbers, the matches, the gain, the counters,
// the stop test and the alert. The steps are in draw_steps.cpp, what the
// window shows in draw_display.cpp.
#include "draw_display.h"
#include "draw_steps.h"
#include "game.h"
#include "number_list.h"
#include "text_int.h"

namespace sorbane {

void Game::Draw() {
  DrawOnce();
}

Game::DrawEnd Game::DrawOnce() {
  GameState& s = state_;
  if (s.Stopped)
    return DrawEnd::Refused;
  if (!s.CombinationReady) {
    ShowMessage("Il faut générer une combinaison avant de générer un tirage...");
    return DrawEnd::Refused;
  }
  const int size = PlayableSize(TextToInt(view_.ComboBox1Text()));

  random_.SeedFromClock();
  DrawReport report;
  report.drawn = DrawNumbers(random_);
  report.matches = CountMatches(s.Combination, report.drawn);
  report.cell = ScoreDraw(size, report.matches);
  report.tallied = TallyDraw(TallyOf(s), report.matches.Win(), report.cell);
  s.BlueNumbers = report.drawn.blue;
  s.BonusNumbers = report.drawn.bonus;
  StoreTally(report.tallied.tally, s);
  outcomes_.Add(size, report.matches.blue, report.matches.bonus);

  // The window shows the draw before any box opens over it.
  view_.ShowDraw(report);
  if (report.tallied.overflowed) {
    ShowMessage(kGainTotalOverflowMessage);
    return DrawEnd::Overflow;
  }
  const Matches& matches = report.matches;
  if (matches.Win() && s.BestGain >= s.StopThreshold) {
    ShowMessage(StopMessage(matches, TallyOf(s)));
    s.Stopped = true;
  }
  if (!view_.CheckBox1Checked() && report.cell && report.cell->RaisesAlert())
    ShowMessage(AlertMessage(matches, *report.cell));
  return DrawEnd::Done;
}

}  // namespace sorbane
