/*
 * Reads and moves a top-level window's outer frame on X11 by asking the server directly through
 * xcb, and uses Qt's own values when there is no X11 connection. The margins come from
 * _NET_FRAME_EXTENTS when the window manager advertises it. The outer rectangle adds those margins
 * to the client's place in root coordinates. Server values are in device pixels and are converted
 * at the window's pixel ratio.
 */
#include "x11_frame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace sorbane {

namespace {

struct FreeReply {
  // xcb replies are allocated with malloc and must be released with free; this deleter lets
  // unique_ptr do that.
  void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  // Only-if-exists is set, so an atom the server has never interned comes back as none instead of
  // being created.
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property, empty when it is missing.
std::vector<std::uint32_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                    xcb_atom_t type) {
  if (property == XCB_ATOM_NONE)
    return {};
  const Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
  if (!reply || reply->format != 32)
    return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window) {
  const Reply<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  return geometry ? geometry->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Whether a running window manager tells the frames it adds (EWMH): the one
// named on the root window, which lists _NET_FRAME_EXTENTS as supported.
bool WindowManagerReportsFrames(xcb_connection_t* c, xcb_window_t root, xcb_atom_t extents) {
  // The check property must exist on the root before _NET_SUPPORTED is trusted.
  if (Property(c, root, Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty())
    return false;
  const std::vector<std::uint32_t> supported =
      Property(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  return std::find(supported.begin(), supported.end(), extents) != supported.end();
}

// The server counts device pixels; Qt, and every rectangle of the program,
// counts logical ones, which differ under a scale factor (QT_SCALE_FACTOR).
int ToLogical(qreal device, qreal ratio) {
  // Example at ratio 1.5: device 61 gives 40.67, rounded to 41; logical 41 gives 61.5, rounded to
  // 62.
  return qRound(device / ratio);
}

std::uint32_t ToDevice(int logical, qreal ratio) {
  return static_cast<std::uint32_t>(qRound(logical * ratio));
}

}  // namespace

std::optional<QMargins> KnownFrameMargins(QWindow& window) {
  xcb_connection_t* c = Connection();
  if (c == nullptr)
    return window.frameMargins();
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t extents_atom = Atom(c, "_NET_FRAME_EXTENTS");
  // Without a manager that reports frames, Qt's margins stand; with one, a missing or incomplete
  // property gives nullopt, so callers can tell the margins are unknown.
  if (!WindowManagerReportsFrames(c, RootOf(c, id), extents_atom))
    return window.frameMargins();
  // Left, right, top, bottom.
  const std::vector<std::uint32_t> extents = Property(c, id, extents_atom, XCB_ATOM_CARDINAL);
  if (extents.size() != 4)
    return std::nullopt;
  const qreal ratio = window.devicePixelRatio();
  // The property holds left, right, top, bottom, while QMargins takes left, top, right, bottom,
  // hence indices 0, 2, 1, 3; at ratio 2, {4, 4, 60, 4} gives 2, 30, 2, 2.
  return QMargins(ToLogical(extents[0], ratio), ToLogical(extents[2], ratio),
                  ToLogical(extents[1], ratio), ToLogical(extents[3], ratio));
}

std::optional<QRect> ReadOuterRect(QWindow& window) {
  const std::optional<QMargins> frame = KnownFrameMargins(window);
  if (!frame)
    return std::nullopt;
  xcb_connection_t* c = Connection();
  if (c == nullptr)
    return window.geometry().marginsAdded(*frame);
  // The client as the server has it; Qt's own copy may lag behind the
  // configure events still on their way.
  const auto id = static_cast<xcb_window_t>(window.winId());
  const Reply<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
  if (!geometry)
    return std::nullopt;
  // Translates the client's origin into root coordinates.
  const Reply<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
      c, xcb_translate_coordinates(c, id, geometry->root, 0, 0), nullptr));
  if (!place)
    return std::nullopt;
  const qreal ratio = window.devicePixelRatio();
  // Example at ratio 2 with margins 2, 30, 2, 2: a client at 200, 100 sized 800 × 600 becomes 100,
  // 50, 400 × 300, then 98, 20, 404 × 332.
  return QRect(ToLogical(place->dst_x, ratio), ToLogical(place->dst_y, ratio),
               ToLogical(geometry->width, ratio), ToLogical(geometry->height, ratio))
      .marginsAdded(*frame);
}

bool ShownNormal(QWindow& window) {
  xcb_connection_t* c = Connection();
  if (c == nullptr)
    return !(window.windowStates() &
             (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
  const auto id = static_cast<xcb_window_t>(window.winId());
  const std::vector<std::uint32_t> states =
      Property(c, id, Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM);
  // Maximised in either direction, hidden or fullscreen all count as not normal; the atoms are
  // looked up on each call.
  for (const char* name : {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
                           "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_FULLSCREEN"}) {
    if (std::find(states.begin(), states.end(), Atom(c, name)) != states.end())
      return false;
  }
  return true;
}

bool RequestOuterPlace(QWindow& window, const QPoint& corner, const QSize& client) {
  xcb_connection_t* c = Connection();
  if (c == nullptr)
    return false;
  // Qt's request as the frame's corner also sets the north-west gravity in
  // the size hints that the window manager reads.
  window.setFramePosition(corner);
  const qreal ratio = window.devicePixelRatio();
  // The position is the frame's corner and the size is the client's, both sent in device pixels.
  const std::uint32_t values[] = {ToDevice(corner.x(), ratio), ToDevice(corner.y(), ratio),
                                  ToDevice(client.width(), ratio),
                                  ToDevice(client.height(), ratio)};
  xcb_configure_window(c, static_cast<xcb_window_t>(window.winId()),
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                           XCB_CONFIG_WINDOW_HEIGHT,
                       values);
  // Flushed so that the request leaves xcb's buffer now.
  xcb_flush(c);
  return true;
}

}  // namespace sorbane
