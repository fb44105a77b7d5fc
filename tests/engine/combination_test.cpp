/*
 * Drives Game through a FakeView and FakeClock to check how a combination of 7 to 9 numbers from 1
 * to 28 is made, either drawn at random or typed into a prompt. The fixture's Typed helper presses
 * the combination button with its flag set and then asks for a new combination, which turns the
 * request into a prompt answered from view.answers, where a null answer stands for cancelling.
 * Each test then checks the game state fields, the Edit3 and Edit4 texts, the messages shown and
 * the logged prompt lines.
 */
#include <gtest/gtest.h>

#include <set>

#include "fake_view.h"
#include "game.h"
#include "text_int.h"

namespace sorbane {
namespace {

using testing::FakeClock;
using testing::FakeView;
using testing::kNoon;

struct Combinations : ::testing::Test {
  FakeView view;
  FakeClock clock;
  Game game{view, clock};
  void SetUp() override { game.StartupReset(); }
  // The press with the flag set must come first, since it is what makes NewCombination prompt
  // instead of drawing at random.
  void Typed() {
    game.CombinationPressed(true);
    game.NewCombination();
  }
};

TEST_F(Combinations, RandomCombinationOfEachSize) {
  for (const char* size : {"7", "8", "9", "08"}) {
    SCOPED_TRACE(size);
    view.combo = size;
    // Offsetting the clock by the size gives each pass its own clock reading; "08" reads as 8
    // through TextToInt, just as "8" does.
    clock.SetMilliseconds(kNoon + TextToInt(size));
    game.NewCombination();
    const int n = TextToInt(size);
    const GameState& s = game.State();
    EXPECT_TRUE(s.CombinationReady);
    std::set<int> drawn;
    std::string ascending;
    for (int i = 0; i < 9; ++i) {
      // Slots past the size stay zero: for size 7, slots 7 and 8 must hold 0.
      if (i >= n) {
        EXPECT_EQ(s.Combination[i], 0);
        continue;
      }
      EXPECT_GE(s.Combination[i], 1);
      EXPECT_LE(s.Combination[i], 28);
      if (i > 0) {
        // Strictly ascending slots also prove that no number appears twice.
        EXPECT_LT(s.Combination[i - 1], s.Combination[i]);
      }
      drawn.insert(s.Combination[i]);
      ascending += (i ? " - " : "") + std::to_string(s.Combination[i]);
    }
    EXPECT_EQ(view.Text(Field::Edit4), ascending);
    // Edit3 lists the same numbers in the order drawn, with no trailing separator.
    std::set<int> listed;
    std::string edit3 = view.Text(Field::Edit3);
    // Splits on " - " until p passes the end: with "3 - 12" the first piece ends at 1 and p
    // becomes 4, the last piece runs to the size 6, and p becomes 9, which ends the loop.
    for (std::size_t p = 0; p <= edit3.size();) {
      const std::size_t end = std::min(edit3.find(" - ", p), edit3.size());
      listed.insert(TextToInt(edit3.substr(p, end - p)));
      p = end + 3;
    }
    EXPECT_EQ(listed, drawn);
    // Equal sets of size n mean that both texts hold exactly the n distinct drawn numbers.
    EXPECT_EQ(static_cast<int>(drawn.size()), n);
  }
}

TEST_F(Combinations, TypedEntriesThatAreAccepted) {
  const struct {
    const char* size;
    const char* typed;
    const char* ascending;
  } cases[] = {
      {"7", "3 1 2 28 5 6 7", "1 - 2 - 3 - 5 - 6 - 7 - 28"},
      {"7", "1,2;3-4x5 6/7", "1 - 2 - 3 - 4 - 5 - 6 - 7"},
      {"7", "5 5 6 7 8 9 10 11", "5 - 6 - 7 - 8 - 9 - 10 - 11"},
      {"7", "0 1 2 3 4 5 6 7", "1 - 2 - 3 - 4 - 5 - 6 - 7"},
      {"7", "007 -1 +2 00 3 4 5é6", "1 - 2 - 3 - 4 - 5 - 6 - 7"},
      {"8", "1 2 3 4 5 6 7 8", "1 - 2 - 3 - 4 - 5 - 6 - 7 - 8"},
      {"9", "28 27 26 25 24 23 22 21 20", "20 - 21 - 22 - 23 - 24 - 25 - 26 - 27 - 28"},
  };
  // Any non-digit acts as a separator, so "-1" and "+2" read as 1 and 2 and "é" splits "5é6".
  // Leading zeros drop ("007" is 7), a zero such as "00" is skipped, and a repeated 5 counts once,
  // which lets eight entries make seven numbers.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    view.combo = c.size;
    view.answers = {c.typed};
    Typed();
    EXPECT_TRUE(game.State().CombinationReady);
    EXPECT_FALSE(view.show_hint);
    EXPECT_TRUE(view.messages.empty());
    // Edit3 keeps the text exactly as typed while Edit4 shows the parsed numbers sorted; an
    // accepted entry also clears CtrlAltFlag.
    EXPECT_EQ(view.Text(Field::Edit3), c.typed);
    EXPECT_EQ(view.Text(Field::Edit4), c.ascending);
    EXPECT_EQ(game.State().SavedCombinationText, c.typed);
    EXPECT_EQ(game.State().LastEntry, c.typed);
    EXPECT_FALSE(game.State().CtrlAltFlag);
  }
}

TEST_F(Combinations, CancellingGivesBackTheLastTypedOrRestoredText) {
  view.texts[Field::Edit3] = "1 2 3 4 5 6 7 8";  // as restored from the settings file
  // Records the Edit3 text as the one a cancelled prompt gives back.
  game.RecordShownCombination();
  view.combo = "08";
  clock.SetMilliseconds(kNoon);
  game.NewCombination();  // random
  const std::string random_text = view.Text(Field::Edit3);
  // A null answer cancels the prompt.
  view.answers = {std::nullopt};
  view.log.clear();
  Typed();
  // The box shows the random combination but its cancel result is the restored text.
  EXPECT_EQ(view.log[11], "edit1:" + random_text);
  EXPECT_EQ(view.log[12],
            "prompt@715,211:Entrez votre combinaison de 08 Numéros|Saisissez vos numéros "
            "séparés par des espaces :|1 2 3 4 5 6 7 8");
  EXPECT_TRUE(game.State().CombinationReady);
  EXPECT_EQ(view.Text(Field::Edit4), "1 - 2 - 3 - 4 - 5 - 6 - 7 - 8");

  // The wrong count brings back the prompt, and the empty second answer then gives up.
  view.answers = {"1 2", ""};
  Typed();
  EXPECT_EQ(view.messages.front(), "Le nombre de Numéros doit être 8");
}

TEST_F(Combinations, ANumberAboveTwentyEightGivesUpTheCombination) {
  view.answers = {"1 2 3 4 5 6 029 30"};
  Typed();
  // "029" reads as 29, and only that first number above 28 is reported, not 30.
  EXPECT_EQ(view.messages, (std::vector<std::string>{"Un numero est supérieur à 28 = 29"}));
  EXPECT_EQ(view.log[view.log.size() - 2], "message@715,211:Un numero est supérieur à 28 = 29");
  // Giving up clears every slot and Edit4 but keeps the typed text in Edit3.
  EXPECT_FALSE(game.State().CombinationReady);
  EXPECT_TRUE(view.show_hint);
  EXPECT_EQ(view.Text(Field::Edit3), "1 2 3 4 5 6 029 30");
  EXPECT_EQ(view.Text(Field::Edit4), "");
  EXPECT_EQ(game.State().Combination, (std::array<std::int32_t, 9>{}));
}

TEST_F(Combinations, AnEmptyEntryGivesUpSilently) {
  view.answers = {""};
  Typed();
  EXPECT_TRUE(view.messages.empty());
  EXPECT_FALSE(game.State().CombinationReady);
  EXPECT_TRUE(view.show_hint);
  EXPECT_EQ(view.Text(Field::Edit3), "");
  EXPECT_EQ(game.State().SavedCombinationText, "");
}

TEST_F(Combinations, AWrongCountAsksAgainUntilConfirmed) {
  // Three numbers, then cancel (gives the rejected text back), then nine, then seven.
  view.answers = {"1 2 3", std::nullopt, "1 2 3 4 5 6 7 8 9 10", "1 2 3 4 5 6 7"};
  view.log.clear();
  Typed();
  // Three rejections give three messages, since the cancel returns "1 2 3", which fails the count
  // again.
  EXPECT_EQ(view.messages, std::vector<std::string>(3, "Le nombre de Numéros doit être 7"));
  // Each new box shows the rejected text and gives it back when cancelled.
  std::vector<std::string> prompts;
  for (const auto& line : view.log)
    if (line.rfind("prompt@", 0) == 0 || line.rfind("edit1:", 0) == 0)
      prompts.push_back(line);
  const std::string box =
      "prompt@715,211:Entrez votre combinaison de 7 Numéros|Saisissez vos numéros séparés par "
      "des espaces :|";
  // An edit1 line comes before each box; the first box starts empty, and each later one starts
  // with the text just rejected.
  EXPECT_EQ(prompts, (std::vector<std::string>{
                         "edit1:", box, "edit1:1 2 3", box + "1 2 3", "edit1:1 2 3", box + "1 2 3",
                         "edit1:1 2 3 4 5 6 7 8 9 10", box + "1 2 3 4 5 6 7 8 9 10"}));
  EXPECT_TRUE(game.State().CombinationReady);
  EXPECT_EQ(game.State().Combination, (std::array<std::int32_t, 9>{1, 2, 3, 4, 5, 6, 7, 0, 0}));
  EXPECT_EQ(game.State().SavedCombinationText, "1 2 3 4 5 6 7");
  EXPECT_FALSE(game.State().CtrlAltFlag);
}

TEST_F(Combinations, TooManyNumbersNeverWritePastTheNinthSlot) {
  view.combo = "9";
  // The empty second answer gives up after the single count message.
  view.answers = {"1 2 3 4 5 6 7 8 9 10 11 12", ""};
  Typed();
  EXPECT_EQ(view.messages, (std::vector<std::string>{"Le nombre de Numéros doit être 9"}));
  EXPECT_FALSE(game.State().CombinationReady);
}

TEST_F(Combinations, DigitsBeyondThirtyTwoBitsFailAndLeaveNoReadyCombination) {
  view.answers = {"1 2 3 99999999999 5 6 7"};
  try {
    Typed();
    ADD_FAILURE() << "no failure";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'99999999999' n'est pas une valeur entière correcte");
  }
  // The typed text is already saved and shown when the eleven-digit number fails to convert, so
  // the conversion error leaves Edit3 and SavedCombinationText holding it and no combination
  // ready.
  EXPECT_FALSE(game.State().CombinationReady);
  EXPECT_TRUE(view.show_hint);
  EXPECT_EQ(view.Text(Field::Edit3), "1 2 3 99999999999 5 6 7");
  EXPECT_EQ(game.State().SavedCombinationText, "1 2 3 99999999999 5 6 7");
  EXPECT_FALSE(game.State().Stopped);
}

TEST_F(Combinations, SizeTextThatDoesNotConvertLeavesNoReadyCombination) {
  view.combo = "x";
  view.texts[Field::Edit3] = "kept";
  game.CombinationPressed(true);
  // The throw from the size text leaves CtrlAltFlag set and Edit3 untouched.
  EXPECT_THROW(game.NewCombination(), EConvertError);
  EXPECT_FALSE(game.State().CombinationReady);
  EXPECT_TRUE(view.show_hint);
  EXPECT_TRUE(game.State().CtrlAltFlag);
  EXPECT_EQ(view.Text(Field::Edit3), "kept");
}

TEST_F(Combinations, SizeOutsideSevenToNineIsClamped) {
  // Sizes below 7, negative ones included, become 7 and those above 9 become 9, while the combo
  // text itself stays as it was.
  for (const auto& [text, size] :
       {std::pair{"12", 9}, std::pair{"3", 7}, std::pair{"-5", 7}, std::pair{"2147483647", 9}}) {
    view.combo = text;
    game.NewCombination();
    int stored = 0;
    for (auto n : game.State().Combination)
      stored += n != 0;
    EXPECT_EQ(stored, size) << text;
    EXPECT_EQ(view.combo, text);
  }
}

TEST_F(Combinations, AltPressFlagAloneTurnsThePlainClickIntoATypedEntry) {
  // A plain press leaves the flag clear, but a Ctrl press on a run button sets the same flag, so
  // the next NewCombination still prompts.
  game.CombinationPressed(false);
  EXPECT_FALSE(game.State().CtrlAltFlag);
  game.RunPressed(true, false);  // a Ctrl press on a batch button shares the flag
  view.answers = {"1 2 3 4 5 6 7"};
  game.NewCombination();
  EXPECT_EQ(view.Text(Field::Edit3), "1 2 3 4 5 6 7");
}

}  // namespace
}  // namespace sorbane
