#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "placement_window.h"

namespace sorbane {

// The screen that a rectangle belongs to, as Windows picks a monitor for a
// rectangle (MonitorFromRect, nearest): the one it overlaps most or,
// overlapping none, the nearest one; the first wins a tie. Screens without
// area are passed over; none is found when no screen has an area.
std::optional<std::size_t> HomeScreen(const PlacementRect& rect,
                                      const std::vector<WindowBounds>& screens);

// Brings a stored normal rectangle onto the screens, as the window system's
// own placement call does with a placement that no longer suits the desktop
// (a monitor since unplugged, a smaller screen, another display scale, or a
// file edited by hand):
// - The rectangle belongs to its HomeScreen.
// - A rectangle wider or taller than that screen's available area is reduced
//   to it on that axis, and takes the area's position on that axis.
// - A rectangle of which less than half lies on the screens is moved, keeping
//   its size, just far enough to lie wholly on its screen.
// - Any other rectangle, and every rectangle when no screen is known or when
//   the rectangle is empty, comes back exactly as it was.
// `areas` are the available areas (the screen less its panels) of every
// screen, in screen pixels. The arithmetic is done on 64 bits, so that no
// stored value, however extreme, overflows.
PlacementRect FitRectToScreens(const PlacementRect& rect, const std::vector<WindowBounds>& areas);

}  // namespace sorbane
