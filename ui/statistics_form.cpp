/*
 * Builds a statistics window from a notice label, a form of eight captioned figures, a red
 * sentence, a chart and an outcome table. Refresh compares the game's outcome counts and readiness
 * with the copies last shown and redoes the window only on a change, choosing one of two notices
 * or the full figures. ShowFigures computes the statistics once and feeds the labels, the chart
 * and the table. A refresh's own time, plus the painting that event() measures afterwards, makes
 * up RefreshCost.
 */
#include "statistics_form.h"

#include <QElapsedTimer>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "draw_statistics.h"
#include "gain_table.h"
#include "game.h"
#include "outcome_chart.h"
#include "qt_text.h"
#include "statistics_text.h"

namespace sorbane {

namespace {

// The rows of figures, in their order.
const char* const kCaptions[] = {
    "Bilan :",        "Gros gains :",    "Combinaison :",           "Tirages gagnants :",
    "Taux de gain :", "Écart du taux :", "Gain moyen par tirage :", "Cumul des gains :"};
// Each value is the layout row of the matching caption in kCaptions, since the rows are added in
// that order and no others are; the two lists must change together.
enum Row { kLuck, kLargeWins, kCombination, kWins, kRate, kRateDeviation, kMeanGain, kGainSum };

QLabel* NewFigure(QWidget* parent) {
  auto* label = new QLabel(parent);
  // Selectable, so a figure's text can be copied.
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFocusPolicy(Qt::StrongFocus);  // a screen reader reaches each figure by Tab
  return label;
}

// Sets the text only when it changes: a run refreshes many times a second.
void SetText(QLabel* label, const QString& text) {
  if (label->text() != text)
    label->setText(text);
}

void SetCell(QTableWidget* table, int row, int column, const QString& text) {
  QTableWidgetItem* item = table->item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    // The first three columns (good numbers, blue, bonus) are centred; counts, expected counts and
    // gains are right-aligned. The flags leave out editing.
    item->setTextAlignment(column < 3 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table->setItem(row, column, item);
  }
  // Compared first, as SetText does for labels.
  if (item->text() != text)
    item->setText(text);
}

}  // namespace

TStatisticsForm::TStatisticsForm(const Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window), game_(game) {
  setObjectName(QStringLiteral("StatisticsForm"));
  setWindowTitle(QStringLiteral("Statistiques – Sorbane"));
  setAttribute(Qt::WA_DeleteOnClose);

  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(this);
  notice_->setWordWrap(true);
  notice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  notice_->setFocusPolicy(Qt::StrongFocus);
  layout->addWidget(notice_);

  figures_ = new QWidget(this);
  figures_layout_ = new QFormLayout(figures_);
  figures_layout_->setContentsMargins(0, 0, 0, 0);
  // Each caption is the buddy of its value label; Figure() later finds a value by this caption
  // text.
  for (const char* caption : kCaptions) {
    QLabel* value = NewFigure(figures_);
    value->setWordWrap(true);
    auto* label = new QLabel(QString::fromUtf8(caption), figures_);
    label->setBuddy(value);
    figures_layout_->addRow(label, value);
  }
  layout->addWidget(figures_);
  // Only the luck figure is bold; the same bold font is reused for the sentence below.
  QLabel* luck = Figure(QStringLiteral("Bilan :"));
  QFont bold = luck->font();
  bold.setBold(true);
  luck->setFont(bold);

  sentence_ = new QLabel(this);
  sentence_->setWordWrap(true);
  sentence_->setFocusPolicy(Qt::StrongFocus);
  sentence_->setFont(bold);
  QPalette red = sentence_->palette();
  // Dark red text sets the win-rate sentence apart.
  red.setColor(QPalette::WindowText, QColor(160, 0, 0));
  sentence_->setPalette(red);
  layout->addWidget(sentence_);

  chart_ = new OutcomeChart(this);
  layout->addWidget(chart_, 1);

  table_ = new QTableWidget(0, 6, this);
  table_->setAccessibleName(QStringLiteral("Tirages par nombre de bons numéros"));
  table_->setHorizontalHeaderLabels({QStringLiteral("Bons numéros"), QStringLiteral("Bleus"),
                                     QStringLiteral("Bonus"), QStringLiteral("Tirages observés"),
                                     QStringLiteral("Tirages attendus"), QStringLiteral("Gain")});
  table_->verticalHeader()->hide();
  // Rows a little taller than one line of the window font.
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->setMinimumHeight(160);
  layout->addWidget(table_, 2);

  resize(620, 640);
  Refresh();
}

QLabel* TStatisticsForm::Figure(const QString& caption) const {
  // Linear search over the rows by the caption's exact text, colon included; an unknown caption
  // gives null.
  for (int row = 0; row < figures_layout_->rowCount(); ++row) {
    auto* label =
        qobject_cast<QLabel*>(figures_layout_->itemAt(row, QFormLayout::LabelRole)->widget());
    if (label && label->text() == caption)
      return qobject_cast<QLabel*>(figures_layout_->itemAt(row, QFormLayout::FieldRole)->widget());
  }
  return nullptr;
}

void TStatisticsForm::Refresh() {
  const OutcomeCounts& counts = game_.Outcomes();
  const bool ready = game_.State().CombinationReady;
  // The optionals are empty before the first refresh, so the first call always goes on; after
  // that, equal counts and readiness leave nothing to redo.
  if (shown_ready_ == ready && shown_counts_ == counts)
    return;
  QElapsedTimer clock;
  clock.start();
  shown_ready_ = ready;
  shown_counts_ = counts;
  // Three cases: no combination ready and no draws; a combination but no draws yet; any draws at
  // all show the figures, even when readiness has since dropped.
  if (!ready && counts.Draws() == 0) {
    ShowNotice(QStringLiteral(
        "Aucune combinaison en jeu : générez une combinaison, puis lancez des tirages pour "
        "comparer leurs résultats aux chances exactes du jeu."));
  } else if (counts.Draws() == 0) {
    ShowNotice(QStringLiteral(
        "Aucun tirage avec cette combinaison pour l'instant : lancez un tirage ou une série de "
        "tirages pour comparer leurs résultats aux chances exactes du jeu."));
  } else {
    ShowFigures();
  }
  // Measured only for refreshes that changed something; event() adds the painting that follows.
  refresh_cost_ns_ = clock.nsecsElapsed();
}

void TStatisticsForm::ShowNotice(const QString& text) {
  SetText(notice_, text);
  notice_->show();
  figures_->hide();
  sentence_->hide();
  chart_->hide();
  table_->hide();
}

void TStatisticsForm::ShowFigures() {
  // The statistics are computed once from the counts and reused for the labels, the chart and the
  // table.
  const DrawStatistics st = ComputeStatistics(game_.Outcomes());
  notice_->hide();
  const auto figure = [this](Row row) {
    return qobject_cast<QLabel*>(figures_layout_->itemAt(row, QFormLayout::FieldRole)->widget());
  };
  SetText(figure(kLuck), FromGame(LuckSentence(st)));
  SetText(figure(kLargeWins), FromGame(LargeWinSentence(st)));
  // Example: 6 numbers and 1 draw give "6 numéros joués, 1 tirage depuis…"; 2 draws add the plural
  // s.
  SetText(figure(kCombination), QStringLiteral("%1 numéros joués, %2 tirage%3 depuis la dernière "
                                               "remise à zéro des compteurs")
                                    .arg(st.size)
                                    .arg(CountText(st.draws))
                                    .arg(st.draws > 1 ? QStringLiteral("s") : QString()));
  SetText(figure(kWins), QStringLiteral("%1 sur %2").arg(CountText(st.wins), CountText(st.draws)));
  SetText(figure(kRate),
          QStringLiteral("%1 observé, %2 exact")
              .arg(PercentText(st.observed_win_rate), PercentText(st.exact_win_rate)));
  SetText(figure(kRateDeviation), DeviationText(st.win_rate_deviation));
  SetText(figure(kMeanGain),
          QStringLiteral("%1 observé, %2 exact")
              .arg(EurosText(st.observed_mean_gain, 2), EurosText(st.exact_mean_gain, 2)));
  // Sums are shown without decimals, mean gains with two.
  SetText(figure(kGainSum),
          QStringLiteral("%1 pour %2 attendus (%3)")
              .arg(EurosText(static_cast<double>(st.gain_sum), 0),
                   EurosText(st.expected_gain_sum, 0), DeviationText(st.gain_sum_deviation)));
  figures_->show();

  const QString sentence = FromGame(UnusualWinRateSentence(st));
  SetText(sentence_, sentence);
  sentence_->setVisible(!sentence.isEmpty());

  chart_->SetCounts(st.good_numbers);
  chart_->show();
  FillTable(st);
  table_->show();
}

void TStatisticsForm::FillTable(const DrawStatistics& st) {
  const int rows = static_cast<int>(st.lines.size());
  if (table_->rowCount() != rows)
    table_->setRowCount(rows);
  const QString none = QStringLiteral("–");
  for (int row = 0; row < rows; ++row) {
    const OutcomeLine& line = st.lines[row];
    // A negative blue count marks a row that wins nothing; its blue, bonus and gain cells show a
    // dash.
    const bool wins = line.blue >= 0;
    SetCell(table_, row, 0, QString::number(line.good));
    SetCell(table_, row, 1, wins ? QString::number(line.blue) : none);
    SetCell(table_, row, 2, wins ? QString::number(line.bonus) : none);
    SetCell(table_, row, 3, CountText(line.observed));
    SetCell(table_, row, 4, ExpectedText(line.expected));
    // The gain ends with a no-break space and the euro sign, U+00A0 then U+20AC.
    SetCell(table_, row, 5,
            wins ? FromGame(GainText(line.gain)) + QChar(0x00A0) + QChar(0x20AC) : none);
  }
}

bool TStatisticsForm::event(QEvent* event) {
  if (event->type() != QEvent::UpdateRequest)
    return QWidget::event(event);
  // The window's painting, which follows each refresh.
  QElapsedTimer clock;
  clock.start();
  const bool handled = QWidget::event(event);
  // Adds the painting to the cost of the refresh that caused it; any other repaint is added as
  // well.
  refresh_cost_ns_ += clock.nsecsElapsed();
  return handled;
}

void TStatisticsForm::keyPressEvent(QKeyEvent* event) {
  // Escape with no modifier closes the window, and WA_DeleteOnClose then deletes it; other keys go
  // to QWidget.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace sorbane
