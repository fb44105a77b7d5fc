// The stop amount: runs stop once the best gain reaches it.
#include "game.h"
#include "text_int.h"

namespace sorbane {

void Game::SetStopAmount() {
  GameState& s = state_;
  const std::int32_t old = s.StopThreshold;
  bool rejected = false;
  try {
    const std::string current = IntToText(s.StopThreshold);
    view_.SetPromptEdit1Text(current);
    s.LastEntry = Ask("Arrêt si meilleur gain >= " + current + " €",
                      "Saisissez une somme valide, sans espace ni\r\ncaractère :", current);
    s.StopThreshold = TextToInt(s.LastEntry);
  } catch (const EConvertError&) {
    rejected = true;
  }
  if (rejected) {
    // Ask again; the nested call starts from the same old amount.
    ShowMessage(s.LastEntry + " n'est pas une valeur correcte.");
    s.StopThreshold = old;
    SetStopAmount();
  }
  if (s.StopThreshold > old && s.StopThreshold > s.BestGain)
    s.Stopped = false;
}

}  // namespace sorbane
