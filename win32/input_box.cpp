#include "input_box.h"

#include "application.h"
#include "box_class.h"
#include "box_screen.h"
#include "form1_controls.h"
#include "input_box_layout.h"
#include "modal.h"
#include "wide_text.h"

namespace sorbane {

namespace {

constexpr wchar_t kClassName[] = L"TForm2";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
constexpr int kOk = IDOK;          // ModalResult 1
constexpr int kCancel = IDCANCEL;  // ModalResult 2

}  // namespace

TForm2::~TForm2() {
  if (window_)
    DestroyWindow(window_);
  if (font_)
    DeleteObject(font_);
}

void TForm2::Create(HWND owner, int dpi) {
  owner_ = owner;
  dpi_ = dpi;
  HINSTANCE instance = Application::Instance().Handle();
  RegisterBoxClass(kClassName, WindowProc);

  RECT outer{0, 0, Scale(kInputBoxClient.width), Scale(kInputBoxClient.height)};
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  window_ = CreateWindowExW(kExStyle, kClassName, L"", kStyle, 0, 0, outer.right - outer.left,
                            outer.bottom - outer.top, owner, nullptr, instance, this);
  font_ = CreateWindowFont(dpi, false);
  const auto make = [this, instance](const InputBoxControl& design, DWORD ex_style,
                                     const wchar_t* window_class, DWORD style, int id) {
    return CreateWindowExW(ex_style, window_class, Wide(design.caption).c_str(),
                           WS_CHILD | WS_VISIBLE | style, Scale(design.place.left),
                           Scale(design.place.top), Scale(design.place.width),
                           Scale(design.place.height), window_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
  };
  label1_ = make(kInputBoxPrompt, 0, L"STATIC", SS_LEFT | SS_NOPREFIX, 0);
  edit1_ = make(kInputBoxEdit, WS_EX_CLIENTEDGE, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, 0);
  SendMessageW(edit1_, EM_SETLIMITTEXT, 0, 0);
  HWND ok = make(kInputBoxOk, 0, L"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, kOk);
  HWND cancel = make(kInputBoxCancel, 0, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, kCancel);
  for (HWND control : {label1_, edit1_, ok, cancel})
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

LRESULT CALLBACK TForm2::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(
        window, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
  }
  auto* self = reinterpret_cast<TForm2*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_COMMAND:
      if (self && (LOWORD(w) == kOk || LOWORD(w) == kCancel) && HIWORD(w) == BN_CLICKED)
        self->modal_result_ = LOWORD(w) == kOk ? 1 : 2;
      return 0;
    case WM_CLOSE:
      if (self)
        self->modal_result_ = 2;
      return 0;
    case WM_ACTIVATE:
      if (self && self->focus_.Activate(window, w))
        return 0;
      break;
    case WM_CTLCOLORSTATIC:
      SetBkMode(reinterpret_cast<HDC>(w), TRANSPARENT);
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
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
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(edit1_, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return Narrow(text);
}

std::string TForm2::Prompt(const std::string& caption, const std::string& prompt,
                           const std::string& default_text, int left, int top) {
  SetWindowTextW(window_, Wide(caption).c_str());
  // The prompt sizes itself to its lines.
  const std::wstring prompt_text = Wide(WithCrLf(prompt));
  SetWindowTextW(label1_, prompt_text.c_str());
  HDC dc = GetDC(label1_);
  HGDIOBJ old = SelectObject(dc, font_);
  RECT size{0, 0, 0, 0};
  DrawTextW(dc, prompt_text.c_str(), -1, &size, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
  SelectObject(dc, old);
  ReleaseDC(label1_, dc);
  SetWindowPos(label1_, nullptr, 0, 0, size.right, size.bottom,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT outer;
  GetWindowRect(window_, &outer);
  const POINT corner =
      CornerOnScreen(owner_, left, top, outer.right - outer.left, outer.bottom - outer.top);
  SetWindowPos(window_, nullptr, corner.x, corner.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  modal_result_ = 0;
  {
    ModalOwner modal(owner_);
    ShowWindow(window_, SW_SHOW);
    // The field takes the focus with its whole text selected.
    SetFocus(edit1_);
    SendMessageW(edit1_, EM_SETSEL, 0, -1);
    Application::Instance().RunModal(
        window_, [this] { return modal_result_ != 0; }, nullptr);
  }
  ShowWindow(window_, SW_HIDE);
  return modal_result_ == 1 ? Edit1Text() : default_text;
}

}  // namespace sorbane
