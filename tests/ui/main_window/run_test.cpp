// Runs of draws: what is handled between two draws, and ending during a run.
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <thread>

#include "ui_fixture.h"

namespace sorbane::testing {
namespace {

using RunTest = UiTest;

// Calls the action from inside the run, once the run has made some draws.
void DuringRun(const GameState& state, std::function<void()> action) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(0);
  QObject::connect(poll, &QTimer::timeout, [poll, &state, action = std::move(action)] {
    if (state.DrawCount < 10)
      return;
    poll->stop();
    action();
  });
  poll->start();
}

TEST_F(RunTest, Button1ClickedDuringARunAddsOneDraw) {
  BlockAlerts();
  RandomCombination();
  DuringRun(state(), [this] { QTest::mouseClick(c().Button1, Qt::LeftButton); });
  c().Button6->click();
  EXPECT_EQ(state().DrawCount, 1001);
}

TEST_F(RunTest, Button2ClickedDuringARunRestartsTheCountersForTheRemainingDraws) {
  BlockAlerts();
  RandomCombination();
  int draws_before_click = 0;
  DuringRun(state(), [&] {
    draws_before_click = state().DrawCount;
    QTest::mouseClick(c().Button2, Qt::LeftButton);
    EXPECT_EQ(state().DrawCount, 0);
  });
  c().Button6->click();
  ASSERT_GT(draws_before_click, 0);
  EXPECT_EQ(state().DrawCount, 1000 - draws_before_click);
  EXPECT_TRUE(state().CombinationReady);
}

TEST_F(RunTest, SecondRunRunsInsideTheFirst) {
  BlockAlerts();
  RandomCombination();
  DuringRun(state(), [this] { QTest::mouseClick(c().Button3, Qt::LeftButton); });
  c().Button6->click();
  EXPECT_EQ(state().DrawCount, 1100);
}

// Between frames, pending events are processed only when a look finds some:
// an event that another thread posts during a draw (as the window system's
// thread does with input) must be handled right after that draw.
TEST_F(RunTest, AnEventPostedDuringADrawIsHandledRightAfterIt) {
  BlockAlerts();
  RandomCombination();
  class Receiver : public QObject {
   public:
    explicit Receiver(const GameState& state) : state_(state) {}
    int handled_at = -1;

   protected:
    bool event(QEvent* event) override {
      if (event->type() != QEvent::User)
        return QObject::event(event);
      handled_at = state_.DrawCount;
      return true;
    }

   private:
    const GameState& state_;
  } receiver(state());
  int posted_at = -1;
  form().after_each_draw = [&] {
    if (state().DrawCount != 50)
      return;
    posted_at = state().DrawCount;
    std::thread([&receiver] {
      QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    }).join();
  };
  c().Button6->click();
  form().after_each_draw = nullptr;
  ASSERT_EQ(posted_at, 50);
  EXPECT_EQ(receiver.handled_at, posted_at);
}

TEST_F(RunTest, RunPaintsTheLatestDrawWhenItEnds) {
  BlockAlerts();
  RandomCombination();
  c().Button3->click();
  EXPECT_EQ(c().Edit5->text().section('/', 1), "100");
  EXPECT_EQ(c().gagne->isVisible() + c().perdu->isVisible(), 1);
}

// Each change of a field is repainted and told to screen readers; a run makes
// them no more often than the display shows frames, and its last draw is told.
TEST_F(RunTest, RunChangesTheFieldsNoMoreOftenThanTheDisplayShowsFrames) {
  BlockAlerts();
  RandomCombination();
  QStringList shown;
  QObject::connect(c().Edit5, &QLineEdit::textChanged,
                   [&shown](const QString& text) { shown << text; });
  QElapsedTimer clock;
  clock.start();
  c().Button6->click();
  const qint64 elapsed_ns = clock.nsecsElapsed();

  ASSERT_FALSE(shown.isEmpty());
  EXPECT_EQ(shown.back().section('/', 1), "1000");
  // At most one change a frame, and the last one as the run returns.
  const double frame_ns = 1e9 / form().screen()->refreshRate();
  EXPECT_LE(shown.size(), static_cast<qsizetype>(elapsed_ns / frame_ns) + 2)
      << shown.size() << " changes in " << elapsed_ns / 1e6 << " ms";
}

TEST_F(RunTest, EndingDuringARunLetsItFinishAndCancelsEveryBox) {
  BlockAlerts();
  RandomCombination();
  bool close_requested = false;
  form().Controller().OnCloseQuery = [&](bool&) { close_requested = true; };
  const ShownWindows shown;
  DuringRun(state(), [this] {
    QTest::mouseClick(c().Button5, Qt::LeftButton);
    // A box that opens afterwards closes at once: the stop amount stays.
    QTest::mouseClick(c().Button7, Qt::LeftButton);
  });
  c().Button6->click();
  EXPECT_TRUE(TApplication::Instance().Terminated());
  EXPECT_FALSE(close_requested);  // "&Quitter" raises no close request
  EXPECT_EQ(state().DrawCount, 1000);
  EXPECT_EQ(state().StopThreshold, 36340);
  EXPECT_EQ(shown.count, 0);
  EXPECT_TRUE(form().isVisible());
}

TEST_F(RunTest, CloseRequestDuringARunAsksFirstAndTheWindowStays) {
  BlockAlerts();
  RandomCombination();
  int close_requests = 0;
  form().Controller().OnCloseQuery = [&](bool&) {
    ++close_requests;
    // What a save would store is what the game wrote last, not an older frame.
    EXPECT_EQ(form().Controls().Edit5->text().toStdString(),
              form().Controller().Text(Field::Edit5));
  };
  DuringRun(state(), [this] { QTest::keyClick(c().Edit1, Qt::Key_F4, Qt::AltModifier); });
  c().Button6->click();
  EXPECT_EQ(close_requests, 1);
  EXPECT_TRUE(TApplication::Instance().Terminated());
  EXPECT_EQ(state().DrawCount, 1000);
  EXPECT_TRUE(form().isVisible());
}

// A typed combination of the wrong count is asked again; while the program
// ends every box gives back its default text, which is the refused one.
TEST_F(RunTest, RefusedEntryWhileEndingDoesNotAskForever) {
  BlockAlerts();
  // A typed combination of 7 numbers, then size 8: the entry box's default
  // text now has the wrong count.
  QTest::mousePress(c().Button2, Qt::LeftButton, Qt::AltModifier);
  OnNextModal([](QWidget*) {
    Form2->Edit1->setText(QStringLiteral("1 2 3 4 5 6 7"));
    Form2->Button1->click();
  });
  QTest::mouseRelease(c().Button2, Qt::LeftButton, Qt::AltModifier);
  ASSERT_TRUE(state().CombinationReady);
  form().SetComboBox1Text("8");
  RandomCombination();

  const ShownWindows shown;
  DuringRun(state(), [this] {
    QTest::mouseClick(c().Button5, Qt::LeftButton);
    QTest::mouseClick(c().Button2, Qt::LeftButton, Qt::AltModifier);
  });
  c().Button6->click();
  EXPECT_TRUE(TApplication::Instance().Terminated());
  EXPECT_FALSE(state().CombinationReady);
  EXPECT_EQ(shown.count, 0);
}

}  // namespace
}  // namespace sorbane::testing
