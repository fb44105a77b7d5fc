#pragma once

#include <QMargins>
#include <QRect>
#include <optional>

class QWindow;

namespace sorbane {

// The frame that the window manager puts around a top-level window on X11,
// followed from the window manager's own notifications: the frame's extents
// (_NET_FRAME_EXTENTS) and the window's state (_NET_WM_STATE) are read once
// and then again only when a PropertyNotify says they changed, so that moving
// the window costs no request that waits for the server. The window manager
// is taken to report frames while the window that it names on the root window
// (_NET_SUPPORTING_WM_CHECK) exists and names itself, and lists
// _NET_FRAME_EXTENTS as supported; one that has ended reports nothing.

// What a follower of a window's frame is told, always from the event loop
// once the toolkit has taken in the notification that caused it.
class FrameListener {
 public:
  // The frame's extents changed, the window was mapped, or a window manager
  // came or went: the known frame may be another one now.
  virtual void FrameNews() = 0;
  // The window system answered the window's latest RequestOuterPlace, with
  // whatever it granted.
  virtual void PlaceAnswered() = 0;

 protected:
  ~FrameListener() = default;
};

// Tells `listener` of `window` from now on, until StopFollowingFrame; again
// after the window system window is made anew. Nothing off X11.
void FollowFrame(QWindow& window, FrameListener& listener);
void StopFollowingFrame(FrameListener& listener);

// The frame around the window as the window manager last reported it.
// Nothing while a window manager that reports frames runs and has not framed
// the window yet: until then the window system cannot tell where the outer
// rectangle is. Without such a window manager, or off X11, the frame as Qt
// knows it.
std::optional<QMargins> KnownFrameMargins(QWindow& window);

// The outer rectangle of a top-level window: the client's place and size as
// the toolkit last took them from the window system, grown by its known
// frame; nothing while the frame is unknown.
std::optional<QRect> ReadOuterRect(QWindow& window);

// Whether the window manager shows the window in the normal state, neither
// maximised nor hidden, as it last reported (_NET_WM_STATE); off X11, Qt's
// own state.
bool ShownNormal(QWindow& window);

// Whether a RequestOuterPlace of the window still awaits the window system's
// answer; meanwhile the toolkit's copy of the window's geometry may be the
// one asked for rather than one the window system gave. False off X11.
bool PlaceAwaited(QWindow& window);

// Asks the window manager for the frame's corner at `corner` and the client
// at `client` size in one request, north-west gravity, so that the frame's
// corner stays put however thick the frame is. The size sent is at least one
// pixel and at most what the server can hold. False off X11, where nothing is
// asked.
bool RequestOuterPlace(QWindow& window, const QPoint& corner, const QSize& client);

}  // namespace sorbane
