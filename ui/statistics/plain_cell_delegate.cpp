#include "plain_cell_delegate.h"

#include <QApplication>
#include <QPainter>

#include "digit_text.h"

namespace sorbane {

void PlainCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const QVariant display = index.data(Qt::DisplayRole);
  const bool plain =
      !(option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) &&
      !(option.features & QStyleOptionViewItem::Alternate) &&
      display.userType() == QMetaType::QString && !index.data(Qt::BackgroundRole).isValid() &&
      !index.data(Qt::DecorationRole).isValid() && !index.data(Qt::CheckStateRole).isValid();
  const QString text = display.toString();
  const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
  // The style's margin on each side of an item's text.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
  const QRect rect = option.rect.adjusted(margin, 0, -margin, 0);
  if (!plain || text.contains(QLatin1Char('\n')) ||
      !width_bound_.Fits(option.font, text, rect.width())) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled)  ? QPalette::Disabled
                                     : !(option.state & QStyle::State_Active) ? QPalette::Inactive
                                                                              : QPalette::Normal;
  const QVariant alignment = index.data(Qt::TextAlignmentRole);
  painter->save();
  painter->setFont(option.font);
  painter->setPen(option.palette.color(group, QPalette::Text));
  DigitText::Shared().Draw(
      *painter, rect, alignment.isValid() ? alignment.toInt() : int(option.displayAlignment), text);
  painter->restore();
}

}  // namespace sorbane
