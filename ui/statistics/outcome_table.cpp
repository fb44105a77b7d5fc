/*
 * A QTableWidget that, in a left-to-right layout, gives the view a NoPen grid style and fills the
 * same one-pixel grid lines itself after the base paint, only within the repainted region. Right
 * to left, the grid style is solid and the view draws the lines itself. ShareGrid sets the style
 * at construction and again on every layout direction change.
 */
#include "outcome_table.h"

#include <QEvent>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace sorbane {

OutcomeTable::OutcomeTable(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent) {
  ShareGrid();
}

void OutcomeTable::ShareGrid() {
  setGridStyle(isRightToLeft() ? Qt::SolidLine : Qt::NoPen);
}

void OutcomeTable::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  if (event->type() == QEvent::LayoutDirectionChange)
    ShareGrid();
}

void OutcomeTable::paintEvent(QPaintEvent* event) {
  QTableWidget::paintEvent(event);
  // Only when the view itself draws no lines: right to left, or with any grid style other than
  // NoPen, nothing is filled, so no line is drawn twice.
  if (showGrid() && gridStyle() == Qt::NoPen)
    FillGrid(event->region());
}

// The lines that the view would stroke for each rectangle of the region: at
// the bottom of each row and the right of each column that it meets, across
// the rectangle, up to the end of the cells.
void OutcomeTable::FillGrid(const QRegion& region) {
  const QHeaderView* across = horizontalHeader();
  const QHeaderView* down = verticalHeader();
  if (across->count() == 0 || down->count() == 0 || !itemDelegate())
    return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  // The colour is the style's grid line colour, asked with the view's item option.
  const QColor colour = QColor::fromRgba(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
  // Last viewport pixel covered by cells: a header 300 long scrolled by 40 gives 259, so lines
  // never run past the cells.
  const int cells_right = across->length() - across->offset() - 1;
  const int cells_bottom = down->length() - down->offset() - 1;
  QPainter painter(viewport());
  for (QRect area : region) {
    area.setRight(std::min(area.right(), cells_right));
    area.setBottom(std::min(area.bottom(), cells_bottom));
    if (!area.isValid())
      continue;
    // visualIndexAt returns -1 outside the sections: left and right widen to the first or last
    // column and bottom to the last row, while a top with no row leaves nothing to draw.
    int left = across->visualIndexAt(area.left());
    int right = across->visualIndexAt(area.right());
    const int top = down->visualIndexAt(area.top());
    int bottom = down->visualIndexAt(area.bottom());
    if (left == -1)
      left = 0;
    if (right == -1)
      right = across->count() - 1;
    if (bottom == -1)
      bottom = down->count() - 1;
    if (top == -1 || top > bottom)
      continue;
    // Each visible row's line is its last pixel row, spanning only the area's width.
    for (int visual = top; visual <= bottom; ++visual) {
      const int row = down->logicalIndex(visual);
      if (!down->isSectionHidden(row))
        painter.fillRect(
            QRect(area.left(), rowViewportPosition(row) + rowHeight(row) - 1, area.width(), 1),
            colour);
    }
    // Likewise each visible column's line is its last pixel column, spanning only the area's
    // height.
    for (int visual = left; visual <= right; ++visual) {
      const int column = across->logicalIndex(visual);
      if (!across->isSectionHidden(column))
        painter.fillRect(QRect(columnViewportPosition(column) + columnWidth(column) - 1, area.top(),
                               1, area.height()),
                         colour);
    }
  }
}

}  // namespace sorbane
