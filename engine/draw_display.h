#pragma once

// What a draw shows: the main window's fields and the texts of its messages.
// Every text of a draw is built here, from the values of draw_steps.h.

#include <string>

#include "draw_steps.h"
#include "gain_table.h"
#include "game_view.h"

namespace sorbane {

// Everything one draw shows in the main window.
struct DrawReport {
  DrawnNumbers drawn;
  Matches matches;
  TalliedDraw tallied;
  const GainCell* cell = nullptr;  // null when the table has none for the matches
};

// Writes the draw into the window's fields, in the order the window has always
// received them: first empties what the draw rewrites, then the numbers, the
// matches, the win or loss picture, the counters, the draw's gain on a win, and
// the best gain and the sum of gains, which an overflow of that sum leaves as
// they were.
void ShowDraw(GameView& view, const DrawReport& report);

// Shown in place of the best gain and the sum when the sum would overflow.
extern const char kGainTotalOverflowMessage[];

// "2 bleus et 5 bonus", the best gain, the sum of gains and the counters, on four lines.
std::string StopMessage(const Matches& matches, const Tally& tally);

// "2 bleus et 5 bonus - Gain = 100 €".
std::string AlertMessage(const Matches& matches, const GainCell& cell);

}  // namespace sorbane
