#include "images.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

namespace sorbane {

namespace {

// The picture at size x size pixels of the layout, drawn with as many device
// pixels as the sharpest screen has, so that it stays sharp at any scale.
QPixmap Render(const QString& resource, int size, qreal device_ratio = 1) {
  QSvgRenderer renderer(resource);
  const int pixels = qCeil(size * device_ratio);
  QPixmap pixmap(pixels, pixels);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    renderer.render(&painter);
  }
  pixmap.setDevicePixelRatio(device_ratio);
  return pixmap;
}

constexpr int kPictureSize = 32;
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128};

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : kIconSizes)
    icon.addPixmap(Render(QStringLiteral(":/butterfly.svg"), size));
  return icon;
}

QPixmap GagnePicture() {
  return Render(QStringLiteral(":/gagne.svg"), kPictureSize, qGuiApp->devicePixelRatio());
}

QPixmap PerduPicture() {
  return Render(QStringLiteral(":/perdu.svg"), kPictureSize, qGuiApp->devicePixelRatio());
}

}  // namespace sorbane
