/*
 * Converts a placement's normal rectangle between workspace and screen coordinates, using the
 * offset of the work area's corner from its monitor's corner. WorkAreaOffset picks the monitor
 * from the rectangle it is given. Shifted then adds or subtracts that offset, saturating at the
 * 32-bit limits.
 */
#include "workspace_rect.h"

#include <algorithm>
#include <cstdint>

namespace sorbane {

namespace {

// The monitor's far edges are computed in 64 bits. Rectangles that lie apart or only touch give 0.
std::int64_t Overlap(const PlacementRect& r, const WindowBounds& m) {
  const std::int64_t w = std::min<std::int64_t>(r.right, std::int64_t{m.left} + m.width) -
                         std::max<std::int64_t>(r.left, m.left);
  const std::int64_t h = std::min<std::int64_t>(r.bottom, std::int64_t{m.top} + m.height) -
                         std::max<std::int64_t>(r.top, m.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// How far the work area's corner lies from the monitor's, for the monitor
// that holds `rect`.
PlacementPoint WorkAreaOffset(const PlacementRect& rect,
                              const std::vector<MonitorAreas>& monitors) {
  const MonitorAreas* home = nullptr;
  std::int64_t best = 0;
  for (const MonitorAreas& m : monitors) {
    const std::int64_t overlap = Overlap(rect, m.monitor);
    // The strict > keeps the first of equally overlapping monitors. Zero overlap never selects a
    // monitor here.
    if (overlap > best) {
      home = &m;
      best = overlap;
    }
  }
  if (home == nullptr && !monitors.empty())
    home = &monitors.front();
  if (home == nullptr)
    return {};
  // For example, a 40-pixel taskbar at the top of a monitor at (0,0) puts the work area at (0,40).
  // The offset is then (0,40), and WorkspaceToScreen adds 40 to top and bottom.
  return {home->work.left - home->monitor.left, home->work.top - home->monitor.top};
}

PlacementRect Shifted(const PlacementRect& r, std::int64_t dx, std::int64_t dy) {
  // Saturated, so that no stored value, however extreme, wraps round.
  const auto add = [](std::int32_t v, std::int64_t d) {
    // The 64-bit sum is clamped to the 32-bit range before narrowing, so an edge near INT32_MAX
    // stops at INT32_MAX instead of wrapping.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v + d, INT32_MIN, INT32_MAX));
  };
  return {add(r.left, dx), add(r.top, dy), add(r.right, dx), add(r.bottom, dy)};
}

}  // namespace

PlacementRect WorkspaceToScreen(const PlacementRect& rect,
                                const std::vector<MonitorAreas>& monitors) {
  const PlacementPoint offset = WorkAreaOffset(rect, monitors);
  return Shifted(rect, offset.x, offset.y);
}

PlacementRect ScreenToWorkspace(const PlacementRect& rect,
                                const std::vector<MonitorAreas>& monitors) {
  const PlacementPoint offset = WorkAreaOffset(rect, monitors);
  // The offset is widened before it is negated, so the negation cannot overflow a 32-bit value.
  return Shifted(rect, -std::int64_t{offset.x}, -std::int64_t{offset.y});
}

}  // namespace sorbane
