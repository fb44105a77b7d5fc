#include "form1_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "application.h"
#include "dpi.h"
#include "error_box.h"
#include "form1_placement.h"
#include "help_launcher.h"
#include "input_box.h"
#include "message_box.h"
#include "statistics_window.h"
#include "wide_text.h"
#include "window_keys.h"

namespace sorbane {

namespace {

constexpr wchar_t kClassName[] = L"TForm1";

// The display's refresh rate; 0 when the system does not tell it.
double RefreshRate() {
  HDC screen = GetDC(nullptr);
  const int hz = GetDeviceCaps(screen, VREFRESH);
  ReleaseDC(nullptr, screen);
  return hz;
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.style = CS_DBLCLKS;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = CreateSolidBrush(
      RGB((kForm1Colour >> 16) & 0xFF, (kForm1Colour >> 8) & 0xFF, kForm1Colour & 0xFF));
  window_class.lpszClassName = kClassName;
  RegisterClassExW(&window_class);
}

}  // namespace

TForm1::TForm1(HINSTANCE instance, TForm2& form2)
    : instance_(instance),
      form2_(form2),
      controller_(std::make_unique<Form1Controller>(*this, RefreshRate())) {
  RegisterWindowClass(instance, WindowProc);
  dpi_ = SystemDpi();
  const DesignedRect& r = kForm1DesignedRect;
  window_ = CreateWindowExW(0, kClassName, Wide(kForm1Caption).c_str(),
                            WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL, r.left,
                            r.top, MulDiv(r.width, dpi_, 96), MulDiv(r.height, dpi_, 96), nullptr,
                            nullptr, instance, this);
  if (!window_)
    throw std::runtime_error("cannot create the main window (error " +
                             std::to_string(GetLastError()) + ")");
  scroll_.Attach(window_);
  dpi_ = WindowDpi(window_);
  controls_.Create(window_, instance, dpi_);
  // The accelerator letters are always underlined.
  SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL | UISF_HIDEFOCUS),
               0);
  for (Form1Button button : kForm1Buttons) {
    SetWindowSubclass(controls_.Get(ButtonName(button)), ButtonProc, 1,
                      reinterpret_cast<DWORD_PTR>(this));
  }
  scroll_.Update(controls_.Extent());
  statistics_ = std::make_unique<StatisticsWindow>(controller_->GetGame(), window_);

  Application::Instance().SetMainWindow(window_,
                                        [this](const MSG& msg) { return PreviewKey(msg); });
  placement_ = std::make_unique<Form1Placement>(*this);
  controller_->Create(*placement_);
}

TForm1::~TForm1() {
  controller_.reset();
  statistics_.reset();
  if (window_)
    DestroyWindow(window_);
}

void TForm1::Show() {
  controller_->Show();
  ShowWindow(window_, pending_state_ == WindowState::kMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(window_);
  // The focus starts on the first control of the tab order.
  SetFocus(controls_.Get(kDefaultButton));
}

void TForm1::Destroy() {
  controller_->FlushDisplay();
  ShowWindow(window_, SW_HIDE);
  controller_->Destroy();
  Application::Instance().SetMainWindow(nullptr, nullptr);
}

// Sees a key press before the control that has the focus; true when the key
// is used up here and the control is not to get it.
bool TForm1::PreviewKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
    return false;
  return controller_->PreviewKey(ToKeyPress(msg), FocusOf(controls_, msg));
}

LRESULT CALLBACK TForm1::ButtonProc(HWND button, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                    DWORD_PTR form) {
  auto* self = reinterpret_cast<TForm1*>(form);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // The modifiers held when a mouse button goes down choose the variant.
      if (const std::optional<Form1Button> pressed =
              ButtonNamed(self->controls_.Entry(button).name))
        self->controller_->MouseDown(*pressed, HeldModifiers());
      break;
    default:
      break;
  }
  return DefSubclassProc(button, message, w, l);
}

void TForm1::Command(int id, int code, HWND control) {
  const ControlSpec* entry = controls_.SpecOfId(id);
  if (!entry || !control)
    return;
  if (entry->kind == ControlKind::kButton && code == BN_CLICKED) {
    if (const std::optional<Form1Button> button = ButtonNamed(entry->name))
      controller_->Click(*button);
  } else if (entry->kind == ControlKind::kComboBox && controls_.ComboChangedByUser(code)) {
    controller_->ComboBox1Change();
  }
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(l);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self || !self->window_)
    return DefWindowProcW(window, message, w, l);
  return self->Handle(message, w, l);
}

LRESULT TForm1::Handle(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND:
      Command(LOWORD(w), HIWORD(w), reinterpret_cast<HWND>(l));
      return 0;
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<LRESULT>(
          controls_.Colour(reinterpret_cast<HWND>(l), reinterpret_cast<HDC>(w)));
    case WM_CONTEXTMENU:
      // From the mouse over the background only (the text fields have their own
      // menu); from the keyboard (Shift+F10) at once.
      if (reinterpret_cast<HWND>(w) == window_ || l == -1)
        statistics_->OfferMenu(GET_X_LPARAM(l), GET_Y_LPARAM(l));
      return 0;
    case WM_ACTIVATE:
      if (focus_.Activate(window_, w))
        return 0;
      break;
    case WM_CLOSE:
      // The window stays until the loop returns: a run going on ends first.
      if (controller_->CloseQuery())
        Application::Instance().Terminate();
      return 0;
    case WM_QUERYENDSESSION:
      // The session's end asks as the close box does: the settings are saved.
      return controller_->CloseQuery() ? TRUE : FALSE;
    case WM_ENDSESSION:
      // FALSE: another program cancelled the end that WM_QUERYENDSESSION
      // saved for, and the user goes on.
      if (w)
        Application::Instance().Terminate();
      else
        controller_->CloseCancelled();
      return 0;
    case WM_SIZE:
      scroll_.Update(controls_.Extent());
      break;
    case WM_HSCROLL:
      scroll_.Scroll(SB_HORZ, LOWORD(w), controls_.Scale(8));
      return 0;
    case WM_VSCROLL:
      scroll_.Scroll(SB_VERT, LOWORD(w), controls_.Scale(8));
      return 0;
    case WM_DPICHANGED:
      ChangeDpi(HIWORD(w), *reinterpret_cast<const RECT*>(l));
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, w, l);
}

void TForm1::ChangeDpi(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  scroll_.Reset();
  controls_.LayOut(dpi);
  // Before the window is first shown, only the restore moves it: its stored
  // rectangle is in the pixels of the monitor it comes back to, and stays.
  if (IsWindowVisible(window_))
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  scroll_.Update(controls_.Extent());
}

std::string TForm1::ShownText(Field field) const {
  return controls_.FieldText(field);
}

void TForm1::ShowText(Field field, const std::string& text) {
  controls_.SetFieldText(field, text);
}

void TForm1::ShowPicture(Picture picture, bool visible) {
  controls_.ShowPicture(picture, visible);
}

void TForm1::ShowButton1Hint(bool on) {
  controls_.SetHintShown(controls_.Get("Button1"), on);
}

std::string TForm1::ComboBox1Text() const {
  return controls_.ComboText();
}

void TForm1::SetComboBox1Text(const std::string& text) {
  controls_.SetComboText(text);
}

bool TForm1::CheckBox1Checked() const {
  return SendMessageW(controls_.Get("CheckBox1"), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TForm1::SetCheckBox1Checked(bool on) {
  SendMessageW(controls_.Get("CheckBox1"), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

int TForm1::Left() const {
  RECT outer;
  GetWindowRect(window_, &outer);
  return outer.left;
}

int TForm1::Top() const {
  RECT outer;
  GetWindowRect(window_, &outer);
  return outer.top;
}

void TForm1::ClickButton(Form1Button button) {
  controller_->Click(button);
}

void TForm1::SetPromptEdit1Text(const std::string& text) {
  form2_.SetEdit1Text(text);
}

void TForm1::ShowMessageBox(const std::string& text, int x, int y) {
  ShowMessageBoxAt(window_, text, x, y);
}

std::string TForm1::ShowInputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& default_text, int left, int top) {
  return form2_.Prompt(caption, prompt, default_text, left, top);
}

void TForm1::ShowErrorBox(const std::string& message) {
  ExecErrorBox(window_, message);
}

void TForm1::OpenHelp(Report report) {
  ShowHelp(window_, report);
}

bool TForm1::EventsPending() {
  return Application::Instance().MessagesPending();
}

void TForm1::ProcessPendingEvents(bool frame_due) {
  // At a frame the statistics window follows, as far as its share of the
  // run allows.
  if (frame_due)
    statistics_->FollowFrame();
  Application::Instance().ProcessPending();
}

void TForm1::RefreshStatistics() {
  statistics_->Refresh();
}

void TForm1::Terminate() {
  Application::Instance().Terminate();
}

bool TForm1::Terminated() const {
  return Application::Instance().Terminated();
}

// Windows asks for the session's end through WM_QUERYENDSESSION, while the
// user can still read a box.
bool TForm1::SessionEnding() const {
  return false;
}

void TForm1::ReportOnStandardError(const std::string& text) {
  std::fputs((text + "\n").c_str(), stderr);
}

}  // namespace sorbane
