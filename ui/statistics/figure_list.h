#pragma once

#include <QWidget>
#include <vector>

#include "statistics_content.h"
#include "width_bound.h"

class QLabel;

namespace sorbane {

class FigureValue;

// Rows of a caption and a value, laid out by hand: a value that changes is
// measured and repainted in place, and the window around is laid out again
// only when a row needs more room or rows come or go: the list has no
// layout, so that setting a value's text asks none for room. A row keeps
// the room it took until the list is measured anew, at another width or
// font, or with other rows. Values take
// the focus, for a screen reader, and are selectable while they have it.
class FigureList : public QWidget {
 public:
  explicit FigureList(QWidget* parent);

  // Shows these rows; what has not changed is left alone. True when the rows
  // were made anew (their captions changed), which puts their values last in
  // the focus chain.
  bool SetRows(const std::vector<FigureRow>& rows);

  // The value on the row with this caption; null for none.
  QLabel* Value(const QString& caption) const;
  std::vector<QLabel*> Values() const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Row {
    QLabel* caption;
    FigureValue* value;
    // At value_width_: the most that its values have needed since the rows
    // were last measured.
    int height = 0;
  };

  void MakeRows(const std::vector<FigureRow>& rows);
  int CaptionWidth() const;
  int ValueWidth(int width) const;
  // The room of a row at that width, or for a value of that height.
  int RowHeight(const Row& row, int value_width) const;
  int Room(const Row& row, int needed) const;
  // Whether the text fits on one line, which a bound on its width tells.
  bool FitsOnOneLine(const QLabel& value, const QString& text);
  // Measures every row at the current width and places them.
  void Arrange();
  void Place();

  std::vector<Row> rows_;
  WidthBound width_bound_;
  int value_width_ = -1;
};

}  // namespace sorbane
