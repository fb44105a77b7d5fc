#pragma once

#include "message_layout.h"
#include "placement_window.h"

namespace sorbane {

struct BoxCorner {
  int left = 0;
  int top = 0;
};

// The message box's outer corner before it is kept on the screen: centred on
// the screen, then each of x and y that is 0 or more replaces the centred
// value on its axis. On an axis where its text was cut to the work area, the
// box starts where the work area does, so that all of it shows.
BoxCorner MessageBoxCorner(BoxSize outer, const WindowBounds& screen, const WindowBounds& work_area,
                           int x, int y, const MessageLayout& layout);

// Where a box (a dialog) with the outer rectangle `box` is to stand: moved
// only as far as needed to lie wholly within `work_area`, the work area of
// its owner's monitor. A box larger than the work area keeps its top-left
// corner in it.
BoxCorner KeepOnScreen(const WindowBounds& box, const WindowBounds& work_area);

}  // namespace sorbane
