/*
 * Checks FitRectToScreens against a table: a stored rectangle and the screens' available areas,
 * each written as x, y, width and height, go in, and the expected rectangle comes out. The cases
 * expect a rectangle kept when at least half its width lies on a screen, shrunk to a screen's area
 * when too large, and moved fully onto the nearest screen otherwise. With no screens, or an empty
 * rectangle, it comes back unchanged.
 */
#include "screen_fit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace sorbane {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Prints the rectangle as "left,top,right,bottom", so a failure shows all four edges at once.
std::string Text(const PlacementRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

// A 1280 x 1024 primary screen with a 40-pixel panel at its bottom, and a
// 1024 x 768 screen to its right.
const std::vector<WindowBounds> kTwoScreens = {{0, 0, 1280, 984}, {1280, 0, 1024, 768}};
// A 1600 x 1200 screen at twice the scale.
const std::vector<WindowBounds> kScaledScreen = {{0, 0, 800, 600}};

// Worked example, "beyond the second screen": the rectangle is 450 by 347, and the second screen
// spans x 1280..2304 and y 0..768. The rectangle lands at its bottom-right corner, giving 2304 -
// 450 = 1854 and 768 - 347 = 421. In "less than half" only 150 of 450 pixels are on screen, so it
// moves to x 0. In "more than half" 250 are, so it stays.
TEST(FitRectToScreens, Table) {
  const struct {
    const char* name;
    std::vector<WindowBounds> screens;
    PlacementRect stored;
    PlacementRect applied;
  } kCases[] = {
      {"far too large", kTwoScreens, {0, 0, 100000, 100000}, {0, 0, 1280, 984}},
      {"the whole 32-bit range", kTwoScreens, {kMin, kMin, kMax, kMax}, {0, 0, 1280, 984}},
      {"beyond the second screen: onto it",
       kTwoScreens,
       {5000, 5000, 5450, 5347},
       {1854, 421, 2304, 768}},
      {"left of every screen", kTwoScreens, {-3000, 100, -2550, 447}, {0, 100, 450, 447}},
      {"exactly the available area", kTwoScreens, {0, 0, 1280, 984}, {0, 0, 1280, 984}},
      {"in the corner of the area", kTwoScreens, {830, 637, 1280, 984}, {830, 637, 1280, 984}},
      {"on the second screen", kTwoScreens, {1500, 100, 1950, 447}, {1500, 100, 1950, 447}},
      {"half on each screen", kTwoScreens, {1055, 100, 1505, 447}, {1055, 100, 1505, 447}},
      {"more than half on the screen", kTwoScreens, {-200, 100, 250, 447}, {-200, 100, 250, 447}},
      {"less than half on the screen", kTwoScreens, {-300, 100, 150, 447}, {0, 100, 450, 447}},
      {"too tall only", kTwoScreens, {100, -50, 550, 2000}, {100, 0, 550, 984}},
      {"too wide and below the screens", kTwoScreens, {-10, 3000, 5000, 3347}, {0, 637, 1280, 984}},
      {"the designed place at twice the scale",
       kScaledScreen,
       {675, 171, 1125, 518},
       {350, 171, 800, 518}},
      {"no screen known", {}, {5000, 5000, 5450, 5347}, {5000, 5000, 5450, 5347}},
      {"an empty rectangle", kTwoScreens, {5000, 5000, 5000, 5347}, {5000, 5000, 5000, 5347}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Text(FitRectToScreens(c.stored, c.screens)), Text(c.applied));
  }
}

}  // namespace
}  // namespace sorbane
