#include "message_box.h"

#include <algorithm>
#include <utility>

#include "application.h"
#include "box_class.h"
#include "box_texts.h"
#include "modal.h"
#include "wide_text.h"

namespace sorbane {

namespace {

constexpr wchar_t kClassName[] = L"TMessageForm";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
constexpr UINT kTextFlags = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX;

struct Box {
  HWND window = nullptr;
  HWND text = nullptr;
  HWND button = nullptr;
  HFONT font = nullptr;
  std::wstring message;
  bool closed = false;
};

LRESULT CALLBACK BoxProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  auto* box = reinterpret_cast<Box*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_NCCREATE:
      SetWindowLongPtrW(
          window, GWLP_USERDATA,
          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
      break;
    case WM_COMMAND:
      if (box && (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL))
        box->closed = true;
      return 0;
    case WM_CLOSE:
      if (box)
        box->closed = true;
      return 0;
    case WM_CTLCOLORSTATIC:
      SetBkMode(reinterpret_cast<HDC>(w), TRANSPARENT);
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    default:
      break;
  }
  return DefWindowProcW(window, message, w, l);
}

void RegisterClassOnce() {
  static bool registered = false;
  if (std::exchange(registered, true))
    return;
  RegisterBoxClass(kClassName, BoxProc);
}

HFONT MessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

void CopyToClipboard(HWND window, const std::wstring& text) {
  if (!OpenClipboard(window))
    return;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    if (!SetClipboardData(CF_UNICODETEXT, memory))
      GlobalFree(memory);
  }
  CloseClipboard();
}

// Ctrl alone with C.
bool IsCopyKey(const MSG& msg) {
  return msg.message == WM_KEYDOWN && msg.wParam == 'C' && GetKeyState(VK_CONTROL) < 0 &&
         GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0;
}

std::string Unix(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
      out += text[i];
  }
  return out;
}

}  // namespace

void ShowMessageBoxAt(HWND owner, const std::string& text, int x, int y) {
  RegisterClassOnce();
  Box box;
  box.message = Wide(WithCrLf(text));
  box.font = MessageFont();
  const std::wstring caption = L"OK";

  // Margins and spacing from the average width and the height of the letters.
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, box.font);
  SIZE letters;
  const wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  GetTextExtentPoint32W(dc, kLetters, 52, &letters);
  const int cx = letters.cx / 52;
  const int cy = letters.cy;
  const int h_margin = MulDiv(8, cx, 4);
  const int v_margin = MulDiv(8, cy, 8);
  const int v_spacing = MulDiv(10, cy, 8);
  SIZE caption_size;
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &caption_size);
  const int button_width = std::max(MulDiv(50, cx, 4), static_cast<int>(caption_size.cx) + 8);
  const int button_height = MulDiv(14, cy, 8);
  RECT text_rect{0, 0, GetSystemMetrics(SM_CXSCREEN) / 2, 0};
  DrawTextW(dc, box.message.c_str(), -1, &text_rect, kTextFlags | DT_CALCRECT);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);

  const int text_width = text_rect.right;
  const int text_height = text_rect.bottom;
  const int client_width = std::max(text_width, button_width) + 2 * h_margin;
  const int client_height = text_height + button_height + v_spacing + 2 * v_margin;
  RECT outer{0, 0, client_width, client_height};
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  // Centred on the screen, then at the given corner on each axis where it is
  // not negative.
  int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  if (x >= 0)
    left = x;
  if (y >= 0)
    top = y;

  HINSTANCE instance = Application::Instance().Handle();
  box.window = CreateWindowExW(kExStyle, kClassName, Application::Instance().Title().c_str(),
                               kStyle, left, top, width, height, owner, nullptr, instance, &box);
  box.text = CreateWindowExW(0, L"STATIC", box.message.c_str(),
                             WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, h_margin, v_margin,
                             text_width, text_height, box.window, nullptr, instance, nullptr);
  box.button = CreateWindowExW(
      0, L"BUTTON", caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
      (client_width - button_width) / 2, text_height + v_margin + v_spacing, button_width,
      button_height, box.window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), instance,
      nullptr);
  for (HWND control : {box.text, box.button})
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(box.font), FALSE);

  {
    ModalOwner modal(owner);
    ShowWindow(box.window, SW_SHOW);
    SetFocus(box.button);
    const std::wstring title = Application::Instance().Title();
    Application::Instance().RunModal(
        box.window, [&box] { return box.closed; },
        [&box, &title, &caption, &text](const MSG& msg) {
          if (!IsCopyKey(msg) || (msg.hwnd != box.window && !IsChild(box.window, msg.hwnd)))
            return false;
          MessageBeep(MB_OK);
          CopyToClipboard(
              box.window,
              Wide(WithCrLf(MessageCopyText(Narrow(title), Unix(text), Narrow(caption)))));
          return true;
        });
  }
  DestroyWindow(box.window);
  DeleteObject(box.font);
}

}  // namespace sorbane
