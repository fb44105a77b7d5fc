/*
 * Implements the reusable input box: Create builds the hidden frame once, with a prompt, an edit
 * field and OK and Cancel buttons. WindowProc finds the object through the pointer stored at
 * window creation. Each Prompt sets the texts, lays the box out for the owner's monitor and places
 * it. It then runs a nested modal loop until a button or the close box sets modal_result_, hides
 * the box and returns the field or the default text. Create must run before Prompt, and LayOut
 * must run again whenever the resolution or the prompt changes.
 */
#include "input_box.h"

#include <utility>

#include "application.h"
#include "box_class.h"
#include "box_screen.h"
#include "dpi.h"
#include "form1_controls.h"
#include "input_box_layout.h"
#include "modal.h"
#include "wide_text.h"

namespace sorbane {

namespace {

// Window class name under which the box's frame is registered.
constexpr wchar_t kClassName[] = L"TForm2";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
// The button identifiers double as command IDs, so WM_COMMAND can tell which one was clicked and
// LayOut can find both buttons with GetDlgItem.
constexpr int kOk = IDOK;          // ModalResult 1
constexpr int kCancel = IDCANCEL;  // ModalResult 2

}  // namespace

// The window and its controls go before the font that they were given, so no control is left
// holding a deleted font.
TForm2::~TForm2() {
  if (window_)
    DestroyWindow(window_);
  if (font_)
    DeleteObject(font_);
}

// The object pointer passed as the creation parameter is what WindowProc stores at WM_NCCREATE.
// Every window starts at zero size, and LayOut gives the real sizes at the end.
void TForm2::Create(HWND owner, int dpi) {
  owner_ = owner;
  HINSTANCE instance = Application::Instance().Handle();
  RegisterBoxClass(kClassName, WindowProc);

  window_ = CreateWindowExW(kExStyle, kClassName, L"", kStyle, 0, 0, 0, 0, owner, nullptr, instance,
                            this);
  const auto make = [this, instance](const InputBoxControl& design, DWORD ex_style,
                                     const wchar_t* window_class, DWORD style, int id) {
    return CreateWindowExW(ex_style, window_class, Wide(design.caption).c_str(),
                           WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
  };
  // The prompt and the field take ID 0; only the two buttons need IDs to be found again.
  label1_ = make(kInputBoxPrompt, 0, L"STATIC", SS_LEFT | SS_NOPREFIX, 0);
  edit1_ = make(kInputBoxEdit, WS_EX_CLIENTEDGE, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, 0);
  // A limit of 0 lifts the edit control's default length limit to its maximum.
  SendMessageW(edit1_, EM_SETLIMITTEXT, 0, 0);
  make(kInputBoxOk, 0, L"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, kOk);
  make(kInputBoxCancel, 0, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, kCancel);
  LayOut(dpi);
}

// dpi_ is set first because Scale reads it for every size below. A new font is made before the old
// one is released.
void TForm2::LayOut(int dpi) {
  dpi_ = dpi;
  HFONT old_font = std::exchange(font_, CreateWindowFont(dpi, false));
  // Each control gets the new font before it moves; its left and top come from the design, scaled.
  // For example, a left of 8 at 120 dpi becomes MulDiv(8,120,96) = 10.
  const auto place = [this](HWND control, const WindowBounds& design, int width, int height) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SetWindowPos(control, nullptr, Scale(design.left), Scale(design.top), width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  };
  const std::pair<HWND, const InputBoxControl&> fixed[] = {
      {edit1_, kInputBoxEdit},
      {GetDlgItem(window_, kOk), kInputBoxOk},
      {GetDlgItem(window_, kCancel), kInputBoxCancel}};
  for (const auto& [control, design] : fixed)
    place(control, design.place, Scale(design.place.width), Scale(design.place.height));
  // The prompt sizes itself to its lines.
  HDC dc = GetDC(label1_);
  HGDIOBJ old = SelectObject(dc, font_);
  RECT size{0, 0, 0, 0};
  // With a zero-sized rectangle and no word break, DT_CALCRECT returns the width of the longest
  // line and the height of all lines. A two-line prompt is therefore two font lines high.
  DrawTextW(dc, prompt_.c_str(), -1, &size, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
  SelectObject(dc, old);
  ReleaseDC(label1_, dc);
  place(label1_, kInputBoxPrompt.place, size.right, size.bottom);

  // The design's client size, scaled, is grown by the frame for this resolution so that the
  // window's outer size can be set.
  RECT outer{0, 0, Scale(kInputBoxClient.width), Scale(kInputBoxClient.height)};
  AdjustWindowRectForDpi(outer, kStyle, kExStyle, dpi);
  SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(window_, nullptr, TRUE);
  // The old font is deleted only after every control has been switched to the new one.
  if (old_font)
    DeleteObject(old_font);
}

// Moved to a monitor of another scale: laid out anew at the place that the
// system suggests. Hidden, the box is only being placed by Prompt, which has
// laid it out for the monitor it opens on.
void TForm2::ChangeDpi(int dpi, const RECT& suggested) {
  if (!IsWindowVisible(window_))
    return;
  LayOut(dpi);
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK TForm2::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  // Messages that arrive before WM_NCCREATE find no stored pointer, hence the null checks on self.
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(
        window, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
  }
  auto* self = reinterpret_cast<TForm2*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_COMMAND:
      // Only a click of OK or Cancel ends the box, with 1 for OK and 2 for Cancel; other commands
      // are swallowed.
      if (self && (LOWORD(w) == kOk || LOWORD(w) == kCancel) && HIWORD(w) == BN_CLICKED)
        self->modal_result_ = LOWORD(w) == kOk ? 1 : 2;
      return 0;
    case WM_CLOSE:
      // Closing through the frame is treated as Cancel. The window is not destroyed, because it is
      // reused.
      if (self)
        self->modal_result_ = 2;
      return 0;
    case WM_ACTIVATE:
      if (self && self->focus_.Activate(window, w))
        return 0;
      break;
    case WM_CTLCOLORSTATIC:
      // Static text draws with no background of its own over the button-face brush.
      SetBkMode(reinterpret_cast<HDC>(w), TRANSPARENT);
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_DPICHANGED:
      // The high word carries the new resolution, and l points to the rectangle that the system
      // suggests.
      if (self)
        self->ChangeDpi(HIWORD(w), *reinterpret_cast<const RECT*>(l));
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, w, l);
}

void TForm2::SetEdit1Text(const std::string& text) {
  SetWindowTextW(edit1_, Wide(text).c_str());
}

std::string TForm2::Edit1Text() const {
  const int length = GetWindowTextLengthW(edit1_);
  // One extra character for the terminator that GetWindowTextW writes; the string is then cut back
  // to the real length.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(edit1_, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return Narrow(text);
}

std::string TForm2::Prompt(const std::string& caption, const std::string& prompt,
                           const std::string& default_text, int left, int top) {
  SetWindowTextW(window_, Wide(caption).c_str());
  // prompt_ must be set before LayOut, which measures it to size the label.
  prompt_ = Wide(WithCrLf(prompt));
  SetWindowTextW(label1_, prompt_.c_str());
  // The box is laid out for the resolution of the monitor holding the owner, then placed by its
  // outer size.
  LayOut(WorkAreaDpiOf(owner_));
  RECT outer;
  GetWindowRect(window_, &outer);
  const POINT corner =
      CornerOnScreen(owner_, left, top, outer.right - outer.left, outer.bottom - outer.top);
  SetWindowPos(window_, nullptr, corner.x, corner.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  // Cleared so that the loop below waits for a fresh result rather than the last Prompt's.
  modal_result_ = 0;
  {
    // While this scope lasts the owner takes no input. It is re-enabled, and its focus is
    // restored, before the box is hidden below.
    ModalOwner modal(owner_);
    ShowWindow(window_, SW_SHOW);
    // The field takes the focus with its whole text selected.
    SetFocus(edit1_);
    // Selecting from 0 to -1 selects all of the field's text.
    SendMessageW(edit1_, EM_SETSEL, 0, -1);
    Application::Instance().RunModal(
        window_, [this] { return modal_result_ != 0; }, nullptr);
  }
  ShowWindow(window_, SW_HIDE);
  // Any close other than OK, including the close box, yields the default text rather than what was
  // typed.
  return modal_result_ == 1 ? Edit1Text() : default_text;
}

}  // namespace sorbane
