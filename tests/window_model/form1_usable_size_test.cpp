// The smallest client area of the main window that a stored size may give it.
#include "form1_usable_size.h"

#include <gtest/gtest.h>

namespace sorbane {
namespace {

// The widest controls are the 264-pixel fields, the tallest the 32-pixel
// pictures; the scroll bars come beside them.
TEST(Form1SmallestClientTest, TheLargestControlWholeBesideTheScrollBars) {
  const struct {
    int pixels_per_inch;
    int bar_width;
    int bar_height;
    int width;
    int height;
  } kCases[] = {
      {96, 17, 17, 281, 49},
      {96, 0, 0, 264, 32},
      {144, 25, 25, 421, 73},
      {120, 21, 19, 351, 59},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pixels_per_inch);
    const ClientSize size = Form1SmallestClient(c.pixels_per_inch, c.bar_width, c.bar_height);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
  }
}

}  // namespace
}  // namespace sorbane
