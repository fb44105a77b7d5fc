#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace sorbane {

// The application object: the common controls, COM on the program's thread
// (for the shell), the message loop, the title that every box carries and
// the end of the program. One per process.
class Application {
 public:
  explicit Application(HINSTANCE instance);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& Instance();

  HINSTANCE Handle() const { return instance_; }
  const std::wstring& Title() const { return title_; }
  void SetTitle(const std::wstring& title) { title_ = title; }

  // The main window, which sees the keys pressed in it before its controls
  // (key preview) and takes dialog navigation (Tab) after them.
  HWND MainWindow() const { return main_window_; }
  // preview: true when the key message is used up and is not to be dispatched.
  void SetMainWindow(HWND window, std::function<bool(const MSG&)> preview);

  // A window of the program that is not modal and takes the dialog keys
  // (Tab, Esc) in the loops.
  void AddModeless(HWND window) { modeless_.push_back(window); }

  // Dispatches messages until Terminate has been called and control is back here.
  void Run();
  // Whether any message waits for the program's thread: a cheap look,
  // before the processing of nothing that ProcessPending would be.
  bool MessagesPending() const;
  // Handles every message waiting for the program's thread, then returns.
  void ProcessPending();
  // Runs a modal box's own loop until done() or the program ends its session.
  void RunModal(HWND box, const std::function<bool()>& done,
                const std::function<bool(const MSG&)>& preview);

  // Tells the message loop to stop; work under way (a run) goes on. From now
  // on every box closes at once as cancelled. The loop wakes up even when
  // the end came in a sent message (another program's WM_CLOSE), which
  // GetMessage handles without returning.
  void Terminate();
  bool Terminated() const { return terminated_; }

 private:
  void Handle(MSG& msg);

  HINSTANCE instance_;
  std::wstring title_;
  HWND main_window_ = nullptr;
  std::function<bool(const MSG&)> preview_;
  std::vector<HWND> modeless_;
  bool com_initialised_ = false;
  bool terminated_ = false;
};

}  // namespace sorbane
