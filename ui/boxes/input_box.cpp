/*
 * Builds the input box's controls from the fixed designs in input_box_layout.h and runs the box
 * modally through Prompt. The constructor makes the controls once. Prompt sets the caption and the
 * prompt, hands a fixed corner to BoxWindow, runs exec and turns the result code into the edit's
 * text or the default text. The Ok button ends the loop through done with kOk; Annuler, Esc and
 * the close box end it with kCancel.
 */
#include "input_box.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "application.h"
#include "box_window.h"
#include "input_box_layout.h"
#include "window_keys.h"

namespace sorbane {

TForm2* Form2 = nullptr;

namespace {

template <typename Control>
Control* Make(const InputBoxControl& design, QWidget* parent) {
  auto* control = new Control(parent);
  control->setObjectName(QString::fromLatin1(design.name));
  // A positive design width places the control by its full rectangle; otherwise only its corner is
  // set and the control keeps its own size.
  if (design.place.width > 0)
    control->setGeometry(design.place.left, design.place.top, design.place.width,
                         design.place.height);
  else
    control->move(design.place.left, design.place.top);  // sized to its text
  return control;
}

QPushButton* MakeButton(const InputBoxControl& design, QWidget* parent) {
  QPushButton* button = Make<QPushButton>(design, parent);
  button->setText(QString::fromUtf8(design.caption));
  return button;
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form2"));
  // A box whose window is destroyed from outside is closed as by its close
  // box, and gets a new window at its next showing.
  window_ = new BoxWindow(this, [this] {
    // reject ends a running exec with kCancel before destroy drops the lost native window, so
    // Prompt returns the default text.
    reject();
    destroy();
  });
  setFixedSize(kInputBoxClient.width, kInputBoxClient.height);
  // The system's button-face colour.
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);

  Label1 = Make<QLabel>(kInputBoxPrompt, this);
  Label1->setTextFormat(Qt::PlainText);

  Edit1 = Make<QLineEdit>(kInputBoxEdit, this);
  // Lifts QLineEdit's default limit of 32767 characters, so that pasted text of any length is kept
  // whole.
  Edit1->setMaxLength(std::numeric_limits<int>::max());
  Label1->setBuddy(Edit1);  // the prompt names the field

  Button1 = MakeButton(kInputBoxOk, this);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

  Button2 = MakeButton(kInputBoxCancel, this);
  connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);

  setTabOrder(Edit1, Button1);
  setTabOrder(Button1, Button2);
}

QString TForm2::Prompt(const QString& caption, const QString& prompt, const QString& default_text,
                       int left, int top) {
  // Returns before any control is touched, so no box appears after Terminate was called.
  if (TApplication::Instance().Terminated())
    return default_text;
  setWindowTitle(caption);
  Label1->setText(prompt);
  // The accessible name is the prompt on one line, with each newline turned into a space.
  Edit1->setAccessibleName(QString(prompt).replace(QLatin1Char('\n'), QLatin1Char(' ')));
  Label1->adjustSize();
  // The placement ignores the outer size and always asks for left, top; BoxWindow moves the box
  // only as far as it takes to keep it inside the work area.
  window_->Place([left, top](const QSize&) { return QPoint(left, top); });
  const int result = exec();
  // The loop may also have been left because the program is ending.
  hide();
  // Any code other than kOk gives the default text.
  return result == kOk ? Edit1->text() : default_text;
}

void TForm2::Button1Click() {
  done(kOk);
}

void TForm2::Button2Click() {
  done(kCancel);
}

void TForm2::reject() {
  done(kCancel);
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised box is
  // restored; only the program's own showing moves focus to the edit and selects its text.
  if (!event->spontaneous())
    FormShow();
}

void TForm2::FormShow() {
  Edit1->setFocus();
  Edit1->selectAll();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  // close goes through QDialog's close handling to reject, so a close command also ends the loop
  // with kCancel.
  if (IsCloseCommand(*event)) {
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace sorbane
