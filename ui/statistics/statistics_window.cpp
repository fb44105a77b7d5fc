#include "statistics_window.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "figure_list.h"
#include "glyph_preload.h"
#include "outcome_chart.h"
#include "outcome_table.h"
#include "plain_cell_delegate.h"
#include "qt_text.h"
#include "statistics_content.h"
#include "statistics_text.h"
#include "statistics_texts.h"
#include "vector_state.h"

namespace sorbane {

namespace {

// Sets the text only when it changes: a run refreshes at every frame.
void SetText(QLabel* label, const QString& text) {
  if (label->text() != text)
    label->setText(text);
}

QTableWidgetItem* Cell(QTableWidget* table, int row, int column) {
  QTableWidgetItem* item = table->item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    item->setTextAlignment(column < 3 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table->setItem(row, column, item);
  }
  return item;
}

}  // namespace

TStatisticsForm::TStatisticsForm(const Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window), refresh_(game) {
  clock_.start();
  setObjectName(QStringLiteral("StatisticsForm"));
  setWindowTitle(QStringLiteral("Statistiques – Sorbane"));
  setAttribute(Qt::WA_DeleteOnClose);

  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(this);
  notice_->setWordWrap(true);
  notice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  notice_->setFocusPolicy(Qt::StrongFocus);
  layout->addWidget(notice_);

  figures_ = new FigureList(this);
  layout->addWidget(figures_);

  sentence_ = new QLabel(this);
  sentence_->setWordWrap(true);
  sentence_->setFocusPolicy(Qt::StrongFocus);
  QFont bold = sentence_->font();
  bold.setBold(true);
  sentence_->setFont(bold);
  QPalette red = sentence_->palette();
  red.setColor(QPalette::WindowText, QColor(160, 0, 0));
  sentence_->setPalette(red);
  layout->addWidget(sentence_);

  chart_ = new OutcomeChart(this);
  layout->addWidget(chart_, 1);

  table_ = new OutcomeTable(0, 6, this);
  table_->setAccessibleName(QStringLiteral("Tirages par nombre de bons numéros"));
  const std::array<QString, kOutcomeColumnCount> columns = OutcomeColumns();
  table_->setHorizontalHeaderLabels(QStringList(columns.begin(), columns.end()));
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setItemDelegate(new PlainCellDelegate(table_));
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->setMinimumHeight(160);
  layout->addWidget(table_, 2);

  resize(620, 640);
  PreloadFonts();
  Refresh();
}

QLabel* TStatisticsForm::Figure(const QString& caption) const {
  return figures_->Value(caption);
}

std::vector<QLabel*> TStatisticsForm::Figures() const {
  return figures_->Values();
}

// A refresh's time runs from the reading of the game: working out the
// figures and their texts is the window's work as much as showing them, and
// the share of a run that it may take counts both.
void TStatisticsForm::Refresh() {
  QElapsedTimer clock;
  clock.start();
  if (const std::optional<StatisticsContent> content = refresh_.AtEventEnd())
    Show(*content, clock);
}

void TStatisticsForm::FollowFrame() {
  QElapsedTimer clock;
  clock.start();
  if (const std::optional<StatisticsContent> content =
          refresh_.AtFrame(clock_.nsecsElapsed(), tally_.nanoseconds))
    Show(*content, clock);
}

void TStatisticsForm::Show(const StatisticsContent& content, const QElapsedTimer& clock) {
  if (content.notice.empty())
    ShowFigures(content);
  else
    ShowNotice(FromGame(content.notice));
  ++tally_.refreshes;
  tally_.nanoseconds += clock.nsecsElapsed();
}

void TStatisticsForm::ShowNotice(const QString& text) {
  SetText(notice_, text);
  notice_->show();
  figures_->hide();
  sentence_->hide();
  chart_->hide();
  table_->hide();
}

void TStatisticsForm::ShowFigures(const StatisticsContent& content) {
  notice_->hide();
  if (figures_->SetRows(FigureRows(content.figures)))
    OrderFocus();
  figures_->show();

  const QString sentence = FromGame(content.sentence);
  SetText(sentence_, sentence);
  sentence_->setVisible(!sentence.isEmpty());

  chart_->SetCounts(content.statistics.good_numbers);
  chart_->show();
  FillTable(content.lines);
  table_->show();
}

void TStatisticsForm::FillTable(const std::vector<OutcomeTexts>& lines) {
  const int count = static_cast<int>(lines.size());
  // New rows get every cell's item; then each cell has one.
  const bool new_rows = table_->rowCount() != count;
  if (new_rows) {
    table_->setRowCount(count);
    shown_lines_.clear();
  }
  shown_lines_.resize(lines.size());
  // The cells that change, repainted as one block: one rectangle to repaint,
  // not one per cell, each with its own grid lines. The texts are compared
  // as the game gives them, so that only a changed one is converted for its
  // cell.
  QAbstractItemModel* model = table_->model();
  const int columns = table_->columnCount();
  int top = count, bottom = -1, left = columns, right = -1;
  {
    const QSignalBlocker quiet(model);
    for (int row = 0; row < count; ++row) {
      for (int column = 0; column < columns; ++column) {
        std::string& shown = shown_lines_[row][column];
        if (!new_rows && shown == lines[row][column])
          continue;
        shown = lines[row][column];
        Cell(table_, row, column)->setText(FromGame(shown));
        top = std::min(top, row);
        bottom = std::max(bottom, row);
        left = std::min(left, column);
        right = std::max(right, column);
      }
    }
  }
  if (bottom < 0)
    return;
  // The cells that changed and no more: the view would repaint for a block
  // the column beside it as well, which touches its edge.
  table_->viewport()->update(table_->visualRect(model->index(top, left)) |
                             table_->visualRect(model->index(bottom, right)));
  // What the view tells a screen reader of the model's change.
  if (QAccessible::isActive()) {
    QAccessibleTableModelChangeEvent event(table_, QAccessibleTableModelChangeEvent::DataChanged);
    event.setFirstRow(top);
    event.setLastRow(bottom);
    event.setFirstColumn(left);
    event.setLastColumn(right);
    QAccessible::updateAccessibility(&event);
  }
}

void TStatisticsForm::PreloadFonts() {
  refresh_.SetFontHasNarrowSpace(HasNarrowSpace(font()));
  PreloadGlyphs(font());
  PreloadGlyphs(sentence_->font());  // bold, as the stressed figures
}

// Tab goes down the window: the notice, the figures, the sentence, the table.
void TStatisticsForm::OrderFocus() {
  QWidget* previous = notice_;
  for (QLabel* value : figures_->Values()) {
    setTabOrder(previous, value);
    previous = value;
  }
  setTabOrder(previous, sentence_);
  setTabOrder(sentence_, table_);
}

bool TStatisticsForm::event(QEvent* event) {
  if (event->type() == QEvent::FontChange)
    PreloadFonts();
  if (event->type() != QEvent::UpdateRequest)
    return QWidget::event(event);
  // The window's painting, which follows each refresh. Qt's painting can
  // leave the processor's wide registers half in use, which would slow the
  // run's every draw until the next frame.
  QElapsedTimer clock;
  clock.start();
  const bool handled = QWidget::event(event);
  ClearUpperVectorState();
  const qint64 painting = clock.nsecsElapsed();
  tally_.nanoseconds += painting;
  tally_.painting_nanoseconds += painting;
  return handled;
}

void TStatisticsForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace sorbane
