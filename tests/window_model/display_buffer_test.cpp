// The display fields between the game and the controls: a draw's texts are
// made only when read or shown, and must be exactly those that a window
// reading every field at every draw would have.

#include "display_buffer.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "fake_face.h"
#include "fake_view.h"
#include "game.h"

namespace sorbane::testing {
namespace {

constexpr int kFieldCount = static_cast<int>(Field::Label5) + 1;

// The game's side of the main window as the controller has it: the display
// fields in a buffer over a toolkit, whose readers and controls are checked
// against a window that reads every field as soon as it is written.
class BufferedView : public GameView {
 public:
  FakeFace face;
  DisplayBuffer buffer{face};
  FakeView reader;
  // Draws that came while the one before was still waiting for a frame and
  // that left the best gain and the sum of gains as they were.
  int overflows_over_a_waiting_draw = 0;

  BufferedView() { reader.recording = false; }

  void Flush() {
    buffer.Flush();
    draw_waiting_ = false;
  }

  // Every field reads back as the reader has it.
  void ExpectReadsAsWritten() const {
    for (int i = 0; i < kFieldCount; ++i)
      EXPECT_EQ(buffer.Text(static_cast<Field>(i)), reader.Text(static_cast<Field>(i)))
          << FakeView::Name(static_cast<Field>(i));
  }
  // Every control shows what the reader has, once flushed.
  void ExpectShownAsWritten() const {
    for (int i = 0; i < kFieldCount; ++i)
      EXPECT_EQ(face.shown[i], reader.Text(static_cast<Field>(i)))
          << FakeView::Name(static_cast<Field>(i));
  }

  std::string Text(Field f) const override { return buffer.Text(f); }
  void SetText(Field f, const std::string& text) override {
    buffer.SetText(f, text);
    reader.SetText(f, text);
  }
  void SetPictureVisible(Picture p, bool visible) override {
    buffer.SetPictureVisible(p, visible);
    reader.SetPictureVisible(p, visible);
  }
  void ShowDraw(const DrawReport& report) override {
    if (draw_waiting_ && !DrawWrites(report, Field::Edit7))
      ++overflows_over_a_waiting_draw;
    draw_waiting_ = true;
    buffer.ShowDraw(report);
    reader.ShowDraw(report);
  }
  void SetButton1ShowHint(bool on) override { reader.SetButton1ShowHint(on); }
  std::string ComboBox1Text() const override { return reader.ComboBox1Text(); }
  void SetComboBox1Text(const std::string& text) override { reader.SetComboBox1Text(text); }
  bool CheckBox1Checked() const override { return reader.CheckBox1Checked(); }
  int Left() const override { return reader.Left(); }
  int Top() const override { return reader.Top(); }
  void SetPromptEdit1Text(const std::string& text) override { reader.SetPromptEdit1Text(text); }
  // A box shows over controls brought up to date, as the controller has it.
  void ShowMessageAt(const std::string& text, int x, int y) override {
    Flush();
    ExpectShownAsWritten();
    reader.ShowMessageAt(text, x, y);
  }
  std::string Prompt(const std::string& caption, const std::string& prompt,
                     const std::string& default_text, int x, int y) override {
    Flush();
    return reader.Prompt(caption, prompt, default_text, x, y);
  }
  void ProcessMessages() override { reader.ProcessMessages(); }

 private:
  bool draw_waiting_ = false;
};

struct DisplayBufferTest : ::testing::Test {
  BufferedView view;
  FakeClock clock;
  Game game{view, clock};

  void SetUp() override {
    game.StartupReset();
    game.MutableState().StopThreshold = INT_MAX;
  }
};

// Draws, reads and frames in every order that a run gives them: a frame
// every third draw, alert and overflow boxes, sums near overflowing, new
// combinations emptying fields over a draw not yet shown.
TEST_F(DisplayBufferTest, ReadersAndControlsGetTheTextsOfEveryDrawAsWritten) {
  view.reader.combo = "9";
  game.NewCombination();
  for (int i = 1; i <= 400; ++i) {
    SCOPED_TRACE(::testing::Message() << "draw " << i);
    clock.SetMilliseconds(i * 37);
    if (i % 100 == 0)
      game.NewCombination();
    if (i % 40 >= 30)
      game.MutableState().GainTotal = INT_MAX - 1;  // any win overflows the sum
    game.Draw();
    view.ExpectReadsAsWritten();
    if (i % 3 == 0) {
      view.Flush();
      view.ExpectShownAsWritten();
    }
  }
  EXPECT_GT(view.reader.messages.size(), 10u);
  EXPECT_GT(view.overflows_over_a_waiting_draw, 0);
}

// The texts themselves, read in the middle of a frame and then shown: a win,
// a loss, and an overflow of the sum over the loss not yet shown, which
// leaves the first draw's best gain and sum (the overflow's box shows them).
TEST_F(DisplayBufferTest, TheTextsOfAWinALossAndAnOverflow) {
  view.reader.checked = true;
  const struct {
    const char* what;
    std::array<std::int32_t, 9> combination;
    int ms;
    std::int32_t gain_total;  // -1: as the draw before left it
    std::array<const char*, kFieldCount> texts;
  } steps[] = {
      {"a win of 3",
       {1, 2, 3, 4, 5, 6, 7, 0, 0},
       kMidnight,
       -1,
       {"1 - 5 - 6 - 8 - 9 - 19 - 25", "2 - 3 - 11 - 12 - 14", "", "", "1/1", "3 €", "3 €", "3 €",
        "Nos Bleus : 3", "Nos Bonus : 2"}},
      {"a loss",
       {4, 7, 10, 13, 16, 18, 21, 0, 0},
       kNoon,
       -1,
       {"5 - 8 - 11 - 12 - 15 - 20 - 22", "1 - 6 - 17 - 23 - 27", "", "", "1/2", "", "3 €", "3 €",
        "Nos Bleus : 0", "Nos Bonus : 0"}},
      {"a win of 100 past the largest sum",
       {1, 2, 3, 11, 12, 14, 25, 0, 0},
       kMidnight,
       INT_MAX - 99,
       {"1 - 5 - 6 - 8 - 9 - 19 - 25", "2 - 3 - 11 - 12 - 14", "", "", "2/3", "100 €", "3 €", "3 €",
        "Nos Bleus : 2", "Nos Bonus : 5"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    GameState& s = game.MutableState();
    s.Combination = step.combination;
    s.CombinationReady = true;
    if (step.gain_total >= 0)
      s.GainTotal = step.gain_total;
    clock.SetMilliseconds(step.ms);
    game.Draw();
    for (int i = 0; i < kFieldCount; ++i)
      EXPECT_EQ(view.buffer.Text(static_cast<Field>(i)), step.texts[i])
          << FakeView::Name(static_cast<Field>(i));
  }
  EXPECT_EQ(view.reader.messages.size(), 1u) << "the overflow's box";
  view.Flush();
  for (int i = 0; i < kFieldCount; ++i)
    EXPECT_EQ(view.face.shown[i], steps[2].texts[i]) << FakeView::Name(static_cast<Field>(i));
}

}  // namespace
}  // namespace sorbane::testing
