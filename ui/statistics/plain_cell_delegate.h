#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

namespace sorbane {

// Paints a cell of one line of text, neither selected nor focused, as the
// style would but without laying its text out in a document each time: a
// run repaints the cells whose counts change at every frame. Any other cell
// goes to the style.
class PlainCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  // Whether the text fits the width on one line: first by a bound from each
  // character's advance, kept from cell to cell, which spares shaping the
  // text twice; by measuring it when the bound leaves a doubt.
  bool Fits(const QString& text, const QStyleOptionViewItem& option, int width) const;

  mutable QFont advances_font_;
  mutable QHash<QChar, int> advances_;
};

}  // namespace sorbane
