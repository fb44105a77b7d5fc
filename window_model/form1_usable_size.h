#pragma once

namespace sorbane {

struct ClientSize {
  int width = 0;
  int height = 0;
};

// The smallest client area that a stored size may give the main window: room
// for its largest control whole, beside both scroll bars. Below it some
// control can never be seen whole, however the window scrolls, and a window
// of a point or of a bare title bar is of no use at all. Scaled from 96 to
// pixels_per_inch; the scroll bars' thickness is the window system's.
ClientSize Form1SmallestClient(int pixels_per_inch, int scroll_bar_width, int scroll_bar_height);

}  // namespace sorbane
