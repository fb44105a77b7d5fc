// The player's combination: drawn at random, or typed in the input box.
#include "game.h"
#include "number_list.h"
#include "text_int.h"

namespace sorbane {

namespace {

using Taken = bool[29];  // index 1 to 28

// Lists the taken numbers ascending in Edit4 and in the combination's slots
// (the numbers past the ninth are listed but have no slot); returns how many.
int ListAscending(const Taken& taken, GameState& state, GameView& view) {
  std::string list;
  int count = 0;
  for (std::int32_t n = 1; n <= 28; ++n) {
    if (!taken[n])
      continue;
    AppendToList(list, n);
    if (count < static_cast<int>(state.Combination.size()))
      state.Combination[count] = n;
    ++count;
  }
  view.SetText(Field::Edit4, list);
  return count;
}

}  // namespace

void Game::CombinationPressed(bool alt) {
  if (alt)
    state_.CtrlAltFlag = true;
}

void Game::NewCombination() {
  GameState& s = state_;
  s.Stopped = false;
  s.CombinationReady = true;
  view_.SetButton1ShowHint(false);
  ZeroCountersAndGains();
  EmptyTexts({Field::Edit5, Field::Edit6, Field::Edit7, Field::Edit8});
  const std::string previous_text = view_.Text(Field::Edit3);
  HidePictures();
  EmptyTexts({Field::Label4, Field::Label5});
  s.Combination.fill(0);

  int size;
  try {
    size = PlayableSize(TextToInt(view_.ComboBox1Text()));
  } catch (const EConvertError&) {
    GiveUpCombination();  // an empty combination must not stay ready
    throw;
  }
  EmptyTexts({Field::Edit3, Field::Edit4});

  if (s.CtrlAltFlag) {
    s.CtrlAltFlag = false;
    TypedCombination(previous_text, size);
    return;
  }

  Taken taken = {};
  random_.SeedFromClock();
  std::string drawn;
  for (int i = 1; i <= size; ++i) {
    std::int32_t n;
    do {
      n = random_.RandomNumber(28);
    } while (taken[n]);
    taken[n] = true;
    drawn += IntToText(n);
    if (i < size)
      drawn += " - ";
  }
  view_.SetText(Field::Edit3, drawn);
  ListAscending(taken, s, view_);
}

void Game::TypedCombination(const std::string& previous_text, int size) {
  GameState& s = state_;
  view_.SetPromptEdit1Text(previous_text);
  s.LastEntry = Ask("Entrez votre combinaison de " + view_.ComboBox1Text() + " Numéros",
                    "Saisissez vos numéros séparés par des espaces :", s.SavedCombinationText);
  s.SavedCombinationText = s.LastEntry;
  if (s.LastEntry.empty()) {
    GiveUpCombination();
    return;
  }
  view_.SetText(Field::Edit3, s.LastEntry);
  const std::string entered = view_.Text(Field::Edit3);
  if (entered.empty()) {
    GiveUpCombination();
    return;
  }
  view_.SetText(Field::Edit4, "");

  // A number is a maximal run of digits; anything else separates numbers.
  // The current number outlives its run, so repeated separators re-take it.
  Taken taken = {};
  std::string digits;
  std::int32_t current = 0;
  for (std::size_t p = 0; p < entered.size(); ++p) {
    const bool is_digit = entered[p] >= '0' && entered[p] <= '9';
    if (is_digit)
      digits += entered[p];
    if (!is_digit || p + 1 == entered.size()) {
      if (!digits.empty()) {
        try {
          current = TextToInt(digits);
        } catch (const EConvertError&) {
          GiveUpCombination();  // an empty combination must not stay ready
          throw;
        }
      }
      digits.clear();
      if (current == 0)
        continue;
      if (current > 28) {
        ShowMessage("Un numero est supérieur à 28 = " + IntToText(current));
        GiveUpCombination();
        return;
      }
      taken[current] = true;
    }
  }

  if (ListAscending(taken, s, view_) != size) {
    ShowMessage("Le nombre de Numéros doit être " + IntToText(size));
    s.CtrlAltFlag = true;
    NewCombination();
  }
  s.SavedCombinationText = view_.Text(Field::Edit3);
}

}  // namespace sorbane
