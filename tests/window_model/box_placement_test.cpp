// Where a box stands: at the owner's corner + 40, + 40, moved onto the work
// area of the owner's monitor; the message box centred on a negative
// coordinate, and at the work area's edge on an axis where its text was cut.
#include "box_placement.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace sorbane {
namespace {

std::string Text(const BoxCorner& c) {
  return std::to_string(c.left) + "," + std::to_string(c.top);
}

// Two monitors side by side: the primary one with a task bar at its bottom,
// the second one, smaller, with a panel at its top.
const WindowBounds kPrimaryWork{0, 0, 1280, 984};
const WindowBounds kSecondWork{1280, 30, 1024, 738};

TEST(KeepOnScreen, BoxAtTheOwnersCornerPlus40) {
  const BoxSize box{300, 120};
  const struct {
    const char* name;
    BoxCorner owner;  // the owner's outer top-left corner
    WindowBounds work;
    BoxCorner placed;
  } kCases[] = {
      {"owner at the top left", {0, 0}, kPrimaryWork, {40, 40}},
      {"owner at the top right", {1080, 0}, kPrimaryWork, {980, 40}},
      {"owner at the bottom left", {0, 874}, kPrimaryWork, {40, 864}},
      {"owner at the bottom right", {1080, 874}, kPrimaryWork, {980, 864}},
      {"owner off the left and the top", {-200, -100}, kPrimaryWork, {0, 0}},
      {"owner in the middle: where asked", {400, 300}, kPrimaryWork, {440, 340}},
      {"second monitor, top left under its panel", {1280, 0}, kSecondWork, {1320, 40}},
      {"second monitor, bottom right", {2200, 700}, kSecondWork, {2004, 648}},
      {"owner on the primary monitor at its right edge: not onto the second",
       {1200, 100},
       kPrimaryWork,
       {980, 140}},
      {"owner on the second monitor at its left edge: not onto the primary",
       {1250, 100},
       kSecondWork,
       {1290, 140}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const WindowBounds asked{c.owner.left + 40, c.owner.top + 40, box.width, box.height};
    EXPECT_EQ(Text(KeepOnScreen(asked, c.work)), Text(c.placed));
  }
}

TEST(KeepOnScreen, ABoxLargerThanTheWorkAreaKeepsItsTopLeftInIt) {
  EXPECT_EQ(Text(KeepOnScreen({1320, 100, 1500, 1200}, kSecondWork)), "1280,30");
  EXPECT_EQ(Text(KeepOnScreen({100, 100, 1500, 300}, kPrimaryWork)), "0,100");
  EXPECT_EQ(Text(KeepOnScreen({-900, 900, 300, 2000}, kPrimaryWork)), "0,0");
}

TEST(KeepOnScreen, ExtremeCornersDoNotOverflow) {
  EXPECT_EQ(Text(KeepOnScreen({INT_MAX, INT_MAX, INT_MAX, INT_MAX}, kPrimaryWork)), "0,0");
  EXPECT_EQ(Text(KeepOnScreen({INT_MIN, INT_MAX - 10, 300, 120}, kSecondWork)), "1280,648");
}

TEST(MessageBoxCorner, NegativeCoordinatesKeepTheCentredValueAndCutAxesStartAtTheWorkArea) {
  const WindowBounds screen{0, 0, 1280, 800};
  const WindowBounds work{0, 30, 1280, 770};
  const BoxSize box{200, 100};
  MessageLayout whole, cut_width, cut_height;
  cut_width.cut_width = true;
  cut_height.cut_height = true;
  const struct {
    int x, y;
    const MessageLayout& layout;
    BoxCorner corner;
  } kCases[] = {
      {715, 211, whole, {715, 211}},     {-5, 211, whole, {540, 211}},
      {0, -1, whole, {0, 350}},          {-1, -1, whole, {540, 350}},
      {715, 211, cut_height, {715, 30}}, {-1, 211, cut_width, {0, 211}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(Text(MessageBoxCorner(box, screen, work, c.x, c.y, c.layout)), Text(c.corner));
  }
  // The centre is the screen's own, wherever the screen stands.
  EXPECT_EQ(Text(MessageBoxCorner(box, {1280, 0, 1024, 768}, kSecondWork, -1, -1, whole)),
            "1692,334");
}

}  // namespace
}  // namespace sorbane
