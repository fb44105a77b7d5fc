/*
 * Sizes a message box from its font. MessageMetricsFor turns the average letter into margins and a
 * button, in quarters of a letter's width and eighths of its height. LayOutMessage then fits the
 * measured text above that button within max_client.
 */
#include "message_layout.h"

#include <algorithm>

namespace sorbane {

namespace {

// n * value / divisor to the nearest whole pixel (values are not negative).
int Scaled(int n, int value, int divisor) {
  // Adding the divisor to the doubled product rounds half up: Scaled(10, 15, 8) = (300 + 8) / 16 =
  // 19 for 18.75.
  return (2 * n * value + divisor) / (2 * divisor);
}

}  // namespace

MessageMetrics MessageMetricsFor(int letters_width, int letter_height, int caption_width) {
  const int cx = letters_width / kMessageLetterCount;
  const int cy = letter_height;
  MessageMetrics metrics;
  metrics.h_margin = Scaled(8, cx, 4);
  metrics.v_margin = Scaled(8, cy, 8);
  metrics.v_spacing = Scaled(10, cy, 8);
  // The button is at least 50 quarter-letters wide, and wider when its caption plus 8 pixels needs
  // more.
  metrics.button = {std::max(Scaled(50, cx, 4), caption_width + 8), Scaled(14, cy, 8)};
  return metrics;
}

MessageLayout LayOutMessage(const MessageMetrics& metrics, const MeasureText& measure,
                            int line_spacing, int screen_width, BoxSize max_client) {
  MessageLayout layout;
  const BoxSize button = metrics.button;
  const int fixed_height = button.height + metrics.v_spacing + 2 * metrics.v_margin;
  const int widest_text =
      std::max(0, std::min(screen_width / 2, max_client.width - 2 * metrics.h_margin));
  BoxSize text = measure(screen_width / 2, false);
  if (text.width > widest_text) {
    layout.cut_width = true;
    layout.break_words = true;
    text = measure(widest_text, true);
    text.width = std::min(text.width, widest_text);
  }
  const int tallest_text = std::max(0, max_client.height - fixed_height);
  if (text.height > tallest_text) {
    layout.cut_height = true;
    const int line = std::max(1, line_spacing);
    // The text keeps whole lines, and always at least one: with 15-pixel lines and 100 pixels
    // left, 100 / 15 * 15 = 90.
    text.height = std::max(line, tallest_text / line * line);
  }

  layout.client = {std::max(text.width, button.width) + 2 * metrics.h_margin,
                   text.height + fixed_height};
  layout.text = {metrics.h_margin, metrics.v_margin, text.width, text.height};
  layout.button = {(layout.client.width - button.width) / 2,
                   text.height + metrics.v_margin + metrics.v_spacing, button.width, button.height};
  return layout;
}

}  // namespace sorbane
