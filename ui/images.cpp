/*
 * Rasterises the program's SVG resources into square, transparent pixmaps: the program icon at six
 * sizes, and the two 32-pixel pictures gagne and perdu.
 */
#include "images.h"

#include <QPainter>
#include <QSvgRenderer>

namespace sorbane {

namespace {

QPixmap Render(const QString& resource, int size) {
  QSvgRenderer renderer(resource);
  QPixmap pixmap(size, size);
  // A new QPixmap's contents are undefined, hence the transparent fill; the renderer scales the
  // SVG to the whole pixmap.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

constexpr int kPictureSize = 32;
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128};

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  // Each size is rendered on its own, so QIcon can choose a sharp pixmap rather than scale one.
  for (int size : kIconSizes)
    icon.addPixmap(Render(QStringLiteral(":/butterfly.svg"), size));
  return icon;
}

QPixmap GagnePicture() {
  return Render(QStringLiteral(":/gagne.svg"), kPictureSize);
}

QPixmap PerduPicture() {
  return Render(QStringLiteral(":/perdu.svg"), kPictureSize);
}

}  // namespace sorbane
