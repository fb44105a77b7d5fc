#include "figure_list.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "digit_text.h"
#include "figure_value.h"

namespace sorbane {

namespace {

// The value's room when the list is asked what it would like.
constexpr int kPreferredValueWidth = 360;
constexpr int kMinimumValueWidth = 120;

// Whether the texts differ only in their digits, which all come from the
// same font: a character that the font lacks comes from another one, whose
// line may be higher.
bool SameButDigits(const QString& a, const QString& b) {
  const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
  auto i = a.begin(), j = b.begin();
  while (true) {
    while (i != a.end() && digit(*i))
      ++i;
    while (j != b.end() && digit(*j))
      ++j;
    if (i == a.end() || j == b.end())
      return i == a.end() && j == b.end();
    if (*i++ != *j++)
      return false;
  }
}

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
  bool grown = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row& row = rows_[i];
    const QString& text = rows[i].value;
    if (row.value->text() == text)
      continue;
    // Texts alike but for their digits take no more room than the last one
    // while they stay on one line, or keep its very layout.
    const bool same_room =
        DigitText::Shared().SameLayout(row.value->font(), row.value, row.value->text(), text) ||
        (SameButDigits(row.value->text(), text) && FitsOnOneLine(*row.value, text));
    row.value->setText(text);
    if (same_room)
      continue;
    // A row keeps the room it took: the rows, the chart and the table below
    // do not jump each time a sentence takes a line less, and again more.
    // Measured as it is drawn, which keeps the layout for the drawing.
    const std::optional<qreal> laid = DigitText::Shared().Height(
        row.value->font(), row.value, value_width_, row.value->TextFlags(), text);
    const int needed =
        laid ? static_cast<int>(std::ceil(*laid)) : row.value->heightForWidth(value_width_);
    if (needed > row.height) {
      row.height = Room(row, needed);
      grown = true;
    }
  }
  if (grown) {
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
  return Room(row, row.value->heightForWidth(value_width));
}

// A value of several lines, a sentence, gets a line to spare: another
// wording of it may take one more, which then moves nothing below.
int FigureList::Room(const Row& row, int needed) const {
  const int one_line = row.caption->sizeHint().height();
  if (needed <= one_line)
    return one_line;
  return needed + static_cast<int>(std::ceil(QFontMetricsF(row.value->font()).height()));
}

// A bound on the text's width instead of a line breaking; the margin leaves
// the cases that rounding could decide to the label.
bool FigureList::FitsOnOneLine(const QLabel& value, const QString& text) {
  return !text.contains(QLatin1Char('\n')) &&
         width_bound_.Fits(value.font(), text, value_width_ - 2);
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

// A line a row: the layout gives the list the height its rows take at the
// width it has, and the window's least height does not follow the texts.
QSize FigureList::minimumSizeHint() const {
  const int width = CaptionWidth() + HorizontalSpacing(*this) + kMinimumValueWidth;
  int height = VerticalSpacing(*this) * std::max(0, static_cast<int>(rows_.size()) - 1);
  for (const Row& row : rows_)
    height += row.caption->sizeHint().height();
  return {width, height};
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
