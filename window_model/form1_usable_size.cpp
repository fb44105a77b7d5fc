/*
 * Takes the widest and the tallest control separately, scales each from 96 to pixels_per_inch, and
 * adds the scroll bars' thickness.
 */
#include "form1_usable_size.h"

#include <algorithm>

#include "form1_table.h"

namespace sorbane {

ClientSize Form1SmallestClient(int pixels_per_inch, int scroll_bar_width, int scroll_bar_height) {
  ClientSize largest;
  for (const ControlSpec& control : Form1ControlTable()) {
    largest.width = std::max(largest.width, control.width);
    largest.height = std::max(largest.height, control.height);
  }
  // Rounded to the nearest pixel, as the controls are scaled.
  const auto scaled = [pixels_per_inch](int size) { return (size * pixels_per_inch + 48) / 96; };
  // At 120 pixels per inch, a width of 250 becomes (30000 + 48) / 96 = 313.
  return {scaled(largest.width) + scroll_bar_width, scaled(largest.height) + scroll_bar_height};
}

}  // namespace sorbane
