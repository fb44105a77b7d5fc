/*
 * Paints a word-wrapped, focusable label, either by copying a kept image of itself or as an
 * ordinary label over a background it paints itself. paintEvent sizes the image to the widget's
 * device pixels. UpdatePicture then brings the image up to the current text in one of three ways:
 * retouching the digits in place, redrawing only the area DigitText reports as changed, or
 * redrawing the whole image. A change, resize or move marks the image stale, so the next painting
 * draws it whole. Focus switches text selection on and off, which in turn decides whether Plain()
 * lets the image be used.
 */
#include "figure_value.h"

#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

#include "digit_text.h"

namespace sorbane {

FigureValue::FigureValue(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFocusPolicy(Qt::StrongFocus);
  setTextInteractionFlags(Qt::NoTextInteraction);
  // It paints its background itself: the label's new text then costs a copy
  // of its picture, not the window's background and all its glyphs.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FigureValue::focusInEvent(QFocusEvent* event) {
  // Selection is on only while focused, and a selectable value is no longer Plain, so it paints as
  // a QLabel until it loses the focus.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  QLabel::focusInEvent(event);
}

void FigureValue::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  // The context menu's Copy still needs the selection.
  if (event->reason() != Qt::PopupFocusReason)
    setTextInteractionFlags(Qt::NoTextInteraction);
}

// Any of these states sends paintEvent to QLabel's own painting; the image is drawn only from
// contentsRect and TextFlags.
bool FigureValue::Plain() const {
  return textInteractionFlags() == Qt::NoTextInteraction && isEnabled() && frameWidth() == 0 &&
         margin() == 0 && indent() <= 0 && !text().isRightToLeft() && !hasSelectedText();
}

QBrush FigureValue::Background(const QWidget** filler_found) const {
  const QWidget* filler = this;
  // Climbs to the first window, the first widget that fills its own background, or the topmost
  // parent. For a label inside an unfilled child of a filled panel, that gives the panel's brush.
  while (!filler->isWindow() && !filler->autoFillBackground() && filler->parentWidget())
    filler = filler->parentWidget();
  if (filler_found)
    *filler_found = filler;
  return filler->palette().brush(filler->backgroundRole());
}

void FigureValue::PaintBackground(QPainter& painter, const QRegion& region) const {
  const QWidget* filler = nullptr;
  QBrush brush = Background(&filler);
  // A patterned brush lines up with the widget that fills it.
  brush.setTransform(
      QTransform::fromTranslate(-mapTo(filler, QPoint()).x(), -mapTo(filler, QPoint()).y()));
  for (const QRect& rect : region)
    painter.fillRect(rect, brush);
}

void FigureValue::UpdatePicture() {
  QRegion redraw;
  if (!picture_valid_) {
    redraw = rect();
  } else if (pictured_text_ != text()) {
    const QBrush background = Background();
    const QBrush pen = palette().brush(foregroundRole());
    // Retouching needs solid colours. When it succeeds the image already shows the new text, so
    // only pictured_text_ moves on and nothing is painted.
    if (background.style() == Qt::SolidPattern && pen.style() == Qt::SolidPattern &&
        DigitText::Shared().Retouch(picture_, font(), pen.color().rgba(), background.color().rgba(),
                                    layoutDirection(), contentsRect(), TextFlags(), pictured_text_,
                                    text())) {
      pictured_text_ = text();
      return;
    }
    // When DigitText reports no changed area, the whole rectangle is redrawn.
    redraw = DigitText::Shared()
                 .ChangedArea(font(), this, layoutDirection(), contentsRect(), TextFlags(),
                              pictured_text_, text())
                 .value_or(QRegion(rect()));
  }
  picture_valid_ = true;
  pictured_text_ = text();
  // An empty area means the new text draws as the old did; only the recorded text changes.
  if (redraw.isEmpty())
    return;
  QPainter painter(&picture_);
  // The clip keeps the text's drawing from touching pixels outside the area that was cleared.
  painter.setClipRegion(redraw);
  PaintBackground(painter, redraw);
  QStyleOption option;
  option.initFrom(this);
  painter.setFont(font());
  painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
  painter.setLayoutDirection(layoutDirection());
  DigitText::Shared().Draw(painter, contentsRect(), TextFlags(), text(), &redraw);
}

void FigureValue::paintEvent(QPaintEvent* event) {
  if (Plain()) {
    const qreal ratio = devicePixelRatioF();
    // For example, a 200 by 40 label at a ratio of 1.5 gets a 300 by 60 image.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (picture_.size() != pixels || picture_.devicePixelRatio() != ratio) {
      // An image, whose pixels a retouch can write.
      picture_ = QImage(pixels, DigitText::PictureFormat());
      picture_.setDevicePixelRatio(ratio);
      picture_valid_ = false;
    }
    // The picture draws its text at its own resolution, which must be the
    // label's for the same glyphs.
    if (picture_.logicalDpiX() == logicalDpiX() && picture_.logicalDpiY() == logicalDpiY()) {
      UpdatePicture();
      QPainter painter(this);
      // Each rectangle of the event is copied from the same rectangle of the image, scaled to its
      // device pixels.
      for (const QRect& rect : event->region())
        painter.drawImage(rect, picture_,
                          QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
      return;
    }
  }
  // The label paints directly here, so the image no longer matches what is shown. With the opaque
  // attribute nothing lies under it, so the background is painted before QLabel draws the text.
  picture_valid_ = false;
  {
    QPainter painter(this);
    PaintBackground(painter, event->region());
  }
  QLabel::paintEvent(event);
}

void FigureValue::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  picture_valid_ = false;  // a new font, palette, style or state
}

void FigureValue::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  // A new size also moves the contents rectangle and the wrapping.
  picture_valid_ = false;
}

void FigureValue::moveEvent(QMoveEvent* event) {
  QLabel::moveEvent(event);
  picture_valid_ = false;  // the background's pattern lies otherwise under it
}

// Right-to-left layout mirrors a left alignment to the right. FigureList measures with these same
// flags, so its measurements match the drawing.
int FigureValue::TextFlags() const {
  return int(QStyle::visualAlignment(layoutDirection(), alignment())) |
         (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight;
}

}  // namespace sorbane
