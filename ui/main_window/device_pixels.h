#pragma once

#include <QMargins>
#include <QRect>

class QScreen;

namespace sorbane {

// Between Qt's logical pixels and the screen's device pixels, which differ
// under a scale factor (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS). Qt keeps
// each screen's top-left corner in device pixels and scales distances from
// it; these do the same, each point by the screen it lies on (else the
// nearest, else the primary one).
QRect ToDevicePixels(const QRect& logical);
QRect ToLogicalPixels(const QRect& device);

// A screen's geometry and available area in device pixels.
QRect DeviceGeometry(const QScreen& screen);
QRect DeviceAvailableGeometry(const QScreen& screen);

// A frame's thickness on the primary screen, in device pixels.
QMargins ToDevicePixels(const QMargins& logical);

}  // namespace sorbane
