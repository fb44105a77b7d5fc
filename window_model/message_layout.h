#pragma once

#include <functional>

#include "placement_window.h"

namespace sorbane {

struct BoxSize {
  int width = 0;
  int height = 0;
};

// The letters whose average width and height give a message box its margins.
inline constexpr char kMessageLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
inline constexpr int kMessageLetterCount = 52;
// The message box's one button: default and cancel at once.
inline constexpr char kMessageButtonCaption[] = "OK";

// Margins, spacing and button of a message box, from its font.
struct MessageMetrics {
  int h_margin = 0;
  int v_margin = 0;
  int v_spacing = 0;
  BoxSize button;
};

// letters_width: the 52 letters written together; letter_height: their
// height; caption_width: the button's caption without "&".
MessageMetrics MessageMetricsFor(int letters_width, int letter_height, int caption_width);

// The size of the text block, word-wrapped within `width`. With break_words,
// a word wider than that is broken where the line ends; without, the block
// grows as wide as its longest word.
using MeasureText = std::function<BoxSize(int width, bool break_words)>;

// Where everything of a message box goes, in client coordinates.
struct MessageLayout {
  BoxSize client;
  WindowBounds text;
  WindowBounds button;
  // The text is to be drawn with words broken where its lines end.
  bool break_words = false;
  // The axes on which the text had to be cut to keep within the limit.
  bool cut_width = false;
  bool cut_height = false;
};

// The text wraps within half the screen's width. The client area never
// outgrows max_client (the work area less the frame): a text too wide has
// its long words broken at the widest width left, and a text too tall is cut
// at a whole line, so that the button keeps its place below it.
MessageLayout LayOutMessage(const MessageMetrics& metrics, const MeasureText& measure,
                            int line_spacing, int screen_width, BoxSize max_client);

}  // namespace sorbane
