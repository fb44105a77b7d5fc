#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "application.h"
#include "form1_window.h"
#include "input_box.h"

namespace sorbane::testing {

// The main window with the help launcher replaced by a counter, and a hook
// that runs after each draw of a run, before the pending events are looked
// for (or, at a frame, processed without a look).
class TestForm1 : public TForm1 {
 public:
  int help_calls = 0;
  std::function<void()> after_each_draw;
  void OpenHelp(Report) override { ++help_calls; }
  bool EventsPending() override {
    if (after_each_draw)
      after_each_draw();
    return TForm1::EventsPending();
  }
  void ProcessPendingEvents(bool frame_due) override {
    if (frame_due && after_each_draw)
      after_each_draw();
    TForm1::ProcessPendingEvents(frame_due);
  }
};

// Runs the action on the next modal box, once it is open and has taken the
// focus, from inside its loop: a key sent before then would reach the window
// underneath. A box that never takes the focus is closed, so that the failure
// does not leave the test waiting on it.
inline void OnNextModal(std::function<void(QWidget*)> action) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(2);
  auto open_since = std::make_shared<QElapsedTimer>();
  QObject::connect(poll, &QTimer::timeout, [poll, open_since, action = std::move(action)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
      return;
    if (!open_since->isValid())
      open_since->start();
    const QWidget* focus = QApplication::focusWidget();
    const bool focused = focus != nullptr && (focus == modal || modal->isAncestorOf(focus));
    if (!focused && open_since->elapsed() < 10000)
      return;
    poll->stop();
    poll->deleteLater();
    if (focused) {
      action(modal);
    } else {
      ADD_FAILURE() << "the box never took the focus";
      modal->close();
    }
  });
  poll->start();
}

// Opens a draw's message box and the stop amount's input box, and checks
// that each stands wholly on the screen, its frame read by frame_of.
inline void ExpectBoxesOnScreen(const Form1Controls& c, const QRect& screen,
                                const std::function<QRect(QWidget*)>& frame_of) {
  QPushButton* const opening[] = {c.Button1, c.Button7};
  for (QPushButton* button : opening) {
    SCOPED_TRACE(button->objectName().toStdString());
    QRect frame;
    OnNextModal([&frame, &frame_of](QWidget* box) {
      frame = frame_of(box);
      box->close();
    });
    button->click();
    ASSERT_FALSE(frame.isEmpty()) << "no box opened";
    EXPECT_TRUE(screen.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  }
}

// Counts the windows shown while it exists.
class ShownWindows : public QObject {
 public:
  ShownWindows() { qApp->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
      ++count;
    return false;
  }
};

// A fresh application, main window and input box for each test, started as
// the program starts them.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>(argc_, argv_);
    app_->SetTitle(QStringLiteral("Sorbane et combinaisons"));
    form1_ = std::make_unique<TestForm1>();
    Form1 = form1_.get();
    form2_ = std::make_unique<TForm2>();
    Form2 = form2_.get();
    form1_->show();
    form1_->activateWindow();
    // A window manager slowed down on purpose may take its time.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1_.get(), 20000));
  }

  void TearDown() override {
    // Any box still open here means a test left the program waiting.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    form2_.reset();
    form1_.reset();
    Form1 = nullptr;
    Form2 = nullptr;
    app_.reset();
  }

  TestForm1& form() { return *form1_; }
  const Form1Controls& c() { return form1_->Controls(); }
  const GameState& state() { return form1_->State(); }

  // Alerts would stop every run for a box; tests that run draws block them.
  void BlockAlerts() { c().CheckBox1->setChecked(true); }

  void RandomCombination() {
    c().Button2->click();
    ASSERT_TRUE(state().CombinationReady);
  }

  // Key press and release on a control that first takes the focus.
  void KeyOn(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    control->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), control);
    QTest::keyClick(control, key, modifiers);
  }

  // Fails the test, and closes the box, if any box opens.
  void FailOnAnyBox() {
    auto* poll = new QTimer(qApp);
    poll->setInterval(2);
    QObject::connect(poll, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "unexpected box: " << modal->windowTitle().toStdString();
        modal->close();
      }
    });
    poll->start();
  }

 private:
  int argc_ = 1;
  char arg0_[9] = "ui_tests";
  char* argv_[2] = {arg0_, nullptr};
  std::unique_ptr<TApplication> app_;
  std::unique_ptr<TestForm1> form1_;
  std::unique_ptr<TForm2> form2_;
};

}  // namespace sorbane::testing
