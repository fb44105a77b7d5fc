// The message box's metrics from its font, and its layout: lines kept, long
// lines wrapped within half the screen, a text too large for the screen cut.
#include "message_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sorbane {
namespace {

TEST(MessageMetrics, FromTheLettersToTheNearestPixel) {
  const struct {
    int letters_width, letter_height, caption_width;
    int h_margin, v_margin, v_spacing, button_width, button_height;
  } kCases[] = {
      // cx 6, cy 13: 10 * 13 / 8 = 16.25, 14 * 13 / 8 = 22.75.
      {312, 13, 12, 12, 13, 16, 75, 23},
      // cx 5 (the remainder of 263 / 52 dropped), cy 11: 62.5 rounds up.
      {263, 11, 12, 10, 11, 14, 63, 19},
      // A caption wider than the button's own width.
      {312, 13, 100, 12, 13, 16, 108, 23},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.letters_width);
    const MessageMetrics m = MessageMetricsFor(c.letters_width, c.letter_height, c.caption_width);
    EXPECT_EQ(m.h_margin, c.h_margin);
    EXPECT_EQ(m.v_margin, c.v_margin);
    EXPECT_EQ(m.v_spacing, c.v_spacing);
    EXPECT_EQ(m.button.width, c.button_width);
    EXPECT_EQ(m.button.height, c.button_height);
  }
}

// A font of 6 x 13 pixels for every character, wrapping at blanks and line
// ends; a word wider than the width is broken only when asked.
constexpr int kCharWidth = 6;
constexpr int kLine = 13;

MeasureText Monospace(const std::string& text) {
  return [text](int width, bool break_words) {
    const int fit = std::max(1, width / kCharWidth);
    int widest = 0, lines = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos)
        end = text.size();
      int column = 0;
      ++lines;
      for (std::size_t i = start; i < end;) {
        const std::size_t next = std::min(text.find(' ', i), end);
        int word = static_cast<int>(next - i);
        if (column > 0 && column + 1 + word > fit) {
          ++lines;
          column = 0;
        } else if (column > 0) {
          ++column;
        }
        while (break_words && column + word > fit) {
          word -= fit - column;
          widest = std::max(widest, fit);
          ++lines;
          column = 0;
        }
        column += word;
        widest = std::max(widest, column);
        i = next + 1;
      }
      start = end + 1;
    }
    return BoxSize{widest * kCharWidth, lines * kLine};
  };
}

const MessageMetrics kMetrics = MessageMetricsFor(312, kLine, 12);
const BoxSize kNoLimit{100000, 100000};

TEST(MessageLayout, LinesAreKeptAndLongLinesWrapWithinHalfTheScreen) {
  std::string long_line;
  for (int i = 0; i < 60; ++i)
    long_line += "mot ";
  const MessageLayout one = LayOutMessage(kMetrics, Monospace("Un"), kLine, 800, kNoLimit);
  const MessageLayout three =
      LayOutMessage(kMetrics, Monospace("Un\nDeux\nTrois"), kLine, 800, kNoLimit);
  const MessageLayout wrapped = LayOutMessage(kMetrics, Monospace(long_line), kLine, 800, kNoLimit);
  EXPECT_EQ(three.text.height, 3 * kLine);
  EXPECT_LE(wrapped.text.width, 400);
  EXPECT_EQ(wrapped.text.height, 4 * kLine);  // 66 characters a line
  // A limit that it fits changes nothing.
  const MessageLayout limited =
      LayOutMessage(kMetrics, Monospace(long_line), kLine, 800, wrapped.client);
  EXPECT_EQ(limited.client.width, wrapped.client.width);
  EXPECT_EQ(limited.client.height, wrapped.client.height);
  EXPECT_FALSE(limited.cut_width || limited.cut_height || limited.break_words);

  // Text at the margins, the button centred below it; the client area
  // around both.
  for (const MessageLayout* l : {&one, &three, &wrapped}) {
    EXPECT_EQ(l->text.left, 12);
    EXPECT_EQ(l->text.top, 13);
    EXPECT_EQ(l->button.top, l->text.height + 13 + 16);
    EXPECT_EQ(l->button.left, (l->client.width - 75) / 2);
    EXPECT_EQ(l->client.width, std::max(l->text.width, 75) + 24);
    EXPECT_EQ(l->client.height, l->text.height + 23 + 16 + 26);
  }
}

TEST(MessageLayout, HugeTextsAreCutToTheLimitWithTheButtonBelowThem) {
  const BoxSize limit{600, 400};
  std::string many_lines;
  for (int i = 0; i < 5000; ++i)
    many_lines += "ligne " + std::to_string(i) + "\n";
  const std::string one_word(200000, '7');
  const struct {
    const char* name;
    std::string text;
    bool cut_width;
  } kCases[] = {
      {"one huge word", one_word, true},
      {"many lines", many_lines, false},
      {"both", one_word + " " + many_lines, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const MessageLayout l = LayOutMessage(kMetrics, Monospace(c.text), kLine, 1600, limit);
    EXPECT_LE(l.client.width, limit.width);
    EXPECT_LE(l.client.height, limit.height);
    EXPECT_EQ(l.cut_width, c.cut_width);
    EXPECT_EQ(l.break_words, c.cut_width);
    EXPECT_TRUE(l.cut_height);
    EXPECT_GT(l.text.height, 0);
    EXPECT_EQ(l.text.height % kLine, 0);  // whole lines
    EXPECT_EQ(l.button.top, l.text.top + l.text.height + 16);
    EXPECT_LE(l.button.top + l.button.height, l.client.height);
  }
  // A limit smaller than the button and margins still leaves one line.
  const MessageLayout tiny = LayOutMessage(kMetrics, Monospace(many_lines), kLine, 1600, {10, 10});
  EXPECT_EQ(tiny.text.height, kLine);
  EXPECT_EQ(tiny.text.width, 0);
}

}  // namespace
}  // namespace sorbane
