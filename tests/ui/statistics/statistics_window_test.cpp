// The statistics window: opened from the main window's background menu, it
// shows the draws of the combination against the exact odds.
#include <QAccessible>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "draw_statistics.h"
#include "figure_list.h"
#include "figure_value.h"
#include "outcome_chart.h"
#include "outcome_table.h"
#include "plain_cell_delegate.h"
#include "statistics_text.h"
#include "statistics_window.h"
#include "ui_fixture.h"
#include "upper_halves.h"
#include "vector_state.h"
#include "width_bound.h"

namespace sorbane::testing {
namespace {

// A point of the main window's client area over no control.
const QPoint kBackground(420, 305);

// The texts that watched labels and text fields had each time they painted.
class PaintedTexts : public QObject {
 public:
  explicit PaintedTexts(std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets) {
      widget->installEventFilter(this);
      texts[widget];
    }
  }
  std::map<QObject*, QStringList> texts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      texts[watched] << watched->property("text").toString();
    return false;
  }
};

// Wins and draws in "12/345" or "12 sur 345", digits grouped or not.
std::set<std::pair<qlonglong, qlonglong>> WinsAndDraws(const QStringList& texts,
                                                       const QString& separator) {
  static const QRegularExpression non_digits(QStringLiteral("\\D"));
  std::set<std::pair<qlonglong, qlonglong>> shown;
  for (const QString& text : texts) {
    QStringList parts = text.split(separator);
    if (parts.size() == 2)
      shown.insert(
          {parts[0].remove(non_digits).toLongLong(), parts[1].remove(non_digits).toLongLong()});
  }
  return shown;
}

// Counts the layout requests that reach the widgets of a window that lay out
// their children with a layout.
class LayoutRequests : public QObject {
 public:
  explicit LayoutRequests(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_ &&
        static_cast<QWidget*>(watched)->layout())
      ++count;
    return false;
  }

 private:
  QWidget* window_;
};

// What the window shows on screen: its backing store, painted piece by piece.
QImage OnScreen(QWidget* widget) {
  const QPixmap window = widget->screen()->grabWindow(widget->window()->winId());
  const qreal ratio = widget->devicePixelRatioF();
  const QRect rect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
  return window.copy(QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toRect())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// What the window shows of the widget once the window has painted what
// changed.
QImage OnScreenAfterPainting(QWidget* widget) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  return OnScreen(widget);
}

// The same widget painted afresh, in one piece.
QImage Afresh(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Paints of a window's widgets, each of which fills the upper halves.
class DirtyingPaints : public QObject {
 public:
  explicit DirtyingPaints(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
      ++count;
      FillUpperHalves();
    }
    return false;
  }

 private:
  QWidget* window_;
};

class StatisticsWindowTest : public UiTest {
 protected:
  QMenu* Menu() { return form().findChild<QMenu*>(QStringLiteral("BackgroundMenu")); }
  TStatisticsForm* Window() { return form().findChild<TStatisticsForm*>(); }

  // A right-click, as the window system delivers it, on whatever lies at pos.
  void RightClickAt(QPoint pos) {
    QWidget* target = form().childAt(pos);
    ASSERT_NE(target, nullptr);
    QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFrom(&form(), pos),
                            form().mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
  }

  void RightClickOn(QWidget* control) {
    RightClickAt(control->mapTo(&form(), control->rect().center()));
  }

  void OpenStatistics() {
    RightClickAt(kBackground);
    ASSERT_TRUE(Menu()->isVisible());
    Menu()->actions().at(0)->trigger();
    Menu()->hide();
    ASSERT_NE(Window(), nullptr);
    ASSERT_TRUE(Window()->isVisible());
  }

  QString FigureText(const char* caption) {
    QLabel* figure = Window()->Figure(QString::fromUtf8(caption));
    return figure && figure->isVisible() ? figure->text() : QString();
  }

  // A text as the window shows it: digits grouped with U+202F where its font
  // has that character, else with U+00A0.
  QString InFont(QString text) {
    if (!HasNarrowSpace(Window()->font()))
      text.replace(QChar(0x202F), QChar(0x00A0));
    return text;
  }
};

TEST_F(StatisticsWindowTest, BackgroundMenuOpensTheWindowOnceAndRaisesIt) {
  RightClickAt(kBackground);
  ASSERT_NE(Menu(), nullptr);
  EXPECT_TRUE(Menu()->isVisible());
  ASSERT_EQ(Menu()->actions().size(), 1);
  EXPECT_EQ(Menu()->actions().at(0)->text(), QStringLiteral("&Statistiques…"));
  Menu()->hide();

  OpenStatistics();
  EXPECT_TRUE(Window()->windowTitle().contains(QStringLiteral("Statistiques")));
  EXPECT_FALSE(Window()->isModal());
  TStatisticsForm* first = Window();
  OpenStatistics();
  EXPECT_EQ(Window(), first);
  EXPECT_EQ(form().findChildren<TStatisticsForm*>().size(), 1);
}

TEST_F(StatisticsWindowTest, ButtonsKeepTheirRightClickAndTheMenuKeyOpensTheMenu) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{c().Button1, c().Button3, c().Button6, c().CheckBox1}) {
    SCOPED_TRACE(control->objectName().toStdString());
    RightClickOn(control);
    EXPECT_FALSE(Menu()->isVisible());
  }
  // The keyboard's menu key goes to the focused control, here a button.
  c().Button2->setFocus();
  QContextMenuEvent key(QContextMenuEvent::Keyboard, c().Button2->rect().center(),
                        c().Button2->mapToGlobal(c().Button2->rect().center()));
  QApplication::sendEvent(c().Button2, &key);
  EXPECT_TRUE(Menu()->isVisible());
  Menu()->hide();
}

TEST_F(StatisticsWindowTest, SaysWhatIsMissingInsteadOfShowingZeros) {
  OpenStatistics();
  const auto shows_only_the_notice = [this](const char* start) {
    EXPECT_TRUE(Window()->Notice()->isVisible());
    EXPECT_TRUE(Window()->Notice()->text().startsWith(QString::fromUtf8(start)))
        << Window()->Notice()->text().toStdString();
    EXPECT_FALSE(Window()->Notice()->text().contains(QRegularExpression(QStringLiteral("\\d"))));
    EXPECT_FALSE(Window()->Table()->isVisible());
    EXPECT_FALSE(Window()->Sentence()->isVisible());
    EXPECT_EQ(FigureText("Tirages gagnants :"), QString());
  };
  shows_only_the_notice("Aucune combinaison");
  BlockAlerts();
  RandomCombination();
  shows_only_the_notice("Aucun tirage");
  c().Button1->click();
  EXPECT_FALSE(Window()->Notice()->isVisible());
  EXPECT_EQ(FigureText("Tirages gagnants :"), QStringLiteral("%1 sur 1").arg(state().WinCount));
  c().ComboBox1->setCurrentText(QStringLiteral("8"));  // the counters are zeroed
  shows_only_the_notice("Aucune combinaison");
}

TEST_F(StatisticsWindowTest, ShowsTheFiguresOfTheRunAtItsEnd) {
  BlockAlerts();
  c().ComboBox1->setCurrentText(QStringLiteral("9"));
  RandomCombination();
  OpenStatistics();
  c().Button6->click();  // 1 000 draws

  const DrawStatistics st = ComputeStatistics(form().Outcomes());
  ASSERT_EQ(st.draws, 1000);
  EXPECT_EQ(FigureText("Combinaison :"),
            InFont(QStringLiteral("9 numéros joués, %1 tirages depuis la dernière remise à zéro "
                                  "des compteurs")
                       .arg(CountText(1000))));
  EXPECT_EQ(FigureText("Tirages gagnants :"),
            InFont(QStringLiteral("%1 sur %2").arg(CountText(state().WinCount), CountText(1000))));
  EXPECT_EQ(FigureText("Taux de gain :"),
            InFont(QStringLiteral("%1 observé, %2 exact")
                       .arg(PercentText(state().WinCount / 1000.0), PercentText(211.0 / 345))));
  EXPECT_TRUE(FigureText("Cumul des gains :")
                  .startsWith(InFont(EurosText(state().GainTotal, 0) + QStringLiteral(" pour "))));
  // The verdicts, each with how often fair series of 1 000 draws get it.
  EXPECT_EQ(FigureText("Bilan :"), InFont(QString::fromStdString(LuckSentence(st))));
  EXPECT_TRUE(
      FigureText("Bilan :").endsWith(InFont(QStringLiteral(" des séries de 1\u202F000 tirages."))));
  EXPECT_EQ(FigureText("Gros gains :"), InFont(QString::fromStdString(LargeWinSentence(st))));
  EXPECT_EQ(Window()->Sentence()->isVisible(), !UnusualWinRateSentence(st).empty());

  // The table: one line per losing number of good numbers and per cell of the
  // gain table, and its observed counts add up to the draws.
  QTableWidget* table = Window()->Table();
  ASSERT_EQ(table->rowCount(), 36);
  qlonglong observed = 0;
  for (int row = 0; row < table->rowCount(); ++row) {
    QString digits = table->item(row, 3)->text();
    digits.remove(QRegularExpression(QStringLiteral("\\D")));
    observed += digits.toLongLong();
  }
  EXPECT_EQ(observed, 1000);
  EXPECT_EQ(table->item(35, 0)->text(), QStringLiteral("9"));
  EXPECT_EQ(table->item(35, 1)->text(), QStringLiteral("7"));
  EXPECT_EQ(table->item(35, 5)->text(), QStringLiteral("36 340\u00A0€"));
  EXPECT_TRUE(Window()->Chart()->isVisible());
  // What a screen reader reads of the chart, written as it asks.
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(Window()->Chart());
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->text(QAccessible::Name), Window()->Chart()->accessibleName());
  EXPECT_EQ(chart->text(QAccessible::Description), ChartDescription(st.good_numbers));
  EXPECT_TRUE(chart->text(QAccessible::Description)
                  .startsWith(QStringLiteral("0 bon numéro : %1 observés")
                                  .arg(CountText(st.good_numbers[0].observed))));
}

// What a screen reader hears of the chart: each bar's number of good
// numbers with its counts, grouped and rounded as the table writes them.
TEST(ChartDescriptionTest, NamesEveryBarWithItsCounts) {
  EXPECT_EQ(ChartDescription({{5, 4.3}, {12345, 0.5}, {0, 120.4}}),
            QStringLiteral("0 bon numéro : 5 observés, 4,3 attendus ; 1 bon numéro : "
                           "12\u202F345 observés, 0,50 attendus ; 2 bons numéros : 0 observés, "
                           "120 attendus."));
  EXPECT_EQ(ChartDescription({}), QStringLiteral("."));
}

// During a run the window follows the main window's frames, as many as its
// share of the run allows: each count of draws that it paints is one that
// the main window painted, with the same count of wins, and it is refreshed
// no more often than the main window paints.
TEST_F(StatisticsWindowTest, PaintsFramesThatTheMainWindowPaintsDuringARun) {
  BlockAlerts();
  RandomCombination();
  OpenStatistics();
  c().Button1->click();
  QLabel* wins = Window()->Figure(QStringLiteral("Tirages gagnants :"));
  ASSERT_NE(wins, nullptr);
  PaintedTexts painted({c().Edit5, wins});
  const auto shown = [&](QWidget* widget, const char* separator) {
    return WinsAndDraws(painted.texts[widget], QString::fromUtf8(separator));
  };
  const auto both_painted = [&](qlonglong draws) {
    const auto last = [&](QWidget* widget, const char* separator) {
      return WinsAndDraws(painted.texts[widget].mid(painted.texts[widget].size() - 1),
                          QString::fromUtf8(separator));
    };
    const std::pair<qlonglong, qlonglong> now{state().WinCount, draws};
    return last(c().Edit5, "/") == std::set{now} && last(wins, "sur") == std::set{now};
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return both_painted(1); }));

  const int refreshes_before = Window()->Refreshes().refreshes;
  // 100 000 draws: a run long enough for several frames on any machine.
  QTest::mousePress(c().Button6, Qt::LeftButton, Qt::ShiftModifier);
  QTest::mouseRelease(c().Button6, Qt::LeftButton, Qt::ShiftModifier);
  ASSERT_EQ(state().DrawCount, 100001);
  const int refreshes = Window()->Refreshes().refreshes - refreshes_before;
  ASSERT_TRUE(QTest::qWaitFor([&] { return both_painted(100001); }));

  const auto frames = shown(c().Edit5, "/");
  const auto followed = shown(wins, "sur");
  EXPECT_TRUE(std::includes(frames.begin(), frames.end(), followed.begin(), followed.end()));
  EXPECT_GE(frames.size(), 4u) << "before, at least two frames of the run, after";
  EXPECT_GE(followed.size(), 3u) << "before, at least one frame of the run, after";
  EXPECT_LE(static_cast<std::size_t>(refreshes), frames.size());

  // What was painted bar by bar and figure by figure is what a full painting shows.
  EXPECT_EQ(OnScreen(Window()->Chart()), Afresh(Window()->Chart()));
  EXPECT_EQ(OnScreen(Window()), Afresh(Window()));
}

// Painting code that leaves the upper halves of the wide registers in use
// slows every SSE instruction after it: in a run, every draw until the next
// frame. The window's painting leaves them clear, whatever it called.
TEST_F(StatisticsWindowTest, PaintingLeavesTheWideRegistersClear) {
  FillUpperHalves();
  if (!UpperVectorStateInUse())
    GTEST_SKIP() << "the processor does not tell which registers are in use";
  BlockAlerts();
  RandomCombination();
  OpenStatistics();
  c().Button1->click();
  QTest::qWait(50);
  const DirtyingPaints paints(Window());
  c().Button1->click();  // a draw: the window paints the figures that changed
  ASSERT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }));
  EXPECT_FALSE(UpperVectorStateInUse());
}

// A refresh changes texts, cells and bars in place: while every figure keeps
// its number of lines, nothing in the window is laid out again.
TEST_F(StatisticsWindowTest, ARefreshLaysNothingOutAgain) {
  BlockAlerts();
  RandomCombination();
  OpenStatistics();
  Window()->resize(1500, Window()->height());  // every figure on one line
  c().Button6->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const LayoutRequests requests(Window());
  QTest::mousePress(c().Button6, Qt::LeftButton, Qt::ControlModifier);
  QTest::mouseRelease(c().Button6, Qt::LeftButton, Qt::ControlModifier);  // 10 000 draws
  QCoreApplication::sendPostedEvents();
  ASSERT_EQ(state().DrawCount, 11000);
  EXPECT_EQ(requests.count, 0);
}

// A value that needs more lines moves the rows below it and the widgets
// under the list; a sentence of several lines gets a line to spare, so that
// one line more moves nothing. A value that needs fewer keeps its row's
// room, so that nothing below jumps back and forth as a sentence changes
// during a run, until the list is measured anew at another width. Each
// step sets the texts, then the width.
TEST_F(StatisticsWindowTest, FigureRowsGrowWithTheirTextsAndKeepTheirRoom) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* list = new FigureList(&window);
  auto* below = new QLabel(QStringLiteral("dessous"), &window);
  layout->addWidget(list);
  layout->addWidget(below);
  layout->addStretch();
  window.resize(420, 400);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  const QString long_text = QStringLiteral("un texte assez long pour tenir sur plusieurs lignes ");
  const auto rows = [](const QString& second) {
    return std::vector<FigureRow>{{QStringLiteral("Premier :"), QStringLiteral("court"), true},
                                  {QStringLiteral("Deuxième :"), second},
                                  {QStringLiteral("Troisième :"), QStringLiteral("court aussi")}};
  };
  enum Expect { kOneLine, kSpareLine, kSameRoom };
  const struct {
    const char* name;
    QString second;
    int width;
    Expect expect;
  } steps[] = {
      {"short", QStringLiteral("court"), 420, kOneLine},
      {"grows to several lines", long_text.repeated(3), 420, kSpareLine},
      {"a line more", long_text.repeated(4), 420, kSameRoom},
      {"shorter text", QStringLiteral("court"), 420, kSameRoom},
      {"narrower window", long_text.repeated(3), 300, kSpareLine},
      {"wider window", QStringLiteral("court"), 420, kOneLine},
  };
  int one_line = 0;
  int before = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    list->SetRows(rows(step.second));
    window.resize(step.width, 400);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const std::vector<QLabel*> values = list->Values();
    ASSERT_EQ(values.size(), 3u);
    for (QLabel* value : values) {
      EXPECT_GE(value->height(), value->heightForWidth(value->width()));
      EXPECT_LE(value->geometry().right(), list->width());
    }
    EXPECT_GT(values[1]->y(), values[0]->geometry().bottom());
    EXPECT_GT(values[2]->y(), values[1]->geometry().bottom());
    EXPECT_LE(values[2]->geometry().bottom(), list->height());
    EXPECT_GT(below->y(), list->geometry().bottom());
    if (one_line == 0)
      one_line = values[1]->height();
    const int needed = values[1]->heightForWidth(values[1]->width());
    switch (step.expect) {
      case kOneLine:
        EXPECT_EQ(values[1]->height(), one_line);
        break;
      case kSpareLine:
        EXPECT_GT(needed, one_line);
        EXPECT_GE(values[1]->height(), needed + values[1]->fontMetrics().height());
        break;
      case kSameRoom:
        EXPECT_EQ(values[1]->height(), before);
        break;
    }
    before = values[1]->height();
  }
}

// A value whose digits alone change keeps its height without being measured
// again while it stays on one line; once its digits no longer fit there, its
// row grows and the rows below move. Fewer digits then keep the room.
TEST_F(StatisticsWindowTest, AValueWhoseDigitsOutgrowItsLineGetsMoreLines) {
  QWidget window;
  auto* list = new FigureList(&window);
  window.resize(300, 400);
  list->setGeometry(0, 0, 300, 400);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  const auto rows = [](int digits) {
    const QString number = QString(digits, QLatin1Char('7'));
    return std::vector<FigureRow>{
        {QStringLiteral("Chiffres :"), QStringLiteral("%1 sur %1 sur %1 sur %1").arg(number)},
        {QStringLiteral("Dessous :"), QStringLiteral("court")}};
  };
  list->SetRows(rows(1));
  const std::vector<QLabel*> values = list->Values();
  ASSERT_EQ(values.size(), 2u);
  const int one_line = values[0]->height();
  int before = one_line;
  for (const int digits : {2, 12, 30, 3}) {
    SCOPED_TRACE(digits);
    list->SetRows(rows(digits));
    const int needed = values[0]->heightForWidth(values[0]->width());
    const bool wraps =
        values[0]->fontMetrics().horizontalAdvance(values[0]->text()) > values[0]->width();
    EXPECT_EQ(needed > one_line, wraps);
    EXPECT_GE(values[0]->height(), needed);
    EXPECT_GE(values[0]->height(), before);
    EXPECT_EQ(values[0]->height() > before, needed > before);
    EXPECT_GT(values[1]->y(), values[0]->geometry().bottom());
    before = values[0]->height();
  }
  EXPECT_GT(before, one_line);  // 30 digits took more lines, and 3 kept them
}

// A value repaints only what changed in the picture that it keeps of its
// text; whatever the texts, fonts and colours that follow one another, it
// looks as a plain label with the same text.
TEST_F(StatisticsWindowTest, AValueLooksAsALabelWithItsText) {
  QWidget window;
  window.resize(640, 200);
  auto* value = new FigureValue(&window);
  auto* label = new QLabel(&window);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  value->setGeometry(0, 0, 300, 80);
  label->setGeometry(320, 0, 300, 80);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  if (OnScreenAfterPainting(value).isNull())
    GTEST_SKIP() << "the platform does not give a window's pixels";

  const QString sentence = QStringLiteral(
      "Série dans la moyenne : à peu près autant de tirages gagnants que prévu ; cela arrive à "
      "%1\u00A0% des séries de %2 tirages.");
  QFont bold = QApplication::font();
  bold.setBold(true);
  QPalette red = window.palette();
  red.setColor(QPalette::WindowText, QColor(160, 0, 0));
  // Another size, fully hinted: digits set at whole pixels.
  QFont hinted = QApplication::font();
  hinted.setPixelSize(15);
  hinted.setHintingPreference(QFont::PreferFullHinting);
  const struct {
    const char* name;
    QString text;
    std::optional<QFont> font = std::nullopt;
    std::optional<QPalette> palette = std::nullopt;
  } steps[] = {
      {"first", QStringLiteral("61\u202F310 sur 100\u202F001")},
      {"digits", QStringLiteral("61\u202F420 sur 100\u202F201")},
      {"longer", QStringLiteral("161\u202F420 sur 1\u202F100\u202F201")},
      {"sentence", sentence.arg(QStringLiteral("60,7"), QStringLiteral("7\u202F395"))},
      {"its digits", sentence.arg(QStringLiteral("59,8"), QStringLiteral("7\u202F402"))},
      {"a wrap moves", sentence.arg(QStringLiteral("9,8"), QStringLiteral("17\u202F402\u202F000"))},
      {"bold", sentence.arg(QStringLiteral("9,1"), QStringLiteral("17\u202F402\u202F000")), bold},
      {"red", QStringLiteral("+1,5 écart-type"), std::nullopt, red},
      {"red digits", QStringLiteral("\u22122,0 écarts-types")},
      {"hinted", QStringLiteral("61\u202F310 sur 100\u202F001"), hinted},
      {"hinted digits", QStringLiteral("61\u202F429 sur 100\u202F758")},
      {"all digits", QStringLiteral("72\u202F536 sur 211\u202F869")},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.font) {
      value->setFont(*step.font);
      label->setFont(*step.font);
    }
    if (step.palette) {
      value->setPalette(*step.palette);
      label->setPalette(*step.palette);
    }
    value->setText(step.text);
    label->setText(step.text);
    EXPECT_EQ(OnScreenAfterPainting(value), OnScreenAfterPainting(label));
  }
}

// The table fills its grid lines where the view strokes them, for the whole
// table and for the parts that a run repaints: cells, blocks of cells, and
// rectangles that pass the last row.
TEST_F(StatisticsWindowTest, TheTableFillsItsGridAsTheViewStrokesIt) {
  QWidget window;
  window.resize(1000, 320);
  auto* filled = new OutcomeTable(9, 6, &window);
  auto* stroked = new QTableWidget(9, 6, &window);
  for (QTableWidget* table : {static_cast<QTableWidget*>(filled), stroked}) {
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setHorizontalHeaderLabels({"a", "b", "c", "d", "e", "f"});
    for (int row = 0; row < 9; ++row)
      for (int column = 0; column < 6; ++column)
        table->setItem(row, column, new QTableWidgetItem(QString::number(row * 1000 + column)));
  }
  filled->setGeometry(0, 0, 490, 300);
  stroked->setGeometry(500, 0, 490, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (QTableWidget* table : {static_cast<QTableWidget*>(filled), stroked})
    table->setCurrentIndex({});  // no focused cell in either
  ASSERT_EQ(filled->viewport()->size(), stroked->viewport()->size());
  ASSERT_LT(filled->verticalHeader()->length(), filled->viewport()->height());

  const auto painted = [](QTableWidget* table, const QRegion& region) {
    QImage image(table->viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    table->viewport()->render(&image, QPoint(), region);
    return image;
  };
  const auto cell = [&](int row, int column) {
    return filled->visualRect(filled->model()->index(row, column));
  };
  const struct {
    const char* name;
    QRegion region;
  } parts[] = {
      {"all", QRegion(filled->viewport()->rect())},
      {"a cell", QRegion(cell(2, 3))},
      {"inside a cell", QRegion(cell(4, 1).adjusted(3, 2, -3, -2))},
      {"a block", QRegion(cell(0, 3) | cell(8, 4))},
      {"two cells apart", QRegion(cell(1, 0)) + QRegion(cell(5, 5))},
      {"past the last row", QRegion(QRect(cell(7, 2).topLeft(), QSize(150, 200)))},
  };
  for (const auto& part : parts) {
    SCOPED_TRACE(part.name);
    EXPECT_EQ(painted(filled, part.region), painted(stroked, part.region));
  }
}

// The bound on a text's width never tells that a text fits where it does
// not, kerning and ligatures included, in the window's regular and bold fonts.
TEST_F(StatisticsWindowTest, WidthBoundAgreesWithTheMeasuredWidth) {
  const QStringList texts = {QStringLiteral("100\u202F001"),       QStringLiteral("\u221240,7 %"),
                             QStringLiteral("AVAVAVAV Te Wa Yo"),  QStringLiteral("affiner ffl"),
                             QStringLiteral("36\u202F340\u00A0€"), QString()};
  QFont bold = QApplication::font();
  bold.setBold(true);
  for (const QFont& font : {QApplication::font(), bold}) {
    WidthBound bound;
    for (const QString& text : texts) {
      const qreal width = QFontMetricsF(font).horizontalAdvance(text);
      for (int w = static_cast<int>(width) - 3; w <= static_cast<int>(width) + 3 * text.size() + 3;
           ++w) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 at %2").arg(text).arg(w)));
        EXPECT_EQ(bound.Fits(font, text, w), width <= w);
      }
    }
  }
}

// The table's cells are painted by hand during a run, as the style's
// delegate paints them, from pictures that each new draw changes; the
// figures, plain labels until one takes the focus, are reached by Tab and
// their text can then be selected by keyboard.
TEST_F(StatisticsWindowTest, CellsLookAsTheStylePaintsThemAndFiguresAreSelectable) {
  BlockAlerts();
  RandomCombination();
  OpenStatistics();
  c().Button6->click();
  QTableWidget* table = Window()->Table();
  table->clearSelection();
  table->setCurrentIndex({});
  QStyledItemDelegate style_delegate;
  auto* by_hand = new PlainCellDelegate(table);
  // The cells' pictures made, then changed by the draws that follow.
  for (int draw = 0; draw < 4; ++draw) {
    SCOPED_TRACE(draw);
    if (draw > 0)
      c().Button6->click();
    table->setItemDelegate(by_hand);
    QCoreApplication::sendPostedEvents();
    const QImage painted = Afresh(table->viewport());
    table->setItemDelegate(&style_delegate);
    EXPECT_EQ(painted, Afresh(table->viewport()));
  }
  table->setItemDelegate(by_hand);

  Window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  for (QLabel* figure : Window()->Figures()) {
    SCOPED_TRACE(qPrintable(figure->text()));
    figure->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return figure->hasFocus(); }));
    QTest::keyClick(figure, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(figure, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(figure->selectedText(), figure->text());
  }
}

}  // namespace
}  // namespace sorbane::testing
