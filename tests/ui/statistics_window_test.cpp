// The statistics window: opened from the main window's background menu, it
// shows the draws of the combination against the exact odds.
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

#include "draw_statistics.h"
#include "outcome_chart.h"
#include "statistics_form.h"
#include "statistics_text.h"
#include "ui_fixture.h"

namespace sorbane::testing {
namespace {

// A point of the main window's client area over no control.
const QPoint kBackground(420, 305);

class StatisticsWindowTest : public UiTest {
 protected:
  QMenu* Menu() { return form().findChild<QMenu*>(QStringLiteral("BackgroundMenu")); }
  TStatisticsForm* Window() { return form().findChild<TStatisticsForm*>(); }

  // A right-click, as the window system delivers it, on whatever lies at pos.
  void RightClickAt(QPoint pos) {
    QWidget* target = form().childAt(pos);
    ASSERT_NE(target, nullptr);
    // The event carries the position local to target and the global one, as the window system
    // would give them; sending it straight to target, not to the main window, lets target's own
    // handling decide whether the background menu opens.
    QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFrom(&form(), pos),
                            form().mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
  }

  // Converts the control's centre to main-window coordinates so that RightClickAt finds the
  // control again with childAt.
  void RightClickOn(QWidget* control) {
    RightClickAt(control->mapTo(&form(), control->rect().center()));
  }

  // Every test opens the window this way: the menu, then its first action. The menu is then hidden
  // explicitly so that later checks of Menu()->isVisible() start from a closed menu.
  void OpenStatistics() {
    RightClickAt(kBackground);
    ASSERT_TRUE(Menu()->isVisible());
    Menu()->actions().at(0)->trigger();
    Menu()->hide();
    ASSERT_NE(Window(), nullptr);
    ASSERT_TRUE(Window()->isVisible());
  }

  // Gives an empty string both when no figure has that caption and when the figure is hidden, so
  // tests compare with QString() for "nothing shown".
  QString FigureText(const char* caption) {
    QLabel* figure = Window()->Figure(QString::fromUtf8(caption));
    return figure && figure->isVisible() ? figure->text() : QString();
  }
};

// Opening twice must reuse the first TStatisticsForm. Its pointer stays the same and the main
// window keeps exactly one such child.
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

// Each listed control keeps its own right-click handling, so the event sent to it must not open
// the background menu. The keyboard's menu key on a focused button does open it.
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

// Traced: with no combination the notice reads "Aucune combinaison". After RandomCombination it
// reads "Aucun tirage". One click on Button1 makes one draw, so the figure reads "WinCount sur 1".
// Changing the count to 8 brings back the first notice. A notice never contains a digit.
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
  // Without this, the draw made by Button1's click could stop on an alert box.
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

  // The expected texts come from the same outcomes, statistics and formatting helpers the window
  // uses. The test therefore checks what the window shows against them, not the arithmetic behind
  // them.
  const DrawStatistics st = ComputeStatistics(form().Outcomes());
  ASSERT_EQ(st.draws, 1000);
  EXPECT_EQ(FigureText("Combinaison :"),
            QStringLiteral("9 numéros joués, %1 tirages depuis la dernière remise à zéro des "
                           "compteurs")
                .arg(CountText(1000)));
  EXPECT_EQ(FigureText("Tirages gagnants :"),
            QStringLiteral("%1 sur %2").arg(CountText(state().WinCount), CountText(1000)));
  EXPECT_EQ(FigureText("Taux de gain :"),
            QStringLiteral("%1 observé, %2 exact")
                .arg(PercentText(state().WinCount / 1000.0), PercentText(211.0 / 345)));
  EXPECT_TRUE(FigureText("Cumul des gains :")
                  .startsWith(EurosText(state().GainTotal, 0) + QStringLiteral(" pour ")));
  // The verdicts, each with how often fair series of 1 000 draws get it.
  EXPECT_EQ(FigureText("Bilan :"), QString::fromStdString(LuckSentence(st)));
  EXPECT_TRUE(FigureText("Bilan :").endsWith(QStringLiteral(" des séries de 1\u202F000 tirages.")));
  EXPECT_EQ(FigureText("Gros gains :"), QString::fromStdString(LargeWinSentence(st)));
  EXPECT_EQ(Window()->Sentence()->isVisible(), !UnusualWinRateSentence(st).empty());

  // The table: one line per losing number of good numbers and per cell of the
  // gain table, and its observed counts add up to the draws.
  QTableWidget* table = Window()->Table();
  ASSERT_EQ(table->rowCount(), 36);
  qlonglong observed = 0;
  for (int row = 0; row < table->rowCount(); ++row) {
    // Column 3 holds a formatted count, which may carry separators. Every non-digit is stripped
    // before toLongLong so that the rows can be summed and compared with the 1000 draws.
    QString digits = table->item(row, 3)->text();
    digits.remove(QRegularExpression(QStringLiteral("\\D")));
    observed += digits.toLongLong();
  }
  EXPECT_EQ(observed, 1000);
  EXPECT_EQ(table->item(35, 0)->text(), QStringLiteral("9"));
  EXPECT_EQ(table->item(35, 1)->text(), QStringLiteral("7"));
  EXPECT_EQ(table->item(35, 5)->text(), QStringLiteral("36 340\u00A0€"));
  EXPECT_TRUE(Window()->Chart()->isVisible());
  EXPECT_TRUE(Window()->Chart()->accessibleDescription().startsWith(
      QStringLiteral("0 bon numéro : %1 observés").arg(CountText(st.good_numbers[0].observed))));
}

// after_each_draw runs from EventsPending and at frames, so the set collects what the window
// showed during the run. At least two distinct texts prove it updated before the end. Fewer than
// 1000 distinct texts over 10 000 draws prove it did not update at every draw.
TEST_F(StatisticsWindowTest, FollowsARunAtTheDisplaysRateNotAtEachDraw) {
  BlockAlerts();
  RandomCombination();
  OpenStatistics();
  QSet<QString> shown;
  form().after_each_draw = [&] { shown.insert(FigureText("Tirages gagnants :")); };
  // Press and release are sent separately, each with Control held, which by the comment below
  // makes a run of 10 000 draws.
  QTest::mousePress(c().Button6, Qt::LeftButton, Qt::ControlModifier);
  QTest::mouseRelease(c().Button6, Qt::LeftButton, Qt::ControlModifier);  // 10 000 draws
  // The hook captures shown by reference. It is cleared here so the window never calls it after
  // the set has gone out of scope.
  form().after_each_draw = nullptr;
  ASSERT_EQ(state().DrawCount, 10000);
  EXPECT_GE(shown.size(), 2);
  EXPECT_LT(shown.size(), 1000);
}

}  // namespace
}  // namespace sorbane::testing
