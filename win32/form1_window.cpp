#include "form1_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "application.h"
#include "control_components.h"
#include "dpi.h"
#include "error_box.h"
#include "form1_placement.h"
#include "form_storage.h"
#include "help_launcher.h"
#include "input_box.h"
#include "message_box.h"
#include "statistics_window.h"
#include "wide_text.h"

namespace sorbane {

namespace {

constexpr wchar_t kClassName[] = L"TForm1";

// The modifier keys held at the time of the message being handled.
unsigned HeldModifiers() {
  unsigned held = 0;
  if (GetKeyState(VK_SHIFT) < 0)
    held |= kShiftKey;
  if (GetKeyState(VK_CONTROL) < 0)
    held |= kCtrlKey;
  if (GetKeyState(VK_MENU) < 0)
    held |= kAltKey;
  if (GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0)
    held |= kOtherModifier;
  return held;
}

KeyPress ToKeyPress(WPARAM virtual_key) {
  KeyPress key;
  key.modifiers = HeldModifiers();
  if (virtual_key >= 'A' && virtual_key <= 'Z') {
    key.key = Key::kLetter;
    key.letter = static_cast<char>(virtual_key);
    return key;
  }
  switch (virtual_key) {
    case VK_RETURN:
      key.key = Key::kEnter;
      break;
    case VK_ESCAPE:
      key.key = Key::kEscape;
      break;
    case VK_SPACE:
      key.key = Key::kSpace;
      break;
    case VK_F1:
      key.key = Key::kF1;
      break;
    case VK_F4:
      key.key = Key::kF4;
      break;
    default:
      break;
  }
  return key;
}

// The settings storage's report of a failure: the error box, shown even once
// the program is ending, since the save at the window's destruction always
// comes after the end was asked for.
void ShowSettingsFailure(const std::string& message) {
  ExecErrorBox(Application::Instance().MainWindow(), message);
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
    : instance_(instance), form2_(form2), game_(*this, clock_) {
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
  dpi_ = WindowDpi(window_);
  controls_.Create(window_, instance, dpi_);
  // The accelerator letters are always underlined.
  SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL | UISF_HIDEFOCUS),
               0);
  DisplayFields::Controls fields{};
  const char* names[] = {"Edit1", "Edit2", "Edit3", "Edit4",  "Edit5",
                         "Edit6", "Edit7", "Edit8", "Label4", "Label5"};
  for (std::size_t i = 0; i < fields.fields.size(); ++i)
    fields.fields[i] = controls_.Get(names[i]);
  fields.gagne = controls_.Get("gagne");
  fields.perdu = controls_.Get("perdu");
  display_ =
      std::make_unique<DisplayFields>(fields, [this](HWND label) { controls_.FitLabel(label); });
  for (const char* button :
       {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7"}) {
    SetWindowSubclass(controls_.Get(button), ButtonProc, 1, reinterpret_cast<DWORD_PTR>(this));
  }
  UpdateScrollBars();
  statistics_ = std::make_unique<StatisticsWindow>(game_, window_);

  Application::Instance().SetMainWindow(window_,
                                        [this](const MSG& msg) { return PreviewKey(msg); });

  OnShow = [this] { FormShow(); };
  // The settings storage takes over OnShow, OnCloseQuery and OnDestroy here,
  // once the controls exist and before FormCreate.
  placement_ = std::make_unique<Form1Placement>(*this);
  components_ = std::make_unique<ControlComponents>();
  for (Field field : {Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4, Field::Edit5,
                      Field::Edit6, Field::Edit7, Field::Edit8}) {
    const std::string name = names[static_cast<int>(field)];
    components_->AddText([name] { return name; }, [this, field] { return Text(field); },
                         [this, field](const std::string& text) { SetText(field, text); });
  }
  components_->AddText([] { return std::string("ComboBox1"); }, [this] { return ComboBox1Text(); },
                       [this](const std::string& text) { SetComboBox1Text(text); });
  HWND check_box = controls_.Get("CheckBox1");
  components_->AddChecked(
      [] { return std::string("CheckBox1"); },
      [check_box] { return SendMessageW(check_box, BM_GETCHECK, 0, 0) == BST_CHECKED; },
      [check_box](bool on) {
        SendMessageW(check_box, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
      });
  FormStorage1 = std::make_unique<TFormStorage>(
      *placement_, *components_, ShowSettingsFailure,
      std::vector<std::string>(kForm1StoredProps.begin(), kForm1StoredProps.end()));
  FormStorage1->IniFileName = kSettingsFileName;
  Dispatch([this] { FormCreate(); });
}

TForm1::~TForm1() {
  FormStorage1.reset();
  statistics_.reset();
  if (window_)
    DestroyWindow(window_);
}

void TForm1::Show() {
  if (std::exchange(shown_, true))
    return;
  Dispatch([this] {
    if (OnShow)
      OnShow();
  });
  ShowWindow(window_, pending_state_ == WindowState::kMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(window_);
  // The focus starts on the first control of the tab order.
  SetFocus(controls_.Get(kDefaultButton));
}

void TForm1::Destroy() {
  display_->Flush();
  ShowWindow(window_, SW_HIDE);
  Dispatch([this] {
    if (OnDestroy)
      OnDestroy();
  });
  Application::Instance().SetMainWindow(nullptr, nullptr);
}

void TForm1::Dispatch(const std::function<void()>& work) {
  // While the program ends every box is cancelled at once, and a handler that
  // asks again after a refused entry would get the same default text back
  // forever; ending_prompt_given_ tells that this event already had its box.
  const bool outer_prompt_given = std::exchange(ending_prompt_given_, false);
  display_->Flush();
  try {
    work();
  } catch (const std::exception& failure) {
    display_->Flush();
    ShowErrorBox(window_, failure.what());
  }
  display_->Flush();
  statistics_->Refresh();
  ending_prompt_given_ = outer_prompt_given;
}

void TForm1::FormCreate() {
  game_.StartupReset();
}

void TForm1::FormShow() {
  game_.RecordShownCombination();
}

void TForm1::FormKeyDown(const KeyPress& key) {
  if (IsHelpKey(key))
    ShowHelp();
}

void TForm1::Button1Click() {
  game_.Draw();
}

void TForm1::Button2Click() {
  game_.NewCombination();
}

void TForm1::Button3Click() {
  game_.Run(kHundredRun);
}

void TForm1::Button4Click() {
  ShowHelp();
}

void TForm1::Button5Click() {
  Application::Instance().Terminate();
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
  sorbane::ShowHelp(window_, [this](const std::string& message) {
    ShowMessageAt(message, Left() + 40, Top() + 40);
  });
}

void TForm1::Click(const char* button) {
  static const std::pair<const char*, void (TForm1::*)()> handlers[] = {
      {"Button1", &TForm1::Button1Click}, {"Button2", &TForm1::Button2Click},
      {"Button3", &TForm1::Button3Click}, {"Button4", &TForm1::Button4Click},
      {"Button5", &TForm1::Button5Click}, {"Button6", &TForm1::Button6Click},
      {"Button7", &TForm1::Button7Click}};
  for (const auto& [name, handler] : handlers) {
    if (std::string_view(name) == button) {
      Dispatch([this, handler = handler] { (this->*handler)(); });
      return;
    }
  }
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

FocusKind TForm1::FocusedKind(const char** focused_button) const {
  *focused_button = nullptr;
  HWND focus = GetFocus();
  if (!focus)
    return FocusKind::kNone;
  // The size selector's text field is a child of the selector.
  if (!controls_.Has(focus) && controls_.Has(GetParent(focus)))
    focus = GetParent(focus);
  if (!controls_.Has(focus))
    return FocusKind::kNone;
  const ControlSpec& entry = controls_.Entry(focus);
  switch (entry.kind) {
    case ControlKind::kButton:
      *focused_button = entry.name;
      return FocusKind::kButton;
    case ControlKind::kCheckBox:
      return FocusKind::kCheckBox;
    default:
      return FocusKind::kTextInput;
  }
}

// Sees a key press before the control that has the focus; true when the key
// is used up here and the control is not to get it.
bool TForm1::PreviewKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
    return false;
  const KeyPress key = ToKeyPress(msg.wParam);
  Dispatch([this, &key] { FormKeyDown(key); });
  const char* focused_button = nullptr;
  const FocusKind focus = FocusedKind(&focused_button);
  // An open list of the size selector takes Enter and Esc itself.
  if ((key.key == Key::kEnter || key.key == Key::kEscape) &&
      SendMessageW(controls_.Get("ComboBox1"), CB_GETDROPPEDSTATE, 0, 0))
    return false;
  if (const ControlSpec* button = DialogKeyButton(key, focus, focused_button)) {
    Click(button->name);
    return true;
  }
  // Alt and a letter never types into the size selector.
  if (IsAltLetter(key) && focus == FocusKind::kTextInput)
    return true;
  const bool repeated = (msg.lParam & (1 << 30)) != 0;
  if (focused_button && !repeated)
    Dispatch([this, &key, focused_button] { SpaceVariant(game_, focused_button, key); });
  return false;
}

LRESULT CALLBACK TForm1::ButtonProc(HWND button, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                    DWORD_PTR form) {
  auto* self = reinterpret_cast<TForm1*>(form);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      // The modifiers held when a mouse button goes down choose the variant.
      const char* name = self->controls_.Entry(button).name;
      const unsigned held = HeldModifiers();
      self->Dispatch([self, name, held] { PressVariant(self->game_, name, held); });
      break;
    }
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
    Click(entry->name);
  } else if (entry->kind == ControlKind::kComboBox) {
    combo_text_.reset();
    if (combo_set_by_program_)
      return;
    if (code == CBN_SELCHANGE) {
      // The field shows the chosen item only after this notification.
      const LRESULT item = SendMessageW(control, CB_GETCURSEL, 0, 0);
      if (item == CB_ERR)
        return;
      wchar_t text[16] = {};
      if (SendMessageW(control, CB_GETLBTEXTLEN, item, 0) < 16)
        SendMessageW(control, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text));
      combo_set_by_program_ = true;
      SetWindowTextW(control, text);
      combo_set_by_program_ = false;
      Dispatch([this] { ComboBox1Change(); });
    } else if (code == CBN_EDITCHANGE) {
      Dispatch([this] { ComboBox1Change(); });
    }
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
      // The focus comes back to the control that had it.
      if (LOWORD(w) == WA_INACTIVE) {
        focus_before_deactivation_ = GetFocus();
      } else if (focus_before_deactivation_ && IsChild(window_, focus_before_deactivation_)) {
        SetFocus(focus_before_deactivation_);
        return 0;
      }
      break;
    case WM_CLOSE:
      // The window stays until the loop returns: a run going on ends first.
      if (CloseQuery())
        Application::Instance().Terminate();
      return 0;
    case WM_QUERYENDSESSION:
      // The session's end asks as the close box does: the settings are saved.
      return CloseQuery() ? TRUE : FALSE;
    case WM_ENDSESSION:
      if (w)
        Application::Instance().Terminate();
      return 0;
    case WM_SIZE:
      UpdateScrollBars();
      break;
    case WM_HSCROLL:
      Scroll(SB_HORZ, LOWORD(w));
      return 0;
    case WM_VSCROLL:
      Scroll(SB_VERT, LOWORD(w));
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
  // Scroll back first: the controls are placed from the client's origin.
  ScrollWindowEx(window_, scrolled_.x, scrolled_.y, nullptr, nullptr, nullptr, nullptr,
                 SW_SCROLLCHILDREN);
  scrolled_ = {0, 0};
  controls_.LayOut(dpi);
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  UpdateScrollBars();
}

// Scroll bars appear when the client area is smaller than the controls.
void TForm1::UpdateScrollBars() {
  RECT client;
  GetClientRect(window_, &client);
  const SIZE extent = controls_.Extent();
  const struct {
    int bar;
    LONG extent;
    LONG page;
    LONG* scrolled;
  } bars[] = {{SB_HORZ, extent.cx, client.right, &scrolled_.x},
              {SB_VERT, extent.cy, client.bottom, &scrolled_.y}};
  for (const auto& b : bars) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = b.extent > b.page ? b.extent - 1 : 0;
    info.nPage = static_cast<UINT>(b.page);
    const LONG limit = b.extent > b.page ? b.extent - b.page : 0;
    if (*b.scrolled > limit) {
      const LONG back = *b.scrolled - limit;
      ScrollWindowEx(window_, b.bar == SB_HORZ ? back : 0, b.bar == SB_VERT ? back : 0, nullptr,
                     nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
      *b.scrolled = limit;
    }
    info.nPos = *b.scrolled;
    SetScrollInfo(window_, b.bar, &info, TRUE);
  }
}

void TForm1::Scroll(int bar, WORD request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  int position = info.nPos;
  const int line = controls_.Scale(8);
  switch (request) {
    case SB_LINEUP:
      position -= line;
      break;
    case SB_LINEDOWN:
      position += line;
      break;
    case SB_PAGEUP:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    default:
      break;
  }
  const int limit = info.nMax - static_cast<int>(info.nPage) + 1;
  position = std::max(0, std::min(position, std::max(0, limit)));
  LONG& scrolled = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
  const int delta = static_cast<int>(scrolled) - position;
  if (delta == 0)
    return;
  scrolled = position;
  ScrollWindowEx(window_, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr,
                 nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(window_, bar, &info, TRUE);
}

std::string TForm1::Text(Field field) const {
  return display_->Text(field);
}

void TForm1::SetText(Field field, const std::string& text) {
  display_->SetText(field, text);
}

void TForm1::SetPictureVisible(Picture picture, bool visible) {
  display_->SetPictureVisible(picture, visible);
}

void TForm1::SetButton1ShowHint(bool on) {
  controls_.SetHintShown(controls_.Get("Button1"), on);
}

std::string TForm1::ComboBox1Text() const {
  if (combo_text_)
    return *combo_text_;
  HWND combo = controls_.Get("ComboBox1");
  const int length = GetWindowTextLengthW(combo);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(combo, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  combo_text_ = Narrow(text);
  return *combo_text_;
}

void TForm1::SetComboBox1Text(const std::string& text) {
  combo_text_.reset();
  combo_set_by_program_ = true;
  SetWindowTextW(controls_.Get("ComboBox1"), Wide(text).c_str());
  combo_set_by_program_ = false;
}

bool TForm1::CheckBox1Checked() const {
  return SendMessageW(controls_.Get("CheckBox1"), BM_GETCHECK, 0, 0) == BST_CHECKED;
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

void TForm1::SetPromptEdit1Text(const std::string& text) {
  form2_.SetEdit1Text(text);
}

void TForm1::ShowMessageAt(const std::string& text, int x, int y) {
  display_->Flush();
  statistics_->Refresh();
  if (Application::Instance().Terminated())
    return;
  ShowMessageBoxAt(window_, text, x, y);
}

std::string TForm1::Prompt(const std::string& caption, const std::string& prompt,
                           const std::string& default_text, int left, int top) {
  display_->Flush();
  statistics_->Refresh();
  if (Application::Instance().Terminated()) {
    // The first box of an event gives its default text; asking again could
    // only bring back what was just refused, so a later one gives the empty
    // text, on which every caller gives up.
    if (ending_prompt_given_)
      return {};
    ending_prompt_given_ = true;
    return default_text;
  }
  return form2_.Prompt(caption, prompt, default_text, left, top);
}

void TForm1::ProcessMessages() {
  // Input is handled after every draw; the controls, and so the painting,
  // follow at the display's rate, the statistics window's as far as its
  // share of the run allows.
  if (frame_.Due()) {
    display_->Flush();
    statistics_->FollowFrame();
    ++frames_;
  }
  Application::Instance().ProcessPending();
}

}  // namespace sorbane
