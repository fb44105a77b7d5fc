#pragma once

// What a draw shows: the main window's fields and the texts of its messages.
// Every text of a draw is built here, from the values of draw_steps.h.

#include <array>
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

// Whether a draw writes the field: the numbers, the matches, the counters and
// the draw's gain always (empty on a loss), the best gain and the sum of gains
// unless the sum overflowed, which leaves them as they were.
bool DrawWrites(const DrawReport& report, Field field);

// The text that a draw writes into a field it writes.
std::string DrawText(const DrawReport& report, Field field);

// A draw shows the win picture on a win, the loss picture otherwise.
inline bool DrawShows(const DrawReport& report, Picture picture) {
  return report.matches.Win() == (picture == Picture::Gagne);
}

// The texts written into the display fields and not yet taken. Each is either
// a text, or a field of the latest draw kept as the draw's values: its text is
// made only when it is read, which most draws of a run never are.
class FieldTexts {
 public:
  // Whether the field was written since its text was last taken.
  bool Written(Field field) const { return sources_[Index(field)] != Source::kNone; }
  // The latest text written into the field, which must have been written.
  std::string Text(Field field) const;

  void Set(Field field, const std::string& text);
  // The fields that the draw writes now show it. A field that still shows an
  // earlier draw and that this one leaves as it was keeps that draw's text.
  void SetDraw(const DrawReport& report);

  // The field's latest text, which must have been written, and forgets the
  // write: the field counts as unwritten from here on.
  std::string Take(Field field);

 private:
  enum class Source : unsigned char { kNone, kText, kDraw };
  static constexpr int kFieldCount = static_cast<int>(Field::Label5) + 1;
  static int Index(Field field) { return static_cast<int>(field); }

  std::array<Source, kFieldCount> sources_{};
  std::array<std::string, kFieldCount> texts_;
  DrawReport draw_;
};

// Shown in place of the best gain and the sum when the sum would overflow.
extern const char kGainTotalOverflowMessage[];

// "2 bleus et 5 bonus", the best gain, the sum of gains and the counters, on four lines.
std::string StopMessage(const Matches& matches, const Tally& tally);

// "2 bleus et 5 bonus - Gain = 100 €".
std::string AlertMessage(const Matches& matches, const GainCell& cell);

}  // namespace sorbane
