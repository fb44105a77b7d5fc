#include "box_placement.h"

#include <algorithm>
#include <cstdint>

namespace sorbane {

BoxCorner MessageBoxCorner(BoxSize outer, const WindowBounds& screen, const WindowBounds& work_area,
                           int x, int y, const MessageLayout& layout) {
  BoxCorner corner{screen.left + (screen.width - outer.width) / 2,
                   screen.top + (screen.height - outer.height) / 2};
  if (x >= 0)
    corner.left = x;
  if (y >= 0)
    corner.top = y;
  if (layout.cut_width)
    corner.left = work_area.left;
  if (layout.cut_height)
    corner.top = work_area.top;
  return corner;
}

BoxCorner KeepOnScreen(const WindowBounds& box, const WindowBounds& work_area) {
  // On 64 bits, so that no corner however far off overflows. The far edge
  // first, so that the near one wins when the box is too large.
  const auto onto = [](std::int64_t start, std::int64_t size, std::int64_t low,
                       std::int64_t length) {
    return static_cast<int>(std::max(low, std::min(start, low + length - size)));
  };
  return {onto(box.left, box.width, work_area.left, work_area.width),
          onto(box.top, box.height, work_area.top, work_area.height)};
}

}  // namespace sorbane
