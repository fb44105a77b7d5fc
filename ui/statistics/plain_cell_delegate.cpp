/*
 * Paints a cell itself when it holds one line of string text and has no selection, focus,
 * alternate colouring, background, icon or check state, as long as width_bound_ says the text
 * fits; any other cell goes to QStyledItemDelegate. Drawing goes through the shared DigitText.
 * PaintPicture, tried first, keeps an image of each row and column's cell over the viewport's
 * solid background. Once a cell's text changes, that image is retouched with DigitText::Retouch or
 * repainted whole, and then drawn at the cell's corner. Every call stores the settings it painted
 * with, so the next call can compare against them.
 */
#include "plain_cell_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

#include "digit_text.h"

namespace sorbane {

void PlainCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const QVariant display = index.data(Qt::DisplayRole);
  // A cell is plain only when nothing but its text needs the style; a non-string display value,
  // such as a number, is left to the style.
  const bool plain =
      !(option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) &&
      !(option.features & QStyleOptionViewItem::Alternate) &&
      display.userType() == QMetaType::QString && !index.data(Qt::BackgroundRole).isValid() &&
      !index.data(Qt::DecorationRole).isValid() && !index.data(Qt::CheckStateRole).isValid();
  const QString text = display.toString();
  const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
  // The style's margin on each side of an item's text.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
  // The text rectangle loses the margin on the left and right only.
  const QRect rect = option.rect.adjusted(margin, 0, -margin, 0);
  // Multi-line text, or text that may not fit the width, goes to the style.
  if (!plain || text.contains(QLatin1Char('\n')) ||
      !width_bound_.Fits(option.font, text, rect.width())) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // Disabled takes precedence over inactive, which takes precedence over normal.
  const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled)  ? QPalette::Disabled
                                     : !(option.state & QStyle::State_Active) ? QPalette::Inactive
                                                                              : QPalette::Normal;
  const QVariant alignment = index.data(Qt::TextAlignmentRole);
  // The item's own alignment role overrides the option's alignment.
  const int flags = alignment.isValid() ? alignment.toInt() : int(option.displayAlignment);
  const QColor pen = option.palette.color(group, QPalette::Text);
  if (PaintPicture(painter, option, index, rect, flags, pen, text))
    return;
  painter->save();
  painter->setFont(option.font);
  painter->setPen(pen);
  DigitText::Shared().Draw(*painter, rect, flags, text);
  painter->restore();
}

bool PlainCellDelegate::PaintPicture(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index, const QRect& text_rect, int flags,
                                     const QColor& pen, const QString& text) const {
  // The picture stands for what the view paints there: its background, which
  // fills the cell, and the text, drawn at whole pixels of the device. A
  // cell whose text has not changed has none, and is drawn as it is.
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  // The picture's pixels match the screen one for one only when painting straight onto the
  // viewport at ratio 1, with no transform, full opacity and source-over; an auto-filled viewport
  // means the area under the cell is the background colour.
  if (!view || !view->viewport()->autoFillBackground() || painter->device() != view->viewport() ||
      painter->device()->devicePixelRatio() != 1 ||
      painter->transform().type() != QTransform::TxNone || painter->opacity() != 1 ||
      painter->compositionMode() != QPainter::CompositionMode_SourceOver)
    return false;
  const QBrush background = view->viewport()->palette().brush(view->viewport()->backgroundRole());
  // Colours that their 8-bit values say exactly, as the picture keeps them.
  if (background.style() != Qt::SolidPattern || background.color().alpha() != 255 ||
      pen != QColor::fromRgba(pen.rgba()))
    return false;

  // A new cell gets an empty Picture whose empty size fails same_setting, so its first paint only
  // records the settings and returns false.
  Picture& picture = pictures_[{index.row(), index.column()}];
  const QRect in_picture = text_rect.translated(-option.rect.topLeft());
  const Qt::LayoutDirection direction = painter->layoutDirection();
  const bool same_setting =
      picture.size == option.rect.size() && picture.font == option.font &&
      picture.pen == pen.rgba() && picture.background == background.color().rgba() &&
      picture.flags == flags && picture.text_rect == in_picture && picture.direction == direction;
  // Any changed setting drops the picture, and the cell is drawn directly until its text changes
  // again.
  if (!same_setting) {
    picture.image = QImage();
  } else if (picture.text != text &&
             (picture.image.isNull() ||
              !DigitText::Shared().Retouch(picture.image, option.font, pen.rgba(),
                                           background.color().rgba(), direction, in_picture, flags,
                                           picture.text, text))) {
    // A text that changes is kept in a picture from then on.
    if (picture.image.isNull())
      picture.image = QImage(option.rect.size(), DigitText::PictureFormat());
    // Retouch failed, or no picture exists yet: the whole cell is filled with the background and
    // the text is drawn again.
    picture.image.fill(background.color());
    QPainter painting(&picture.image);
    painting.setLayoutDirection(direction);
    painting.setFont(option.font);
    painting.setPen(pen);
    DigitText::Shared().Draw(painting, in_picture, flags, text);
  }
  // Recorded on every call, including one that drew nothing, so that the next call compares
  // against what is on screen.
  picture.text = text;
  picture.size = option.rect.size();
  picture.font = option.font;
  picture.pen = pen.rgba();
  picture.background = background.color().rgba();
  picture.flags = flags;
  picture.text_rect = in_picture;
  picture.direction = direction;
  // With no picture, the caller draws the text directly.
  if (picture.image.isNull())
    return false;
  painter->drawImage(option.rect.topLeft(), picture.image);
  return true;
}

}  // namespace sorbane
