#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "game_state.h"
#include "game_view.h"
#include "outcome_counts.h"
#include "random_source.h"
#include "run_progress.h"

namespace sorbane {

// The draw counts of one batch button: plain click, Ctrl held, Shift held.
struct RunCounts {
  std::int32_t base;
  std::int32_t ctrl;
  std::int32_t shift;
};
inline constexpr RunCounts kHundredRun{100, 200, 300};         // "100 tira&ges"
inline constexpr RunCounts kThousandRun{1000, 10000, 100000};  // "1000 tirage&s"

// The game: every operation that a handler of the main window runs, one to one.
// Failures that no operation catches (a text that does not convert) leave as
// EConvertError, for the window's event dispatch to show in its error box.
class Game {
 public:
  Game(GameView& view, Clock& clock) : view_(view), random_(clock) {}

  // FormCreate: the start-up reset.
  void StartupReset();
  // ComboBox1Change: the size-change reset, then the size text forced into 7 to 9.
  void SizeChanged();
  // FormShow: the restored combination text becomes the entry box's cancel result.
  void RecordShownCombination();

  // Button1Click: one draw.
  void Draw();

  // Button2MouseDown: Alt held asks for a typed combination.
  void CombinationPressed(bool alt);
  // Button2Click: a new combination, random or typed.
  void NewCombination();

  // Button3MouseDown, Button6MouseDown.
  void RunPressed(bool ctrl, bool shift);
  // Button3Click, Button6Click: a run of draws.
  void Run(const RunCounts& counts);

  // Button7Click: asks for the stop amount.
  void SetStopAmount();

  // The innermost run going on, as its draws are made.
  const RunProgress& Progress() const { return progress_; }

  const GameState& State() const { return state_; }
  // How the draws since the last reset of the counters ended.
  const OutcomeCounts& Outcomes() const { return outcomes_; }
  GameState& MutableState() { return state_; }
  RandomSource& Random() { return random_; }

 private:
  enum class DrawEnd { Refused, Done, Overflow };
  DrawEnd DrawOnce();
  void EmptyTexts(std::initializer_list<Field> fields);
  void HidePictures();
  void ZeroCountersAndGains();
  void ShowMessage(const std::string& text);
  std::string Ask(const std::string& caption, const std::string& prompt,
                  const std::string& default_text);
  void GiveUpCombination();
  void TypedCombination(const std::string& previous_text, int size);

  GameView& view_;
  RandomSource random_;
  GameState state_;
  OutcomeCounts outcomes_;
  RunProgress progress_;
};

}  // namespace sorbane
