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

void ShowDraw(GameView& view, const DrawReport& report) {
  const Matches& matches = report.matches;
  const Tally& tally = report.tallied.tally;
  const bool win = matches.Win();

  view.SetPictureVisible(Picture::Perdu, false);
  view.SetPictureVisible(Picture::Gagne, false);
  for (Field field : {Field::Label4, Field::Label5, Field::Edit1, Field::Edit2, Field::Edit6})
    view.SetText(field, "");

  view.SetText(Field::Edit1, AscendingList(report.drawn.blue));
  view.SetText(Field::Edit2, AscendingList(report.drawn.bonus));
  view.SetText(Field::Label4, "Nos Bleus : " + IntToText(matches.blue));
  view.SetText(Field::Label5, "Nos Bonus : " + IntToText(matches.bonus));
  view.SetPictureVisible(Picture::Perdu, !win);
  view.SetPictureVisible(Picture::Gagne, win);
  view.SetText(Field::Edit5, IntToText(tally.win_count) + "/" + IntToText(tally.draw_count));
  if (win)
    view.SetText(Field::Edit6, (report.cell ? report.cell->text : std::string()) + " €");
  if (report.tallied.overflowed)
    return;
  view.SetText(Field::Edit7, Euros(tally.best_gain));
  view.SetText(Field::Edit8, Euros(tally.gain_total));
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
