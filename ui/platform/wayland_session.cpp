#include "wayland_session.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace sorbane {

namespace {

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";

bool platform_chosen_here = false;

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Whether the root window's property holds any value, or the value `wanted`.
bool RootPropertyHolds(xcb_connection_t* c, const char* property, xcb_atom_t type,
                       xcb_atom_t wanted = XCB_ATOM_NONE) {
  const xcb_atom_t atom = Atom(c, property);
  if (atom == XCB_ATOM_NONE)
    return false;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom, type, 0, 4096), nullptr));
  if (!reply || reply->format != 32)
    return false;
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  if (wanted == XCB_ATOM_NONE)
    return count > 0;
  return std::find(values, values + count, wanted) != values + count;
}

// A window manager runs on the X server but does not tell the frames it puts
// around windows (Weston's, for Xwayland): the program cannot tell where its
// frame stands, and such a manager places windows by itself.
bool FramesUntold() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
  if (c == nullptr || !RootPropertyHolds(c, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW))
    return false;
  return !RootPropertyHolds(c, "_NET_SUPPORTED", XCB_ATOM_ATOM, Atom(c, "_NET_FRAME_EXTENTS"));
}

}  // namespace

void PreferX11WhereReachable() {
  if (!qEnvironmentVariableIsEmpty(kPlatformVariable) || qEnvironmentVariableIsEmpty("DISPLAY"))
    return;
  // A DISPLAY naming a server that does not answer leaves Wayland to try.
  qputenv(kPlatformVariable, QByteArrayLiteral("xcb;wayland"));
  platform_chosen_here = true;
}

void ForgetPlatformChoice() {
  if (platform_chosen_here)
    qunsetenv(kPlatformVariable);
  platform_chosen_here = false;
}

bool WindowPositionsKnown() {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    return false;
  // Asked once: the window manager of a session does not change.
  static const bool frames_untold = FramesUntold();
  return !frames_untold;
}

}  // namespace sorbane
