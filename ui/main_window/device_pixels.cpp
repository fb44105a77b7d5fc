/*
 * Converts rectangles and margins between Qt's logical pixels and device pixels. ScreenFor picks
 * the screen that holds a point or lies nearest to it, by SquaredDistance, and ScaledAbout scales
 * a rectangle's offset from that screen's top-left corner, and its size, by the screen's ratio.
 * Going to device pixels looks the screen up by its logical geometry; going back looks it up by
 * DeviceGeometry, so each direction searches in the units its input is in. Margins take the
 * primary screen's ratio alone.
 */
#include "device_pixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>
#include <algorithm>
#include <limits>

namespace sorbane {

namespace {

// A rectangle scaled by `ratio` about the screen's top-left corner, which
// stands at the same place in both units.
QRect ScaledAbout(const QScreen& screen, const QRect& rect, qreal ratio) {
  const QPoint origin = screen.geometry().topLeft();
  // Example: origin (1920,0), rect at (2020,100) sized 200x100, ratio 2: offset (100,100) becomes
  // (200,200), giving (2120,200) sized 400x200.
  const QPointF offset = QPointF(rect.topLeft() - origin) * ratio;
  return {origin + offset.toPoint(), (QSizeF(rect.size()) * ratio).toSize()};
}

double SquaredDistance(const QRect& area, const QPoint& p) {
  // Zero when p is inside, since right() and bottom() are inclusive; for area (0,0)-(99,99) and p
  // (105,50), dx is 6, dy 0, result 36.
  const double dx = std::max({0, area.left() - p.x(), p.x() - area.right()});
  const double dy = std::max({0, area.top() - p.y(), p.y() - area.bottom()});
  return dx * dx + dy * dy;
}

// The screen whose area (as given by `area_of`) holds `p` or lies nearest.
template <typename AreaOf>
const QScreen* ScreenFor(const QPoint& p, AreaOf area_of) {
  // With an empty screen list the primary screen comes back, possibly null; the strict less-than
  // keeps the first of equally near screens.
  const QScreen* best = QGuiApplication::primaryScreen();
  double best_distance = std::numeric_limits<double>::infinity();
  for (const QScreen* screen : QGuiApplication::screens()) {
    const double distance = SquaredDistance(area_of(*screen), p);
    if (distance < best_distance) {
      best = screen;
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace

QRect DeviceGeometry(const QScreen& screen) {
  return ScaledAbout(screen, screen.geometry(), screen.devicePixelRatio());
}

QRect DeviceAvailableGeometry(const QScreen& screen) {
  return ScaledAbout(screen, screen.availableGeometry(), screen.devicePixelRatio());
}

QRect ToDevicePixels(const QRect& logical) {
  const QScreen* screen =
      ScreenFor(logical.center(), [](const QScreen& s) { return s.geometry(); });
  return screen != nullptr ? ScaledAbout(*screen, logical, screen->devicePixelRatio()) : logical;
}

QRect ToLogicalPixels(const QRect& device) {
  const QScreen* screen = ScreenFor(device.center(), DeviceGeometry);
  // 1 / ratio undoes ScaledAbout because the origin stands at the same place in both units.
  return screen != nullptr ? ScaledAbout(*screen, device, 1 / screen->devicePixelRatio()) : device;
}

QMargins ToDevicePixels(const QMargins& logical) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Ratio 1 when there is no primary screen; a 1-pixel margin at ratio 1.5 rounds to 2.
  const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1;
  return {qRound(logical.left() * ratio), qRound(logical.top() * ratio),
          qRound(logical.right() * ratio), qRound(logical.bottom() * ratio)};
}

}  // namespace sorbane
