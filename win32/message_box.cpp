/*
 * Shows a one-shot modal message box: ShowMessageBoxAt builds a Box on its own stack and passes
 * its address as the creation parameter, which BoxProc stores at WM_NCCREATE. Arrange makes a font
 * for the resolution, measures the message through LayOut and LayOutMessage within the owner's
 * work area, and sizes the controls and the frame. The box is then placed from the requested
 * corner and run in a modal loop until closed is set. A message filter copies the content on
 * Ctrl+C. Afterwards the window and its font are destroyed.
 */
#include "message_box.h"

#include <algorithm>
#include <utility>

#include "application.h"
#include "box_class.h"
#include "box_placement.h"
#include "box_screen.h"
#include "box_texts.h"
#include "dpi.h"
#include "focus_keeper.h"
#include "message_layout.h"
#include "modal.h"
#include "wide_text.h"

namespace sorbane {

namespace {

// Window class name registered once by RegisterClassOnce.
constexpr wchar_t kClassName[] = L"TMessageForm";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
// Base flags shared by measuring and by the static's drawing: left-aligned, word-wrapped, tabs
// expanded, '&' shown as is.
constexpr UINT kTextFlags = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX;

// State of one open box, owned by ShowMessageBoxAt's stack frame; its address is stored in the
// window for BoxProc.
struct Box {
  HWND window = nullptr;
  HWND owner = nullptr;
  HWND text = nullptr;
  HWND button = nullptr;
  HFONT font = nullptr;
  std::wstring message;
  // Set by OK, Cancel or the close box; the modal loop runs until it is true.
  bool closed = false;
  FocusKeeper focus;
};

// Declared ahead because BoxProc calls it before its definition.
void ChangeDpi(Box& box, int dpi, const RECT& suggested);

LRESULT CALLBACK BoxProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  // The pointer is read before WM_NCCREATE stores it, so on that message and any earlier one box
  // is null.
  auto* box = reinterpret_cast<Box*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_NCCREATE:
      SetWindowLongPtrW(
          window, GWLP_USERDATA,
          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
      break;
    case WM_COMMAND:
      // Any command carrying IDOK or IDCANCEL closes the box, whatever its notification code.
      if (box && (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL))
        box->closed = true;
      return 0;
    case WM_CLOSE:
      if (box)
        box->closed = true;
      return 0;
    case WM_ACTIVATE:
      if (box && box->focus.Activate(window, w))
        return 0;
      break;
    case WM_CTLCOLORSTATIC:
      SetBkMode(reinterpret_cast<HDC>(w), TRANSPARENT);
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_DPICHANGED:
      // Also requires the text control, so a resolution change before the controls exist is
      // ignored.
      if (box && box->text)
        ChangeDpi(*box, HIWORD(w), *reinterpret_cast<const RECT*>(l));
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, w, l);
}

void RegisterClassOnce() {
  static bool registered = false;
  // exchange returns the previous value: the first call sees false and registers, and every later
  // call returns at once.
  if (std::exchange(registered, true))
    return;
  RegisterBoxClass(kClassName, BoxProc);
}

void CopyToClipboard(HWND window, const std::wstring& text) {
  if (!OpenClipboard(window))
    return;
  EmptyClipboard();
  // Room for the text and its terminator: "OK" needs 3 wide characters, 6 bytes.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    // On success the clipboard owns the memory; only a failed hand-over leaves it to be freed
    // here.
    if (!SetClipboardData(CF_UNICODETEXT, memory))
      GlobalFree(memory);
  }
  CloseClipboard();
}

// Ctrl alone with C.
bool IsCopyKey(const MSG& msg) {
  // GetKeyState is negative while a key is down, so Ctrl must be held and Alt and Shift released.
  return msg.message == WM_KEYDOWN && msg.wParam == 'C' && GetKeyState(VK_CONTROL) < 0 &&
         GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0;
}

// Turns each CR LF pair into a lone LF and leaves a lone CR untouched: "a\r\nb\rc" becomes
// "a\nb\rc".
std::string Unix(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
      out += text[i];
  }
  return out;
}

// The outer size of a box of that client size on a monitor of that
// resolution.
BoxSize OuterSize(BoxSize client, int dpi) {
  // Grows the client rectangle by the frame, caption and borders for that resolution.
  RECT outer{0, 0, client.width, client.height};
  AdjustWindowRectForDpi(outer, kStyle, kExStyle, dpi);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

// Measures with the given font on the screen's device context. Sample letters and the button
// caption yield the metrics, and the measure callback gives the text's size at a given width.
// LayOutMessage receives these together with the primary screen's width and the largest client
// size allowed.
MessageLayout LayOut(const std::wstring& text, HFONT font, BoxSize max_client) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  const std::wstring letters = Wide(kMessageLetters);
  SIZE letters_size;
  GetTextExtentPoint32W(dc, letters.c_str(), static_cast<int>(letters.size()), &letters_size);
  const std::wstring caption = Wide(kMessageButtonCaption);
  SIZE caption_size;
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &caption_size);
  const MessageMetrics metrics =
      MessageMetricsFor(letters_size.cx, letters_size.cy, caption_size.cx);
  const auto measure = [dc, &text](int width, bool break_words) {
    RECT rect{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), -1, &rect,
              kTextFlags | DT_CALCRECT | (break_words ? DT_EDITCONTROL : 0));
    return BoxSize{static_cast<int>(rect.right), static_cast<int>(rect.bottom)};
  };
  const MessageLayout layout =
      LayOutMessage(metrics, measure, letters_size.cy, PrimaryScreen().width, max_client);
  // The previous font is put back before the device context is released.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return layout;
}

// Sizes the box, its font and its controls for a monitor of that resolution,
// however long the message, within the work area of its owner's monitor.
// The message is drawn as measured: long words broken where the lines end
// when the text was cut to the screen's width.
MessageLayout Arrange(Box& box, int dpi) {
  // The new font replaces the old one at once; the old is deleted only after the controls have
  // switched.
  HFONT old_font = std::exchange(box.font, CreateMessageFont(dpi));
  const WindowBounds work_area = WorkAreaOf(box.owner);
  // The outer size of an empty client is just the frame. Subtracting it from the work area gives
  // the largest client, for example 1920×1040 less 16×39 gives 1904×1001.
  const BoxSize frame = OuterSize({0, 0}, dpi);
  const MessageLayout layout = LayOut(
      box.message, box.font, {work_area.width - frame.width, work_area.height - frame.height});
  // Any earlier SS_EDITCONTROL is cleared first and set again only when measuring broke words, so
  // the static draws the text exactly as it was measured, even after a change of resolution.
  const LONG_PTR text_style = GetWindowLongPtrW(box.text, GWL_STYLE) & ~LONG_PTR{SS_EDITCONTROL};
  SetWindowLongPtrW(box.text, GWL_STYLE, text_style | (layout.break_words ? SS_EDITCONTROL : 0));
  const std::pair<HWND, WindowBounds> controls[] = {{box.text, layout.text},
                                                    {box.button, layout.button}};
  for (const auto& [control, place] : controls) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(box.font), FALSE);
    SetWindowPos(control, nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  const BoxSize outer = OuterSize(layout.client, dpi);
  SetWindowPos(box.window, nullptr, 0, 0, outer.width, outer.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(box.window, nullptr, TRUE);
  // Null on the first arrangement, when there is no earlier font.
  if (old_font)
    DeleteObject(old_font);
  return layout;
}

// Moved to a monitor of another scale: laid out anew at the place that the
// system suggests. Hidden, the box is only being placed on its owner's
// monitor, for which it was laid out.
void ChangeDpi(Box& box, int dpi, const RECT& suggested) {
  // A hidden box is still being placed on the owner's monitor, for which Arrange has already run.
  if (!IsWindowVisible(box.window))
    return;
  Arrange(box, dpi);
  SetWindowPos(box.window, nullptr, suggested.left, suggested.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void ShowMessageBoxAt(HWND owner, const std::string& text, int x, int y) {
  RegisterClassOnce();
  Box box;
  box.owner = owner;
  // Text that is measured and shown.
  box.message = Wide(WithCrLf(text));
  const std::wstring caption = Wide(kMessageButtonCaption);

  HINSTANCE instance = Application::Instance().Handle();
  // The Box's address goes in as the creation parameter; the Box outlives the window, which is
  // destroyed before this function returns.
  box.window = CreateWindowExW(kExStyle, kClassName, Application::Instance().Title().c_str(),
                               kStyle, 0, 0, 0, 0, owner, nullptr, instance, &box);
  box.text = CreateWindowExW(0, L"STATIC", box.message.c_str(),
                             WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, box.window,
                             nullptr, instance, nullptr);
  // Given IDOK so that a click sets closed in BoxProc.
  box.button = CreateWindowExW(
      0, L"BUTTON", caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0,
      0, box.window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), instance, nullptr);
  // The box opens on its owner's monitor, at that monitor's scale.
  const MessageLayout layout = Arrange(box, WorkAreaDpiOf(owner));
  // The outer size after Arrange is what the placement needs.
  RECT outer;
  GetWindowRect(box.window, &outer);
  const BoxSize size{outer.right - outer.left, outer.bottom - outer.top};
  // The asked corner comes from x, y, the primary screen, the owner's work area and the layout;
  // CornerOnScreen then gives the final corner for that outer size.
  const BoxCorner asked = MessageBoxCorner(size, PrimaryScreen(), WorkAreaOf(owner), x, y, layout);
  const POINT corner = CornerOnScreen(owner, asked.left, asked.top, size.width, size.height);
  SetWindowPos(box.window, nullptr, corner.x, corner.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  {
    ModalOwner modal(owner);
    ShowWindow(box.window, SW_SHOW);
    SetFocus(box.button);
    const std::wstring title = Application::Instance().Title();
    Application::Instance().RunModal(
        box.window, [&box] { return box.closed; },
        [&box, &title, &text](const MSG& msg) {
          if (!IsCopyKey(msg) || (msg.hwnd != box.window && !IsChild(box.window, msg.hwnd)))
            return false;
          MessageBeep(MB_OK);
          CopyToClipboard(
              box.window,
              Wide(WithCrLf(MessageCopyText(Narrow(title), Unix(text), kMessageButtonCaption))));
          return true;
        });
  }
  // The modal scope has ended, so the owner is enabled again before the box goes.
  DestroyWindow(box.window);
  // Deleted only after the window, whose controls used it, is gone.
  DeleteObject(box.font);
}

}  // namespace sorbane
