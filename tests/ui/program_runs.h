#pragma once

// Runs of the whole program, one after another, in a temporary current
// directory: each start reads the settings file "./SorbaneV310.ini" that the
// previous run wrote. On the offscreen platform the primary screen is
// 800 x 800 at 96 pixels per inch and a window's frame is 2 pixels thick.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "application.h"
#include "form1_window.h"
#include "input_box.h"
#include "settings_file_test.h"

namespace sorbane::testing {

enum class Ending { kCloseBox, kButton5 };

// Notes the text of every message box that opens, and closes it.
class MessageBoxes : public QObject {
 public:
  MessageBoxes() { qApp->installEventFilter(this); }
  std::vector<QString> texts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        texts.push_back(box->text());
        QTimer::singleShot(0, box, &QWidget::close);
      }
    }
    return false;
  }
};

class ProgramRunTest : public SettingsFileTest {
 protected:
  void TearDown() override {
    Stop();
    SettingsFileTest::TearDown();
  }

  // Starts the program as its main does, up to Form1's first showing.
  void Start() {
    app_ = std::make_unique<TApplication>(argc_, argv_);
    app_->SetTitle(QStringLiteral("Sorbane et combinaisons"));
    boxes_ = std::make_unique<MessageBoxes>();
    form1_ = std::make_unique<TForm1>();
    Form1 = form1_.get();
    form2_ = std::make_unique<TForm2>();
    Form2 = form2_.get();
    form1_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1_.get()));
  }

  // The close box raises a close request, Button5 only ends the program; then
  // the windows are destroyed.
  void End(Ending ending) {
    if (ending == Ending::kCloseBox)
      form1_->close();
    else
      c().Button5->click();
    EXPECT_TRUE(TApplication::Instance().Terminated());
    Stop();
  }

  // The texts of the message boxes shown in the run under way, or else in
  // the latest one.
  const std::vector<QString>& Boxes() const { return boxes_ ? boxes_->texts : box_texts_; }

  TForm1& form() { return *form1_; }
  const Form1Controls& c() { return form1_->Controls(); }
  const GameState& state() { return form1_->State(); }

  // Lets the event loop run until done() holds, for at most a second.
  template <typename Done>
  static bool WaitUntil(Done done) {
    for (int i = 0; i < 200 && !done(); ++i)
      QTest::qWait(5);
    return done();
  }

 private:
  void Stop() {
    if (!app_)
      return;
    form2_.reset();
    Form2 = nullptr;
    form1_.reset();
    Form1 = nullptr;
    box_texts_ = boxes_->texts;
    boxes_.reset();
    app_.reset();
  }

  int argc_ = 1;
  char arg0_[9] = "ui_tests";
  char* argv_[2] = {arg0_, nullptr};
  std::unique_ptr<TApplication> app_;
  std::unique_ptr<MessageBoxes> boxes_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::vector<QString> box_texts_;
};

}  // namespace sorbane::testing
