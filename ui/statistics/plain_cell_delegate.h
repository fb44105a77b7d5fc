#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QStyledItemDelegate>

#include "width_bound.h"

namespace sorbane {

// Paints a cell of one line of text, neither selected nor focused, as the
// style would but without laying its text out in a document each time, and
// a count from the layout of the previous one: a run repaints the cells whose
// counts change at every frame. Any other cell goes to the style.
//
// Over a view whose background is a plain colour, a cell whose text changes
// keeps a picture of it, where a new text of the same layout changes only
// its digits, blended anew from the glyphs' coverages; the view copies the
// picture.
class PlainCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  // A cell's text as last painted, and how; and its picture once the text
  // has changed.
  struct Picture {
    QImage image;
    QString text;
    QSize size;
    QFont font;
    QRgb pen = 0;
    QRgb background = 0;
    int flags = 0;
    QRect text_rect;
    Qt::LayoutDirection direction = Qt::LeftToRight;
  };

  // Paints the text from the cell's picture, brought up to date; false when
  // the cell has none, the view's background is not a plain colour or the
  // painter's device is not one that the picture matches pixel for pixel.
  bool PaintPicture(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                    const QRect& text_rect, int flags, const QColor& pen,
                    const QString& text) const;

  mutable WidthBound width_bound_;
  // By row and column.
  mutable QHash<std::pair<int, int>, Picture> pictures_;
};

}  // namespace sorbane
