// The three resets of the game state and the show-time copy of the combination.
#include "gain_table.h"
#include "game.h"
#include "text_int.h"

namespace sorbane {

void Game::ShowMessage(const std::string& text) {
  view_.ShowMessageAt(text, view_.Left() + 40, view_.Top() + 40);
}

std::string Game::Ask(const std::string& caption, const std::string& prompt,
                      const std::string& default_text) {
  return view_.Prompt(caption, prompt, default_text, view_.Left() + 40, view_.Top() + 40);
}

void Game::GiveUpCombination() {
  state_.CombinationReady = false;
  view_.SetButton1ShowHint(true);
}

void Game::StartupReset() {
  GameState& s = state_;
  s.CombinationReady = false;
  view_.SetPictureVisible(Picture::Perdu, false);
  view_.SetPictureVisible(Picture::Gagne, false);
  view_.SetText(Field::Label4, "");
  view_.SetText(Field::Label5, "");
  s.DrawCount = 0;
  s.WinCount = 0;
  view_.SetText(Field::Edit5, "");
  view_.SetText(Field::Edit7, "");
  view_.SetText(Field::Edit8, "");
  s.Gain = 0;
  s.GainTotal = 0;
  s.BestGain = 0;
  s.StopThreshold = kDefaultStopThreshold;
  s.SavedCombinationText.clear();
  s.Stopped = false;
  s.CtrlAltFlag = false;
  s.ShiftFlag = false;
}

void Game::SizeChanged() {
  GameState& s = state_;
  s.CombinationReady = false;
  view_.SetPictureVisible(Picture::Perdu, false);
  view_.SetPictureVisible(Picture::Gagne, false);
  view_.SetText(Field::Edit3, "");
  view_.SetText(Field::Edit4, "");
  view_.SetText(Field::Label4, "");
  view_.SetText(Field::Label5, "");
  view_.SetButton1ShowHint(true);
  s.DrawCount = 0;
  s.WinCount = 0;
  view_.SetText(Field::Edit5, "");
  view_.SetText(Field::Edit6, "");
  view_.SetText(Field::Edit7, "");
  view_.SetText(Field::Edit8, "");
  s.Gain = 0;
  s.GainTotal = 0;
  s.BestGain = 0;
  s.Stopped = false;

  // Keep the selector's text a size the game plays; text set here raises no change event.
  try {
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
