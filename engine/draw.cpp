// One draw: 7 blue and 5 bonus numbers, the matches, the gain, the counters,
// the stop test and the alert.
#include <limits>

#include "gain_table.h"
#include "game.h"
#include "number_list.h"
#include "text_int.h"

namespace sorbane {

namespace {

enum Mark : unsigned char { kFree = 0, kBlue = 1, kBonus = 2 };

// Counters past 2 147 483 647 wrap instead of overflowing.
std::int32_t Increment(std::int32_t n) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(n) + 1u);
}

}  // namespace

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
  HidePictures();
  int blue_matches = 0;
  int bonus_matches = 0;
  EmptyTexts({Field::Label4, Field::Label5});
  s.BlueNumbers.fill(0);
  s.BonusNumbers.fill(0);
  unsigned char marks[29] = {};  // index 1 to 28
  EmptyTexts({Field::Edit1, Field::Edit2, Field::Edit6});

  random_.SeedFromClock();
  for (auto& slot : s.BlueNumbers) {
    std::int32_t n;
    do {
      n = random_.RandomNumber(28);
    } while (marks[n] == kBlue);
    marks[n] = kBlue;
    slot = n;
  }
  for (auto& slot : s.BonusNumbers) {
    std::int32_t n;
    do {
      n = random_.RandomNumber(28);
    } while (marks[n] != kFree);
    marks[n] = kBonus;
    slot = n;
  }

  std::string blue_list, bonus_list;
  for (std::int32_t n = 1; n <= 28; ++n) {
    if (marks[n] == kBlue)
      AppendToList(blue_list, n);
    if (marks[n] == kBonus)
      AppendToList(bonus_list, n);
  }
  view_.SetText(Field::Edit1, blue_list);
  view_.SetText(Field::Edit2, bonus_list);

  for (std::int32_t played : s.Combination) {
    if (played == 0)
      continue;
    for (std::int32_t blue : s.BlueNumbers)
      blue_matches += blue == played;
  }
  for (std::int32_t played : s.Combination) {
    if (played == 0)
      continue;
    for (std::int32_t bonus : s.BonusNumbers)
      bonus_matches += bonus == played;
  }
  view_.SetText(Field::Label4, "Nos Bleus : " + IntToText(blue_matches));
  view_.SetText(Field::Label5, "Nos Bonus : " + IntToText(bonus_matches));

  s.DrawCount = Increment(s.DrawCount);
  outcomes_.Add(size, blue_matches, bonus_matches);
  const int total_matches = blue_matches + bonus_matches;
  const bool win = total_matches > 3;
  if (win) {
    view_.SetPictureVisible(Picture::Perdu, false);
    view_.SetPictureVisible(Picture::Gagne, true);
    s.WinCount = Increment(s.WinCount);
  } else {
    view_.SetPictureVisible(Picture::Perdu, true);
    view_.SetPictureVisible(Picture::Gagne, false);
  }
  view_.SetText(Field::Edit5, IntToText(s.WinCount) + "/" + IntToText(s.DrawCount));

  const GainCell* cell = LookUpGain(size, total_matches, blue_matches);
  if (win)
    view_.SetText(Field::Edit6, (cell ? cell->text : std::string()) + " €");
  if (cell)
    s.Gain = cell->gain;

  if (win) {
    if (s.Gain > s.BestGain)
      s.BestGain = s.Gain;
    if (s.GainTotal > std::numeric_limits<std::int32_t>::max() - s.Gain) {
      ShowMessage(
          "Dépassement de capacité dans le cumul des gains : il faut générer une nouvelle "
          "combinaison");
      return DrawEnd::Overflow;
    }
    s.GainTotal += s.Gain;
  }
  view_.SetText(Field::Edit7, IntToText(s.BestGain) + " €");
  view_.SetText(Field::Edit8, IntToText(s.GainTotal) + " €");

  if (win && s.BestGain >= s.StopThreshold) {
    ShowMessage(IntToText(blue_matches) + " bleus et " + IntToText(bonus_matches) + " bonus\r\n" +
                "Meilleur Gain : " + IntToText(s.BestGain) + " €\r\n" +
                "Cumul Des Gains : " + IntToText(s.GainTotal) + " €\r\n" +
                "Nombre de tirages : " + IntToText(s.WinCount) + "/" + IntToText(s.DrawCount));
    s.Stopped = true;
  }
  if (!view_.CheckBox1Checked() && cell && cell->RaisesAlert()) {
    ShowMessage(IntToText(blue_matches) + " bleus et " + IntToText(bonus_matches) +
                " bonus - Gain = " + cell->text + " €");
  }
  return DrawEnd::Done;
}

}  // namespace sorbane
