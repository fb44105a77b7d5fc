#pragma once

#include <QMargins>
#include <QRect>
#include <optional>

class QWindow;

namespace sorbane {

// The frame that the window manager put around a top-level window, as the X
// server holds it now (_NET_FRAME_EXTENTS). Nothing while a window manager
// that reports frames runs and has not framed the window yet: until then the
// window system cannot tell where the outer rectangle is. Without such a
// window manager, or off X11, the frame as Qt knows it.
std::optional<QMargins> KnownFrameMargins(QWindow& window);

// The outer rectangle of a top-level window read back from the window system:
// the client's place and size on the screen grown by its known frame; nothing
// while the frame is unknown.
std::optional<QRect> ReadOuterRect(QWindow& window);

}  // namespace sorbane
