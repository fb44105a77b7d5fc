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

// Whether the window manager shows the window in the normal state, neither
// maximised nor hidden, as the server holds it now (_NET_WM_STATE); off X11,
// Qt's own state.
bool ShownNormal(QWindow& window);

// Asks the window manager for the frame's corner at `corner` and the client
// at `client` size in one request, north-west gravity, so that the frame's
// corner stays put however thick the frame is. False off X11, where nothing
// is asked.
bool RequestOuterPlace(QWindow& window, const QPoint& corner, const QSize& client);

}  // namespace sorbane
