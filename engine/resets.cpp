// The three resets of the game state and the show-time copy of the combination.
#include "gain_table.h"
#include "game.h"
#include "text_int.h"

namespace sorbane {

// Messages and prompts open 40 pixels right of and below the main window's top-left corner.
void Game::ShowMessage(const std::string& text) {
  view_.ShowMessageAt(text, view_.Left() + 40, view_.Top() + 40);
}

std::string Game::Ask(const std::string& caption, const std::string& prompt,
                      const std::string& default_text) {
  return view_.Prompt(caption, prompt, default_text, view_.Left() + 40, view_.Top() + 40);
}

// Clearing the ready flag and turning the hint on go together, so the button points back to making
// a combination.
void Game::GiveUpCombination() {
  state_.CombinationReady = false;
  view_.SetButton1ShowHint(true);
}

void Game::EmptyTexts(std::initializer_list<Field> fields) {
  for (Field field : fields)
    view_.SetText(field, "");
}

void Game::HidePictures() {
  view_.SetPictureVisible(Picture::Perdu, false);
  view_.SetPictureVisible(Picture::Gagne, false);
}

// The outcome counts are cleared here so they always cover the same draws as DrawCount.
void Game::ZeroCountersAndGains() {
  state_.DrawCount = 0;
  state_.WinCount = 0;
  state_.Gain = 0;
  state_.GainTotal = 0;
  state_.BestGain = 0;
  outcomes_.Clear();
}

// Unlike SizeChanged, this leaves Edit3, Edit4, Edit6 and the selector alone. It does reset the
// stop amount, the saved combination text and the key flags.
void Game::StartupReset() {
  GameState& s = state_;
  s.CombinationReady = false;
  HidePictures();
  EmptyTexts({Field::Label4, Field::Label5, Field::Edit5, Field::Edit7, Field::Edit8});
  ZeroCountersAndGains();
  s.StopThreshold = kDefaultStopThreshold;
  s.SavedCombinationText.clear();
  s.Stopped = false;
  s.CtrlAltFlag = false;
  s.ShiftFlag = false;
}

// Keeps the stop amount and the saved combination text, and empties every field that depends on
// the old size.
void Game::SizeChanged() {
  GameState& s = state_;
  s.CombinationReady = false;
  HidePictures();
  EmptyTexts({Field::Edit3, Field::Edit4, Field::Label4, Field::Label5});
  view_.SetButton1ShowHint(true);
  EmptyTexts({Field::Edit5, Field::Edit6, Field::Edit7, Field::Edit8});
  ZeroCountersAndGains();
  s.Stopped = false;

  // Keep the selector's text a size the game plays; text set here raises no change event.
  try {
    // Text below the range or not a number is replaced by "7" and text above it by "9". A size
    // within range is left as typed.
    const std::int32_t size = TextToInt(view_.ComboBox1Text());
    if (size < kMinSize) {
      view_.SetComboBox1Text("7");
    } else if (size > kMaxSize) {
      view_.SetComboBox1Text("9");
    }
  } catch (const EConvertError&) {
    view_.SetComboBox1Text("7");
  }
}

void Game::RecordShownCombination() {
  state_.SavedCombinationText = view_.Text(Field::Edit3);
}

}  // namespace sorbane
