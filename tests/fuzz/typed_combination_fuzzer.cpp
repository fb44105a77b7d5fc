// Any text typed in the combination box ends in one of the game's outcomes,
// and never leaves a ready combination holding 0, a duplicate or a number
// above 28. The first byte picks the size text, the rest is what is typed.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fake_view.h"
#include "game.h"
#include "text_int.h"

namespace sorbane::testing {

// Every box here has its answer: a third one would ask forever.
void UnexpectedInputBox(const std::string&) {
  std::abort();
}

}  // namespace sorbane::testing

namespace {

using namespace sorbane;

void Check(bool ok) {
  if (!ok)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  testing::FakeView view;
  view.recording = false;
  testing::FakeClock clock;
  clock.SetMilliseconds(testing::kNoon);
  Game game(view, clock);
  const int played = 7 + data[0] % 3;
  view.combo = std::to_string(played);
  // What is typed, then an empty entry, which ends any asking again.
  const std::string typed(reinterpret_cast<const char*>(data) + 1, size - 1);
  view.answers = {typed, std::string()};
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
    Check(!failed && stored == played && view.messages.empty() && view.answers.size() == 1);
    return 0;
  }
  // Not ready: a conversion failure, an empty entry, a number above 28, or a
  // wrong count whose second box was answered with an empty entry.
  if (failed)
    return 0;
  if (view.messages.empty()) {
    Check(typed.empty() && view.answers.size() == 1);
    return 0;
  }
  const std::string& last = view.messages.back();
  const std::string above = "Un numero est supérieur à 28 = ";
  if (last.rfind(above, 0) == 0) {
    Check(view.messages.size() == 1 && TextToInt(last.substr(above.size())) > 28);
  } else {
    Check(last == "Le nombre de Numéros doit être " + std::to_string(played));
    Check(view.answers.empty());
  }
  return 0;
}
