#pragma once

#include <QStyledItemDelegate>

#include "width_bound.h"

namespace sorbane {

// Paints a cell of one line of text, neither selected nor focused, as the
// style would but without laying its text out in a document each time, and
// a count from the layout of the previous one: a run repaints the cells whose
// counts change at every frame. Any other cell goes to the style.
class PlainCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  mutable WidthBound width_bound_;
};

}  // namespace sorbane
