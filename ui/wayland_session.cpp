#include "wayland_session.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

namespace sorbane {

namespace {

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";

bool platform_chosen_here = false;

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
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace sorbane
