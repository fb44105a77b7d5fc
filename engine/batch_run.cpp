// Runs of many draws, letting the window handle its events between two draws.
#include "game.h"

namespace sorbane {

void Game::RunPressed(bool ctrl, bool shift) {
  if (ctrl)
    state_.CtrlAltFlag = true;
  if (shift)
    state_.ShiftFlag = true;
}

void Game::Run(const RunCounts& counts) {
  GameState& s = state_;
  if (s.Stopped)
    return;
  if (!s.CombinationReady) {
    ShowMessage("Il faut générer une combinaison avant de générer des tirages...");
    return;
  }
  std::int32_t count = counts.base;
  if (s.CtrlAltFlag) {
    count = counts.ctrl;
    s.CtrlAltFlag = false;
  }
  if (s.ShiftFlag) {
    count = counts.shift;
    s.ShiftFlag = false;
  }
  // A run started by an event handled during another one is the one going
  // on until it ends; then the other one is again.
  struct Going {
    RunProgress& progress;
    const RunProgress outer;
    ~Going() { progress = outer; }
  } going{progress_, progress_};
  progress_ = {count, 0};
  for (std::int32_t i = 0; i < count; ++i) {
    // A combination given up meanwhile (size change, failed entry) ends the
    // run silently, rather than refusing each remaining draw with a message.
    if (s.Stopped || !s.CombinationReady)
      return;
    // Past an overflow of the sum of gains every winning draw would report it again.
    if (DrawOnce() == DrawEnd::Overflow)
      return;
    ++progress_.done;
    view_.ProcessMessages();
  }
}

}  // namespace sorbane
