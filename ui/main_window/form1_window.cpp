#include "form1_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>

#include "application.h"
#include "error_box.h"
#include "form1_placement.h"
#include "help_launcher.h"
#include "input_box.h"
#include "message_box.h"
#include "outer_geometry.h"
#include "qt_text.h"
#include "shell_open.h"
#include "window_keys.h"

namespace sorbane {

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      controls_(BuildForm1Controls(MakeScrolledClientArea(this))),
      controller_(*this, screen()->refreshRate()),
      statistics_(controller_.GetGame(), this),
      outer_(new OuterGeometry(this)),
      button1_hint_(controls_.Button1->toolTip()) {
  setObjectName(QStringLiteral("Form1"));
  // Being the first window created, this is the main window.
  if (!TApplication::Instance().MainForm())
    TApplication::Instance().SetMainForm(this);
  setWindowTitle(FromGame(kForm1Caption));
  QPalette colour = palette();
  colour.setColor(QPalette::Window, QColor::fromRgb(kForm1Colour));
  setPalette(colour);
  setAutoFillBackground(true);
  outer_->SetOuterRect(DesignedOuterRect());
  // The focus starts on the first control of the tab order.
  controls_.Button2->setFocus();

  ConnectHandlers();
  // Key preview: the window sees every key before the focused control does,
  // and notes the modifiers of mouse presses on the buttons.
  qApp->installEventFilter(this);

  placement_ = std::make_unique<Form1Placement>(*this);
  controller_.Create(*placement_);
}

TForm1::~TForm1() {
  qApp->removeEventFilter(this);
  if (TApplication::Instance().MainForm() == this)
    TApplication::Instance().SetMainForm(nullptr);
  controller_.FlushDisplay();
  hide();
  controller_.Destroy();
}

void TForm1::ConnectHandlers() {
  for (Form1Button button : kForm1Buttons) {
    connect(ButtonOf(controls_, button), &QPushButton::clicked, this,
            [this, button] { controller_.Click(button); });
  }
  connect(controls_.ComboBox1, &QComboBox::currentTextChanged, this, [this] {
    if (!combo_set_by_program_)
      controller_.ComboBox1Change();
  });
}

void TForm1::SaveWithoutDisplay() {
  placement_->KeepLastKnown();
  controller_.CloseQuery();
}

void TForm1::SetOuterRect(const QRect& rect) {
  outer_->SetOuterRect(rect);
}

std::optional<QRect> TForm1::ReadOuterRect() const {
  return outer_->ReadBack();
}

std::string TForm1::ShownText(Field field) const {
  return ToGame(FieldText(controls_, field));
}

void TForm1::ShowText(Field field, const std::string& text) {
  SetFieldText(controls_, field, FromGame(text));
}

void TForm1::ShowPicture(Picture picture, bool visible) {
  (picture == Picture::Gagne ? controls_.gagne : controls_.perdu)->setVisible(visible);
}

void TForm1::ShowButton1Hint(bool on) {
  controls_.Button1->setToolTip(on ? button1_hint_ : QString());
}

std::string TForm1::ComboBox1Text() const {
  return ToGame(controls_.ComboBox1->currentText());
}

void TForm1::SetComboBox1Text(const std::string& text) {
  const QScopedValueRollback<bool> by_program(combo_set_by_program_, true);
  controls_.ComboBox1->setCurrentText(FromGame(text));
}

bool TForm1::CheckBox1Checked() const {
  return controls_.CheckBox1->isChecked();
}

void TForm1::SetCheckBox1Checked(bool on) {
  controls_.CheckBox1->setChecked(on);
}

int TForm1::Left() const {
  return x();
}

int TForm1::Top() const {
  return y();
}

void TForm1::ClickButton(Form1Button button) {
  ButtonOf(controls_, button)->click();
}

void TForm1::SetPromptEdit1Text(const std::string& text) {
  Form2->Edit1->setText(FromGame(text));
}

void TForm1::ShowMessageBox(const std::string& text, int x, int y) {
  sorbane::ShowMessageAt(AsLines(text), x, y);
}

std::string TForm1::ShowInputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& default_text, int left, int top) {
  return ToGame(
      Form2->Prompt(FromGame(caption), AsLines(prompt), FromGame(default_text), left, top));
}

void TForm1::ShowErrorBox(const std::string& message) {
  ExecErrorBox(FromGame(message));
}

void TForm1::OpenHelp(Report report) {
  // The desktop's answer comes from the event loop; the window takes input
  // meanwhile, and the message, if any, comes then, while the window is there.
  const HelpLauncher launcher(
      [] { return QCoreApplication::applicationFilePath().toStdString(); }, ShellOpen,
      [window = QPointer<TForm1>(this), report = std::move(report)](const std::string& message) {
        if (window)
          report(message);
      });
  launcher.ShowHelp();
}

bool TForm1::EventsPending() {
  return pending_events_.MayHaveWork();
}

void TForm1::ProcessPendingEvents(bool frame_due) {
  // At a frame the main window paints first: under X a window's painting
  // first waits for the server to have done what it was sent, the main
  // window's painting among it, which the server does while the statistics
  // are worked out.
  if (frame_due) {
    QCoreApplication::processEvents();
    statistics_.FollowFrame();
  }
  QCoreApplication::processEvents();
  pending_events_.Processed();
}

void TForm1::RefreshStatistics() {
  statistics_.Refresh();
}

void TForm1::Terminate() {
  TApplication::Instance().Terminate();
}

bool TForm1::Terminated() const {
  return TApplication::Instance().Terminated();
}

bool TForm1::SessionEnding() const {
  return TApplication::Instance().SessionEnding();
}

void TForm1::ReportOnStandardError(const std::string& text) {
  TApplication::Instance().ReportOnStandardError(FromGame(text));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      for (Form1Button button : kForm1Buttons) {
        if (watched == ButtonOf(controls_, button))
          controller_.MouseDown(button,
                                ModifierKeys(static_cast<QMouseEvent*>(event)->modifiers()));
      }
      break;
    case QEvent::KeyPress: {
      const auto& key = *static_cast<QKeyEvent*>(event);
      if (watched == KeyTarget() &&
          controller_.PreviewKey(ToKeyPress(key), FocusOf(key, focusWidget())))
        return true;
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// The widget that a key press in this window goes to first.
QWidget* TForm1::KeyTarget() {
  QWidget* focus = focusWidget();
  return focus ? focus : this;
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  statistics_.Offer(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Alt+F4, for when no window manager takes it.
  if (IsCloseCommand(*event)) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window system shows the window again by itself, for instance when it
  // comes back from being minimised: only the program's own showings count.
  if (!event->spontaneous())
    controller_.Show();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The window stays until the loop returns: a run going on ends first.
  event->ignore();
  if (controller_.CloseQuery())
    TApplication::Instance().Terminate();
}

}  // namespace sorbane
