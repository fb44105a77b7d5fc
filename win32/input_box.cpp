#include "input_box.h"

#include "application.h"
#include "box_class.h"
#include "form1_controls.h"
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

  RECT outer{0, 0, Scale(280), Scale(106)};
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  window_ = CreateWindowExW(kExStyle, kClassName, L"", kStyle, 0, 0, outer.right - outer.left,
                            outer.bottom - outer.top, owner, nullptr, instance, this);
  font_ = CreateWindowFont(dpi, false);
  label1_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                            Scale(19), Scale(11), 0, 0, window_, nullptr, instance, nullptr);
  edit1_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, Scale(19),
                           Scale(43), Scale(241), Scale(21), window_, nullptr, instance, nullptr);
  SendMessageW(edit1_, EM_SETLIMITTEXT, 0, 0);
  HWND ok =
      CreateWindowExW(0, L"BUTTON", L"&Ok", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                      Scale(65), Scale(75), Scale(72), Scale(21), window_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kOk)), instance, nullptr);
  HWND cancel =
      CreateWindowExW(0, L"BUTTON", L"&Annuler", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                      Scale(145), Scale(75), Scale(72), Scale(21), window_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCancel)), instance, nullptr);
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
  SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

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
