#include "application.h"

#include <commctrl.h>
#include <objbase.h>

#include <cassert>

namespace sorbane {

namespace {

Application* the_application = nullptr;

}  // namespace

Application::Application(HINSTANCE instance) : instance_(instance) {
  assert(!the_application);
  the_application = this;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  // ShellExecuteW may hand the help document to a shell extension over COM,
  // which it expects initialised so on the calling thread.
  com_initialised_ =
      SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
}

Application::~Application() {
  if (com_initialised_)
    CoUninitialize();
  the_application = nullptr;
}

Application& Application::Instance() {
  return *the_application;
}

void Application::SetMainWindow(HWND window, std::function<bool(const MSG&)> preview) {
  main_window_ = window;
  preview_ = std::move(preview);
}

void Application::Terminate() {
  terminated_ = true;
  PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

void Application::Handle(MSG& msg) {
  const bool for_main_window =
      main_window_ && (msg.hwnd == main_window_ || IsChild(main_window_, msg.hwnd));
  if (for_main_window) {
    if (preview_ && preview_(msg))
      return;
    if (IsDialogMessageW(main_window_, &msg))
      return;
  }
  for (HWND window : modeless_) {
    if ((msg.hwnd == window || IsChild(window, msg.hwnd)) && IsDialogMessageW(window, &msg))
      return;
  }
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

void Application::Run() {
  MSG msg;
  while (!terminated_ && GetMessageW(&msg, nullptr, 0, 0) > 0)
    Handle(msg);
}

bool Application::MessagesPending() const {
  // The kinds of message now in the queue, sent ones from other threads
  // included; a due timer and a window to repaint count too.
  return HIWORD(GetQueueStatus(QS_ALLINPUT)) != 0;
}

void Application::ProcessPending() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // The session is being ended by the system: pass the request on to
      // the outer loop.
      terminated_ = true;
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    Handle(msg);
  }
}

void Application::RunModal(HWND box, const std::function<bool()>& done,
                           const std::function<bool(const MSG&)>& preview) {
  MSG msg;
  while (!done()) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0)
        PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (preview && preview(msg))
      continue;
    if (IsDialogMessageW(box, &msg))
      continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace sorbane
