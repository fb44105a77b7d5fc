/*
 * Builds every text a draw puts in the main window and in its message boxes, and keeps the display
 * fields' pending texts. DrawWrites picks the fields a draw touches, and DrawText makes each one's
 * text from a DrawReport. FieldTexts stores, for each field, either a plain text or a mark that
 * the field shows the latest draw, so DrawText runs only when Text or Take reads that field.
 */
#include "draw_display.h"

#include <algorithm>

#include "number_list.h"
#include "text_int.h"

namespace sorbane {

namespace {

template <std::size_t N>
std::string AscendingList(std::array<std::int32_t, N> numbers) {
  std::sort(numbers.begin(), numbers.end());
  std::string list;
  for (std::int32_t n : numbers)
    AppendToList(list, n);
  return list;
}

std::string Euros(std::int32_t amount) {
  return IntToText(amount) + " €";
}

}  // namespace

const char kGainTotalOverflowMessage[] =
    "Dépassement de capacité dans le cumul des gains : il faut générer une nouvelle combinaison";

bool DrawWrites(const DrawReport& report, Field field) {
  switch (field) {
    // Edit3 and Edit4 hold the combination and its ascending list, which a draw leaves alone.
    case Field::Edit3:
    case Field::Edit4:
      return false;
    // On an overflow these keep their earlier text, just as TallyDraw leaves the sum of gains as
    // it was.
    case Field::Edit7:
    case Field::Edit8:
      return !report.tallied.overflowed;
    default:
      return true;
  }
}

std::string DrawText(const DrawReport& report, Field field) {
  const Matches& matches = report.matches;
  const Tally& tally = report.tallied.tally;
  switch (field) {
    case Field::Edit1:
      return AscendingList(report.drawn.blue);
    case Field::Edit2:
      return AscendingList(report.drawn.bonus);
    case Field::Label4:
      return "Nos Bleus : " + IntToText(matches.blue);
    case Field::Label5:
      return "Nos Bonus : " + IntToText(matches.bonus);
    case Field::Edit5:
      return IntToText(tally.win_count) + "/" + IntToText(tally.draw_count);
    case Field::Edit6:
      // A loss empties the draw's gain; a win without a cell shows the sign alone.
      if (!matches.Win())
        return {};
      // The cell text is grouped by GainText, so a gain of 25000 shows as "25 000 €".
      return (report.cell ? report.cell->text : std::string()) + " €";
    case Field::Edit7:
      return Euros(tally.best_gain);
    case Field::Edit8:
      return Euros(tally.gain_total);
    default:
      return {};
  }
}

std::string FieldTexts::Text(Field field) const {
  const int i = Index(field);
  // A field marked as the draw is rendered now, from the report kept in draw_.
  return sources_[i] == Source::kDraw ? DrawText(draw_, field) : texts_[i];
}

void FieldTexts::Set(Field field, const std::string& text) {
  const int i = Index(field);
  texts_[i] = text;
  sources_[i] = Source::kText;
}

std::string FieldTexts::Take(Field field) {
  // The text is read before the mark is cleared, so a field marked as the draw still renders from
  // draw_.
  std::string text = Text(field);
  sources_[Index(field)] = Source::kNone;
  return text;
}

void FieldTexts::SetDraw(const DrawReport& report) {
  for (int i = 0; i < kFieldCount; ++i) {
    const Field field = static_cast<Field>(i);
    // A field that this draw leaves alone but that still points at the earlier draw is frozen as
    // plain text, or it would read the new report once draw_ is replaced.
    if (DrawWrites(report, field))
      sources_[i] = Source::kDraw;
    else if (sources_[i] == Source::kDraw)
      Set(field, DrawText(draw_, field));  // from the earlier draw, which goes now
  }
  // This must come after the loop, whose DrawText calls still need the earlier report.
  draw_ = report;
}

std::string StopMessage(const Matches& matches, const Tally& tally) {
  return IntToText(matches.blue) + " bleus et " + IntToText(matches.bonus) + " bonus\r\n" +
         "Meilleur Gain : " + Euros(tally.best_gain) + "\r\n" +
         "Cumul Des Gains : " + Euros(tally.gain_total) + "\r\n" +
         "Nombre de tirages : " + IntToText(tally.win_count) + "/" + IntToText(tally.draw_count);
}

std::string AlertMessage(const Matches& matches, const GainCell& cell) {
  return IntToText(matches.blue) + " bleus et " + IntToText(matches.bonus) +
         " bonus - Gain = " + cell.text + " €";
}

}  // namespace sorbane
