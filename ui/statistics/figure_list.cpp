#include "figure_list.h"

#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <algorithm>

#include "figure_value.h"

namespace sorbane {

namespace {

// The value's room when the list is asked what it would like.
constexpr int kPreferredValueWidth = 360;
constexpr int kMinimumValueWidth = 120;

int HorizontalSpacing(const QWidget& widget) {
  return std::max(0, widget.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
}

int VerticalSpacing(const QWidget& widget) {
  return std::max(0, widget.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
}

}  // namespace

FigureList::FigureList(QWidget* parent) : QWidget(parent) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

bool FigureList::SetRows(const std::vector<FigureRow>& rows) {
  const bool same_rows = std::equal(
      rows.begin(), rows.end(), rows_.begin(), rows_.end(), [](const FigureRow& a, const Row& b) {
        return a.caption == b.caption->text() && a.stressed == b.value->font().bold();
      });
  if (!same_rows) {
    MakeRows(rows);
    return true;
  }
  bool moved = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row& row = rows_[i];
    if (row.value->text() == rows[i].value)
      continue;
    row.value->setText(rows[i].value);
    const int height = RowHeight(row, value_width_);
    moved = moved || height != row.height;
    row.height = height;
  }
  if (moved) {
    Place();
    updateGeometry();
  }
  return false;
}

QLabel* FigureList::Value(const QString& caption) const {
  for (const Row& row : rows_)
    if (row.caption->text() == caption)
      return row.value;
  return nullptr;
}

std::vector<QLabel*> FigureList::Values() const {
  std::vector<QLabel*> values;
  for (const Row& row : rows_)
    values.push_back(row.value);
  return values;
}

void FigureList::MakeRows(const std::vector<FigureRow>& rows) {
  for (Row& row : rows_) {
    delete row.caption;
    delete row.value;
  }
  rows_.clear();
  for (const FigureRow& figure : rows) {
    auto* value = new FigureValue(this);
    if (figure.stressed) {
      QFont bold = value->font();
      bold.setBold(true);
      value->setFont(bold);
    }
    value->setText(figure.value);
    auto* caption = new QLabel(figure.caption, this);
    caption->setBuddy(value);
    caption->show();
    value->show();
    rows_.push_back({caption, value});
  }
  Arrange();
  updateGeometry();
}

int FigureList::CaptionWidth() const {
  int width = 0;
  for (const Row& row : rows_)
    width = std::max(width, row.caption->sizeHint().width());
  return width;
}

int FigureList::ValueWidth(int width) const {
  return std::max(1, width - CaptionWidth() - HorizontalSpacing(*this));
}

int FigureList::RowHeight(const Row& row, int value_width) const {
  return std::max(row.caption->sizeHint().height(), row.value->heightForWidth(value_width));
}

void FigureList::Arrange() {
  value_width_ = ValueWidth(width());
  for (Row& row : rows_)
    row.height = RowHeight(row, value_width_);
  Place();
}

void FigureList::Place() {
  const int left = CaptionWidth() + HorizontalSpacing(*this);
  int y = 0;
  for (const Row& row : rows_) {
    row.caption->setGeometry(0, y, left, row.caption->sizeHint().height());
    row.value->setGeometry(left, y, value_width_, row.height);
    y += row.height + VerticalSpacing(*this);
  }
}

int FigureList::heightForWidth(int width) const {
  if (rows_.empty())
    return 0;
  const int value_width = ValueWidth(width);
  int height = VerticalSpacing(*this) * static_cast<int>(rows_.size() - 1);
  for (const Row& row : rows_)
    height += value_width == value_width_ ? row.height : RowHeight(row, value_width);
  return height;
}

QSize FigureList::sizeHint() const {
  const int width = CaptionWidth() + HorizontalSpacing(*this) + kPreferredValueWidth;
  return {width, heightForWidth(width)};
}

QSize FigureList::minimumSizeHint() const {
  const int width = CaptionWidth() + HorizontalSpacing(*this) + kMinimumValueWidth;
  return {width, heightForWidth(width)};
}

void FigureList::resizeEvent(QResizeEvent*) {
  Arrange();
}

void FigureList::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    Arrange();
    updateGeometry();
  }
}

}  // namespace sorbane
