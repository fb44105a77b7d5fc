#include "Unit1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <exception>
#include <utility>

#include "application.h"
#include "error_box.h"
#include "form1_components.h"
#include "form1_placement.h"
#include "form_storage.h"
#include "help_launcher.h"
#include "message_box.h"
#include "outer_geometry.h"
#include "qt_text.h"
#include "input_box.h"
#include "screen_fit.h"
#include "shell_open.h"
#include "window_keys.h"

namespace sorbane {

TForm1* Form1 = nullptr;

namespace {

const PlacementRect kDesignedOuterRect{kForm1DesignedRect.left, kForm1DesignedRect.top,
                                       kForm1DesignedRect.left + kForm1DesignedRect.width,
                                       kForm1DesignedRect.top + kForm1DesignedRect.height};

// The designed place, brought onto the screens as a stored one is, so that a
// small screen shows the whole window.
QRect DesignedOuterRect() {
  std::vector<WindowBounds> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    areas.push_back({area.left(), area.top(), area.width(), area.height()});
  }
  const PlacementRect r = FitRectToScreens(kDesignedOuterRect, areas);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

DisplayFields::Widgets FieldWidgets(const Form1Controls& c) {
  return {{c.Edit1, c.Edit2, c.Edit3, c.Edit4, c.Edit5, c.Edit6, c.Edit7, c.Edit8},
          c.Label4,
          c.Label5,
          c.gagne,
          c.perdu};
}

// The settings storage's report of a failure: the error box, shown even once
// the program is ending, since the save at the window's destruction always
// comes after the end was asked for. Once the session ends nobody reads a
// box: the failure goes to standard error, also when the box was up as the
// session ended (the signal closes it).
void ShowSettingsFailure(const std::string& message) {
  TApplication& application = TApplication::Instance();
  if (!application.SessionEnding())
    ExecErrorBox(FromGame(message));
  if (application.SessionEnding())
    application.ReportOnStandardError(ErrorBoxText(FromGame(message)));
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      game_(*this, clock_),
      controls_(BuildForm1Controls(MakeClientArea())),
      display_(FieldWidgets(controls_)),
      frame_(screen()->refreshRate()),
      statistics_(game_, this),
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
  // and notes the modifiers of mouse presses on the buttons that have variants.
  qApp->installEventFilter(this);

  OnShow = [this] { FormShow(); };
  // Whatever takes over OnShow, OnCloseQuery or OnDestroy (the settings
  // storage) does it here, once the controls exist and before FormCreate.
  placement_ = std::make_unique<Form1Placement>(*this);
  components_ = std::make_unique<Form1Components>(*this);
  FormStorage1 = std::make_unique<TFormStorage>(
      *placement_, *components_, ShowSettingsFailure,
      std::vector<std::string>(kForm1StoredProps.begin(), kForm1StoredProps.end()));
  Dispatch([this] { FormCreate(); });
}

TForm1::~TForm1() {
  qApp->removeEventFilter(this);
  if (TApplication::Instance().MainForm() == this)
    TApplication::Instance().SetMainForm(nullptr);
  display_.Flush();
  hide();
  Dispatch([this] {
    if (OnDestroy)
      OnDestroy();
  });
}

QWidget* TForm1::MakeClientArea() {
  // Scroll bars appear when the client area is smaller than the controls.
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);
  auto* client = new QWidget;
  scroll->setWidget(client);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  return client;
}

void TForm1::ConnectHandlers() {
  const auto on_click = [this](QPushButton* button, void (TForm1::*handler)()) {
    connect(button, &QPushButton::clicked, this,
            [this, handler] { Dispatch([this, handler] { (this->*handler)(); }); });
  };
  on_click(controls_.Button1, &TForm1::Button1Click);
  on_click(controls_.Button2, &TForm1::Button2Click);
  on_click(controls_.Button3, &TForm1::Button3Click);
  on_click(controls_.Button4, &TForm1::Button4Click);
  on_click(controls_.Button5, &TForm1::Button5Click);
  on_click(controls_.Button6, &TForm1::Button6Click);
  on_click(controls_.Button7, &TForm1::Button7Click);
  connect(controls_.ComboBox1, &QComboBox::currentTextChanged, this, [this] {
    if (!combo_set_by_program_)
      Dispatch([this] { ComboBox1Change(); });
  });
}

void TForm1::Dispatch(const std::function<void()>& work) {
  // While the program ends every box is cancelled at once, and a handler that
  // asks again after a refused entry would get the same default text back
  // forever; ending_prompt_given_ tells that this event already had its box.
  const bool outer_prompt_given = std::exchange(ending_prompt_given_, false);
  // Handlers and the hooks of OnShow, OnCloseQuery and OnDestroy read the
  // controls as the game last wrote them, even in the middle of a frame.
  display_.Flush();
  try {
    work();
  } catch (const std::exception& failure) {
    display_.Flush();
    ShowErrorBox(QString::fromStdString(failure.what()));
  }
  display_.Flush();
  statistics_.Refresh();
  ending_prompt_given_ = outer_prompt_given;
}

void TForm1::FormCreate() {
  game_.StartupReset();
}

void TForm1::FormShow() {
  game_.RecordShownCombination();
}

void TForm1::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
  if (IsHelpKey(ToKeyPress(key, shift)))
    ShowHelp();
}

void TForm1::Button1Click() {
  game_.Draw();
}

void TForm1::Button2MouseDown(Qt::KeyboardModifiers shift) {
  PressVariant(game_, "Button2", ModifierKeys(shift));
}

void TForm1::Button2KeyDown(int key, Qt::KeyboardModifiers shift) {
  SpaceVariant(game_, "Button2", ToKeyPress(key, shift));
}

void TForm1::Button2Click() {
  game_.NewCombination();
}

void TForm1::Button3MouseDown(Qt::KeyboardModifiers shift) {
  PressVariant(game_, "Button3", ModifierKeys(shift));
}

void TForm1::Button3KeyDown(int key, Qt::KeyboardModifiers shift) {
  SpaceVariant(game_, "Button3", ToKeyPress(key, shift));
}

void TForm1::Button3Click() {
  game_.Run(kHundredRun);
}

void TForm1::Button4Click() {
  ShowHelp();
}

void TForm1::Button5Click() {
  TApplication::Instance().Terminate();
}

void TForm1::Button6MouseDown(Qt::KeyboardModifiers shift) {
  PressVariant(game_, "Button6", ModifierKeys(shift));
}

void TForm1::Button6KeyDown(int key, Qt::KeyboardModifiers shift) {
  SpaceVariant(game_, "Button6", ToKeyPress(key, shift));
}

void TForm1::Button6Click() {
  game_.Run(kThousandRun);
}

void TForm1::Button7Click() {
  game_.SetStopAmount();
}

void TForm1::ComboBox1Change() {
  game_.SizeChanged();
}

void TForm1::ShowHelp() {
  // The desktop's answer comes from the event loop; the window takes input
  // meanwhile, and the message, if any, comes then, while the window is there.
  const HelpLauncher launcher(
      [] { return QCoreApplication::applicationFilePath().toStdString(); }, ShellOpen,
      [window = QPointer<TForm1>(this)](const std::string& message) {
        if (window)
          window->ShowMessageAt(message, window->Left() + 40, window->Top() + 40);
      });
  launcher.ShowHelp();
}

void TForm1::SetOuterRect(const QRect& rect) {
  outer_->SetOuterRect(rect);
}

std::optional<QRect> TForm1::ReadOuterRect() const {
  return outer_->ReadBack();
}

std::string TForm1::Text(Field field) const {
  return display_.Text(field);
}

void TForm1::SetText(Field field, const std::string& text) {
  display_.SetText(field, text);
}

void TForm1::SetPictureVisible(Picture picture, bool visible) {
  display_.SetPictureVisible(picture, visible);
}

void TForm1::SetButton1ShowHint(bool on) {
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

int TForm1::Left() const {
  return x();
}

int TForm1::Top() const {
  return y();
}

void TForm1::SetPromptEdit1Text(const std::string& text) {
  Form2->Edit1->setText(FromGame(text));
}

void TForm1::ShowMessageAt(const std::string& text, int x, int y) {
  display_.Flush();
  statistics_.Refresh();
  sorbane::ShowMessageAt(AsLines(text), x, y);
}

std::string TForm1::Prompt(const std::string& caption, const std::string& prompt,
                           const std::string& default_text, int left, int top) {
  display_.Flush();
  statistics_.Refresh();
  if (TApplication::Instance().Terminated()) {
    // The first box of an event gives its default text; asking again could
    // only bring back what was just refused, so a later one gives the empty
    // text, on which every caller gives up.
    if (ending_prompt_given_)
      return {};
    ending_prompt_given_ = true;
  }
  return ToGame(
      Form2->Prompt(FromGame(caption), AsLines(prompt), FromGame(default_text), left, top));
}

void TForm1::ProcessMessages() {
  // Input is handled after every draw; the widgets, and so the painting,
  // follow at the display's rate, the statistics window's with them. The
  // main window paints first: under X a window's painting first waits for
  // the server to have done what it was sent, the main window's painting
  // among it, which the server does while the statistics are worked out.
  if (frame_.Due()) {
    display_.Flush();
    QCoreApplication::processEvents();
    statistics_.FollowFrame();
  }
  QCoreApplication::processEvents();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const Qt::KeyboardModifiers shift = static_cast<QMouseEvent*>(event)->modifiers();
      if (watched == controls_.Button2)
        Dispatch([this, shift] { Button2MouseDown(shift); });
      else if (watched == controls_.Button3)
        Dispatch([this, shift] { Button3MouseDown(shift); });
      else if (watched == controls_.Button6)
        Dispatch([this, shift] { Button6MouseDown(shift); });
      break;
    }
    case QEvent::KeyPress:
      if (watched == KeyTarget() && PreviewKey(watched, *static_cast<QKeyEvent*>(event)))
        return true;
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  statistics_.Offer(event);
}

// Sees a key press before the control that has the focus; true when the key
// is used up here and the control is not to get it.
bool TForm1::PreviewKey(QObject* target, const QKeyEvent& key) {
  Dispatch([this, &key] { FormKeyDown(key.key(), key.modifiers()); });
  // Alt and a letter act from every control, the size box included, which
  // would otherwise type the letter and raise its change event.
  if (IsAltLetter(ToKeyPress(key))) {
    if (QPushButton* button = DialogKeyButton(key)) {
      button->click();
      return true;
    }
    if (target == controls_.ComboBox1)
      return true;
  }
  if (!key.isAutoRepeat()) {
    if (target == controls_.Button2)
      Dispatch([this, &key] { Button2KeyDown(key.key(), key.modifiers()); });
    else if (target == controls_.Button3)
      Dispatch([this, &key] { Button3KeyDown(key.key(), key.modifiers()); });
    else if (target == controls_.Button6)
      Dispatch([this, &key] { Button6KeyDown(key.key(), key.modifiers()); });
  }
  return false;
}

// The widget that a key press in this window goes to first.
QWidget* TForm1::KeyTarget() {
  QWidget* focus = focusWidget();
  return focus ? focus : this;
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Keys that the focused control leaves come here.
  if (QPushButton* button = DialogKeyButton(*event)) {
    button->click();
    return;
  }
  if (IsCloseCommand(*event)) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The button that a dialog key clicks (form1_keys.h).
QPushButton* TForm1::DialogKeyButton(const QKeyEvent& event) {
  QWidget* focus = focusWidget();
  auto* focused_button = qobject_cast<QPushButton*>(focus);
  FocusKind kind = FocusKind::kTextInput;
  if (focused_button)
    kind = FocusKind::kButton;
  else if (qobject_cast<QAbstractButton*>(focus))
    kind = FocusKind::kCheckBox;
  else if (!focus)
    kind = FocusKind::kNone;
  const QByteArray focused_name = focused_button ? focused_button->objectName().toLatin1() : "";
  const ControlSpec* target = sorbane::DialogKeyButton(
      ToKeyPress(event), kind, focused_button ? focused_name.constData() : nullptr);
  return target ? findChild<QPushButton*>(QString::fromLatin1(target->name)) : nullptr;
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first showing: the window system shows the window again, for
  // instance when it comes back from being minimised, and the settings must
  // not be put back then.
  if (event->spontaneous() || std::exchange(shown_, true))
    return;
  Dispatch([this] {
    if (OnShow)
      OnShow();
  });
}

bool TForm1::CloseQuery() {
  bool close_allowed = false;
  Dispatch([&] {
    bool can_close = true;
    if (OnCloseQuery)
      OnCloseQuery(can_close);
    close_allowed = can_close;
  });
  return close_allowed;
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The window stays until the loop returns: a run going on ends first.
  event->ignore();
  if (CloseQuery())
    TApplication::Instance().Terminate();
}

}  // namespace sorbane
