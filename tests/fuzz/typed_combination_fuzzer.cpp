// Any text typed in the combination box ends in one of the game's outcomes,
// and never leaves a ready combination holding 0, a duplicate or a number
// above 28. The first byte picks the size text, the rest is what is typed.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game.h"
#include "text_int.h"

namespace {

using namespace sorbane;

class ScriptedView : public GameView {
 public:
  std::string size = "7";
  std::vector<std::string> answers;  // the first box gets answers[0], and so on
  std::vector<std::string> messages;
  int prompts = 0;
  std::string texts[10];

  std::string Text(Field f) const override { return texts[static_cast<int>(f)]; }
  void SetText(Field f, const std::string& t) override { texts[static_cast<int>(f)] = t; }
  void SetPictureVisible(Picture, bool) override {}
  void SetButton1ShowHint(bool) override {}
  std::string ComboBox1Text() const override { return size; }
  void SetComboBox1Text(const std::string& t) override { size = t; }
  bool CheckBox1Checked() const override { return true; }
  int Left() const override { return 0; }
  int Top() const override { return 0; }
  void SetPromptEdit1Text(const std::string&) override {}
  void ShowMessageAt(const std::string& text, int, int) override { messages.push_back(text); }
  std::string Prompt(const std::string&, const std::string&, const std::string&, int,
                     int) override {
    const std::size_t i = static_cast<std::size_t>(prompts++);
    return i < answers.size() ? answers[i] : std::string();  // then an empty entry ends it
  }
  void ProcessMessages() override {}
};

class NoonClock : public Clock {
 public:
  TimeOfDay NowUtc() override { return {12, 0, 0, 0}; }
};

void Check(bool ok) {
  if (!ok)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  ScriptedView view;
  NoonClock clock;
  Game game(view, clock);
  const int played = 7 + data[0] % 3;
  view.size = std::to_string(played);
  view.answers = {std::string(reinterpret_cast<const char*>(data) + 1, size - 1)};
  game.StartupReset();
  game.CombinationPressed(true);
  bool failed = false;
  try {
    game.NewCombination();
  } catch (const EConvertError& e) {
    // Only a run of digits too large for 32 bits fails, and it is quoted whole.
    const std::string message = e.what();
    const std::size_t end = message.find("' n'est pas");
    Check(message[0] == '\'' && end != std::string::npos && end > 10);
    Check(message.find_first_not_of("0123456789", 1) == end);
    failed = true;
  }
  const GameState& s = game.State();

  // Whatever happened, the stored numbers are distinct, ascending, 1 to 28,
  // with the empty slots at the end.
  int stored = 0;
  for (std::int32_t n : s.Combination) {
    if (n == 0)
      continue;
    Check(n >= 1 && n <= 28);
    Check(stored == 0 || s.Combination[stored - 1] < n);
    Check(s.Combination[stored] == n);
    ++stored;
  }

  if (s.CombinationReady) {
    Check(!failed && stored == played && view.messages.empty() && view.prompts == 1);
    return 0;
  }
  // Not ready: a conversion failure, an empty entry, a number above 28, or a
  // wrong count whose second box was answered with an empty entry.
  if (failed)
    return 0;
  if (view.messages.empty()) {
    Check(view.answers[0].empty() && view.prompts == 1);
    return 0;
  }
  const std::string& last = view.messages.back();
  const std::string above = "Un numero est supérieur à 28 = ";
  if (last.rfind(above, 0) == 0) {
    Check(view.messages.size() == 1 && TextToInt(last.substr(above.size())) > 28);
  } else {
    Check(last == "Le nombre de Numéros doit être " + std::to_string(played));
    Check(view.prompts == 2);
  }
  return 0;
}
