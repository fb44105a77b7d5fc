#pragma once

#include <QTableWidget>

namespace sorbane {

// The table of draws by number of good numbers: a table widget that fills
// its grid lines itself. The view strokes each of them at some sixty
// instructions a pixel, and a run repaints a dozen at every frame; here the
// same pixels are filled with the style's grid colour. A right-to-left
// table is left to the view.
class OutcomeTable : public QTableWidget {
 public:
  OutcomeTable(int rows, int columns, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FillGrid(const QRegion& region);
  // Hands the lines to the view, right to left, or takes them from it.
  void ShareGrid();
};

}  // namespace sorbane
