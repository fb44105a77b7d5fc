// Reads the Windows program's windows as Win32 reports them, from another
// process of the same Wine (or Windows) session, for the shell tests:
//
//   win32_probe rect CLASS        outer rectangle of the visible top-level
//                                 window of that class: left top right bottom
//   win32_probe text CONTROL      text of a control of the main window, by name
//   win32_probe placement         show state and normal rectangle of the main
//                                 window: showCmd left top right bottom
//   win32_probe command CMD       posts a system command to the main window:
//                                 maximize, restore or close
//   win32_probe origin            screen position of the main window's client
//                                 area's top-left corner: x y
//   win32_probe clipboard         the clipboard's text
//   win32_probe texts CLASS       texts of the children of the visible
//                                 top-level window of that class, one a line
//   win32_probe control CONTROL   rectangle of a control of the main window,
//                                 by name, in the client area: left top right
//                                 bottom
//   win32_probe scrollbars        which scroll bars the main window shows:
//                                 horizontal vertical, 1 or 0
//   win32_probe dpi               the system's pixels per inch
//   win32_probe names             what a screen reader reads as each control's
//                                 name (probe_reading.cpp)
//   win32_probe statistics        the statistics window's chart and table
//                                 columns (probe_reading.cpp)
//   win32_probe foreground        class of the foreground window
//   win32_probe away              activates a window of the probe's own, then
//                                 closes it: the active window is left
//   win32_probe send-close        sends WM_CLOSE to the main window, as
//                                 another program does, and returns once it
//                                 was handled
//   win32_probe logoff-cancelled  asks the main window for the end of the
//                                 session (WM_QUERYENDSESSION), then tells it
//                                 that the end was cancelled (WM_ENDSESSION
//                                 with FALSE); status 1 when it refused
//
// The probe is DPI-aware, so that it reads device pixels as the program does.
// Exit status 1 when the window or the control is not there.

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "form1_table.h"
#include "probe_reading.h"

namespace {

HWND Visible(const wchar_t* window_class) {
  HWND window = FindWindowW(window_class, nullptr);
  return window && IsWindowVisible(window) ? window : nullptr;
}

void PrintRect(const RECT& r) {
  std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
}

void PrintUtf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  std::printf("%s\n", utf8.c_str());
}

int Clipboard() {
  if (!OpenClipboard(nullptr))
    return 1;
  int status = 1;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    PrintUtf8(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
    status = 0;
  }
  CloseClipboard();
  return status;
}

BOOL CALLBACK PrintChildText(HWND child, LPARAM) {
  wchar_t text[4096] = {};
  SendMessageTimeoutW(child, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                      5000, nullptr);
  PrintUtf8(text);
  return TRUE;
}

HWND Control(HWND form, const char* name) {
  const auto& table = sorbane::Form1ControlTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (std::strcmp(table[i].name, name) == 0)
      return GetDlgItem(form, 1000 + static_cast<int>(i));
  }
  return nullptr;
}

int Text(const char* name) {
  HWND form = Visible(L"TForm1");
  if (!form)
    return 1;
  HWND control = Control(form, name);
  if (!control)
    return 1;
  wchar_t text[4096] = {};
  SendMessageTimeoutW(control, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                      5000, nullptr);
  PrintUtf8(text);
  return 0;
}

int ControlRect(const char* name) {
  HWND form = Visible(L"TForm1");
  HWND control = form ? Control(form, name) : nullptr;
  if (!control)
    return 1;
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
  PrintRect(r);
  return 0;
}

int Foreground() {
  HWND window = GetForegroundWindow();
  wchar_t name[256] = {};
  if (!window || !GetClassNameW(window, name, 256))
    return 1;
  PrintUtf8(name);
  return 0;
}

// Pumps the probe's messages until done() or a generous minute has gone.
template <typename Done>
bool PumpUntil(Done done) {
  const ULONGLONG deadline = GetTickCount64() + 60000;
  while (!done()) {
    if (GetTickCount64() > deadline)
      return false;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
      DispatchMessageW(&msg);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
  return true;
}

int Away() {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = L"SorbaneProbeAway";
  RegisterClassW(&window_class);
  HWND window = CreateWindowExW(0, window_class.lpszClassName, L"Ailleurs", WS_OVERLAPPEDWINDOW, 0,
                                0, 200, 100, nullptr, nullptr, window_class.hInstance, nullptr);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  const bool activated = PumpUntil([window] { return GetForegroundWindow() == window; });
  DestroyWindow(window);
  return activated ? 0 : 1;
}

// A message sent to the main window and handled, its answer in result.
bool Send(HWND form, UINT message, WPARAM w, LPARAM l, DWORD_PTR& result) {
  return SendMessageTimeoutW(form, message, w, l, SMTO_ABORTIFHUNG, 60000, &result) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2)
    return 2;
  SetProcessDPIAware();
  const std::string verb = argv[1];
  if (verb == "dpi") {
    HDC screen = GetDC(nullptr);
    std::printf("%d\n", GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    return 0;
  }
  if (verb == "rect" && argc == 3) {
    const std::wstring window_class(argv[2], argv[2] + std::strlen(argv[2]));
    HWND window = Visible(window_class.c_str());
    if (!window)
      return 1;
    RECT r;
    GetWindowRect(window, &r);
    PrintRect(r);
    return 0;
  }
  if (verb == "text" && argc == 3)
    return Text(argv[2]);
  if (verb == "control" && argc == 3)
    return ControlRect(argv[2]);
  if (verb == "texts" && argc == 3) {
    const std::wstring window_class(argv[2], argv[2] + std::strlen(argv[2]));
    HWND window = Visible(window_class.c_str());
    if (!window)
      return 1;
    EnumChildWindows(window, PrintChildText, 0);
    return 0;
  }
  if (verb == "clipboard")
    return Clipboard();
  if (verb == "statistics") {
    HWND statistics = Visible(L"TStatisticsForm");
    return statistics ? PrintStatisticsLayout(statistics) : 1;
  }
  if (verb == "foreground")
    return Foreground();
  if (verb == "away")
    return Away();
  HWND form = FindWindowW(L"TForm1", nullptr);
  if (!form)
    return 1;
  if (verb == "names")
    return PrintControlNames(form);
  if (verb == "origin") {
    POINT origin{0, 0};
    ClientToScreen(form, &origin);
    std::printf("%ld %ld\n", origin.x, origin.y);
    return 0;
  }
  if (verb == "scrollbars") {
    const LONG_PTR style = GetWindowLongPtrW(form, GWL_STYLE);
    std::printf("%d %d\n", (style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0);
    return 0;
  }
  if (verb == "placement") {
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    GetWindowPlacement(form, &wp);
    std::printf("%u ", wp.showCmd);
    PrintRect(wp.rcNormalPosition);
    return 0;
  }
  DWORD_PTR answer = 0;
  if (verb == "send-close")
    return Send(form, WM_CLOSE, 0, 0, answer) ? 0 : 1;
  if (verb == "logoff-cancelled") {
    if (!Send(form, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, answer) || !answer)
      return 1;
    return Send(form, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF, answer) ? 0 : 1;
  }
  if (verb == "command" && argc == 3) {
    const std::string command = argv[2];
    const WPARAM code = command == "maximize"  ? SC_MAXIMIZE
                        : command == "restore" ? SC_RESTORE
                        : command == "close"   ? SC_CLOSE
                                               : 0;
    if (!code)
      return 2;
    PostMessageW(form, WM_SYSCOMMAND, code, 0);
    return 0;
  }
  return 2;
}
