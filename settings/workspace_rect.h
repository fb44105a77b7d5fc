#pragma once

#include <vector>

#include "placement_window.h"

namespace sorbane {

// A monitor as Windows describes it: its whole rectangle and its work area
// (the monitor less the taskbar and the other application bars), both in
// screen pixels.
struct MonitorAreas {
  WindowBounds monitor;
  WindowBounds work;
};

// Windows keeps the normal rectangle of a top-level window's placement in
// workspace coordinates: the top-left corner of the work area counts as the
// monitor's own top-left corner, so a taskbar at the top or at the left
// shifts them from screen coordinates; one at the bottom or at the right does
// not. The offset is that of the monitor the rectangle overlaps most, the
// first monitor (the primary one) when it overlaps none. Giving an unchanged
// rectangle back is the caller's business: these two are exact inverses only
// when both pick the same monitor.
PlacementRect WorkspaceToScreen(const PlacementRect& rect,
                                const std::vector<MonitorAreas>& monitors);
PlacementRect ScreenToWorkspace(const PlacementRect& rect,
                                const std::vector<MonitorAreas>& monitors);

}  // namespace sorbane
