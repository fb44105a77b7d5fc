/*
 * Finds the screen that a rectangle belongs to and moves or shrinks a rectangle onto the screens,
 * working on boxes with 64-bit edges. HomeScreen scores each screen that has an area by its
 * overlap with the rectangle and, while nothing overlaps, by squared gap. FitRectToScreens shrinks
 * and clamps toward that screen, and it uses the summed overlap with all areas to decide whether
 * to move the rectangle.
 */
#include "screen_fit.h"

#include <algorithm>
#include <cstdint>

namespace sorbane {

namespace {

struct Box {
  std::int64_t left, top, right, bottom;
  std::int64_t Width() const { return right - left; }
  std::int64_t Height() const { return bottom - top; }
  std::int64_t Area() const { return Width() * Height(); }
};

Box BoxOf(const WindowBounds& a) {
  // The far edges are summed in 64 bits, since a 32-bit position plus a size can pass the 32-bit
  // range.
  return {a.left, a.top, std::int64_t{a.left} + a.width, std::int64_t{a.top} + a.height};
}

std::int64_t OverlapArea(const Box& a, const Box& b) {
  const std::int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const std::int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  // Boxes that only touch or lie apart give 0, never a negative product.
  return w > 0 && h > 0 ? w * h : 0;
}

// Squared gap between two boxes, 0 when they overlap or touch; in floating
// point, since gaps between 32-bit coordinates have squares beyond 64 bits.
double SquaredGap(const Box& a, const Box& b) {
  const double dx =
      static_cast<double>(std::max<std::int64_t>({0, b.left - a.right, a.left - b.right}));
  const double dy =
      static_cast<double>(std::max<std::int64_t>({0, b.top - a.bottom, a.top - b.bottom}));
  return dx * dx + dy * dy;
}

}  // namespace

std::optional<std::size_t> HomeScreen(const PlacementRect& rect,
                                      const std::vector<WindowBounds>& screens) {
  const Box r{rect.left, rect.top, rect.right, rect.bottom};
  std::optional<std::size_t> home;
  std::int64_t best_overlap = 0;
  // -1 marks that no gap has been measured yet, since a squared gap is never negative.
  double best_gap = -1;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    if (screens[i].width <= 0 || screens[i].height <= 0)
      continue;
    const Box screen = BoxOf(screens[i]);
    const std::int64_t overlap = OverlapArea(r, screen);
    if (overlap > best_overlap) {
      home = i;
      best_overlap = overlap;
    } else if (best_overlap == 0 && overlap == 0) {
      const double gap = SquaredGap(r, screen);
      if (best_gap < 0 || gap < best_gap) {
        home = i;
        best_gap = gap;
      }
    }
  }
  return home;
}

PlacementRect FitRectToScreens(const PlacementRect& rect, const std::vector<WindowBounds>& areas) {
  Box r{rect.left, rect.top, rect.right, rect.bottom};
  const std::optional<std::size_t> home = HomeScreen(rect, areas);
  if (!home || r.Width() <= 0 || r.Height() <= 0)
    return rect;
  const Box screen = BoxOf(areas[*home]);

  bool changed = false;
  if (r.Width() > screen.Width()) {
    r.left = screen.left;
    r.right = screen.right;
    changed = true;
  }
  if (r.Height() > screen.Height()) {
    r.top = screen.top;
    r.bottom = screen.bottom;
    changed = true;
  }

  // No larger than its screen by now, the rectangle's area fits in 64 bits.
  std::int64_t on_screens = 0;
  for (const WindowBounds& a : areas)
    on_screens += OverlapArea(r, BoxOf(a));  // none for an area without width or height
  // Exactly half on the screens is enough to stay. For example, on a screen spanning x 0..1920, a
  // rectangle from 1800 to 2600 has 120 of its 800 columns on it, so it moves to 1120..1920.
  if (2 * on_screens < r.Area()) {
    const std::int64_t width = r.Width(), height = r.Height();
    // The shrinking above leaves the width no larger than the screen's, so the clamp's lower bound
    // never exceeds its upper bound.
    r.left = std::clamp(r.left, screen.left, screen.right - width);
    r.top = std::clamp(r.top, screen.top, screen.bottom - height);
    r.right = r.left + width;
    r.bottom = r.top + height;
    changed = true;
  }
  // Returning the input itself avoids rebuilding it from the boxes when nothing moved.
  if (!changed)
    return rect;
  return {static_cast<std::int32_t>(r.left), static_cast<std::int32_t>(r.top),
          static_cast<std::int32_t>(r.right), static_cast<std::int32_t>(r.bottom)};
}

}  // namespace sorbane
