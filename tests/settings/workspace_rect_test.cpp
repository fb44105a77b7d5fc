/*
 * Checks the conversion between a window rectangle in workspace coordinates and the same rectangle
 * on the screen, for each monitor's full bounds and work area. The table expects the offset to be
 * the work area's origin minus the monitor's origin, taken from the monitor that holds most of the
 * rectangle, or from the primary monitor when none does. With no monitors the rectangle is
 * unchanged. Each row is checked in both directions.
 */
#include "workspace_rect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace sorbane {
namespace {

std::string Text(const PlacementRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

// A 1920 x 1080 primary monitor with a 40-pixel taskbar on one side, and a
// 1280 x 1024 monitor to its right or left.
constexpr WindowBounds kPrimary{0, 0, 1920, 1080};
constexpr WindowBounds kRight{1920, 0, 1280, 1024};
constexpr WindowBounds kLeft{-1280, 0, 1280, 1024};
// The work area starts 40 pixels in on the taskbar's side. A bar at the bottom or right leaves the
// origin at 0,0, so those cases expect no shift.
const MonitorAreas kBarBottom{kPrimary, {0, 0, 1920, 1040}};
const MonitorAreas kBarTop{kPrimary, {0, 40, 1920, 1040}};
const MonitorAreas kBarLeft{kPrimary, {40, 0, 1880, 1080}};
const MonitorAreas kBarRight{kPrimary, {0, 0, 1880, 1080}};

// Windows' rectangle, in workspace coordinates, and the same on the screen.
TEST(WorkspaceRect, Table) {
  const struct {
    const char* name;
    std::vector<MonitorAreas> monitors;
    PlacementRect workspace;
    PlacementRect screen;
  } kCases[] = {
      {"taskbar at the bottom", {kBarBottom}, {100, 80, 550, 427}, {100, 80, 550, 427}},
      {"taskbar at the top", {kBarTop}, {100, 80, 550, 427}, {100, 120, 550, 467}},
      {"taskbar at the left", {kBarLeft}, {100, 80, 550, 427}, {140, 80, 590, 427}},
      {"taskbar at the right", {kBarRight}, {100, 80, 550, 427}, {100, 80, 550, 427}},
      {"no monitor known", {}, {100, 80, 550, 427}, {100, 80, 550, 427}},
      {"on the primary monitor of two",
       {kBarLeft, {kRight, kRight}},
       {100, 80, 550, 427},
       {140, 80, 590, 427}},
      {"on a second monitor without a taskbar",
       {kBarLeft, {kRight, kRight}},
       {2000, 100, 2450, 447},
       {2000, 100, 2450, 447}},
      {"on a second monitor with a taskbar at its top",
       {kBarBottom, {kRight, {1920, 40, 1280, 984}}},
       {2000, 100, 2450, 447},
       {2000, 140, 2450, 487}},
      {"on a monitor left of the primary, its taskbar at its left",
       {kBarBottom, {kLeft, {-1240, 0, 1240, 1024}}},
       {-1000, 100, -550, 447},
       {-960, 100, -510, 447}},
      {"mostly on the second monitor",
       {kBarTop, {kRight, kRight}},
       {1800, 100, 2250, 447},
       {1800, 100, 2250, 447}},
      {"on no monitor: the primary one's offset",
       {kBarTop, {kRight, kRight}},
       {-5000, -5000, -4550, -4653},
       {-5000, -4960, -4550, -4613}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Both directions come from one row, so each conversion must undo the other exactly.
    EXPECT_EQ(Text(WorkspaceToScreen(c.workspace, c.monitors)), Text(c.screen));
    EXPECT_EQ(Text(ScreenToWorkspace(c.screen, c.monitors)), Text(c.workspace));
  }
}

// The extremes of a hand-edited file do not wrap round.
TEST(WorkspaceRect, SaturatesAtTheLimits) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // With the bar on top, the offset is +40 in y. kMax + 40 must stay kMax, and kMin - 40 must stay
  // kMin, while 100 becomes 60 as usual.
  const std::vector<MonitorAreas> monitors = {kBarTop};
  EXPECT_EQ(Text(WorkspaceToScreen({0, 0, kMax, kMax}, monitors)),
            Text(PlacementRect{0, 40, kMax, kMax}));
  EXPECT_EQ(Text(ScreenToWorkspace({kMin, kMin, 100, 100}, monitors)),
            Text(PlacementRect{kMin, kMin, 100, 60}));
}

}  // namespace
}  // namespace sorbane
