#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>

#include "client_scroll.h"
#include "focus_keeper.h"
#include "form1_controller.h"
#include "form1_controls.h"
#include "form1_face.h"
#include "placement_window.h"

namespace sorbane {

class StatisticsWindow;
class Form1Placement;
class TForm2;

// The main window on the Win32 API: the controls of the shared table, and the
// face of its controller, which holds every rule of the window. Window
// messages become the controller's commands and keys here; the controller
// writes back through Form1Face.
class TForm1 : public Form1Face {
 public:
  TForm1(HINSTANCE instance, TForm2& form2);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND Handle() const { return window_; }
  int Dpi() const { return dpi_; }
  Form1Controller& Controller() { return *controller_; }

  // Shows the window for the first time: the settings come back first.
  void Show();
  // Hides the window and raises OnDestroy (the settings storage saves when
  // no save has completed since the restore).
  void Destroy();

  // Where the window stands and its show state before it is first shown,
  // for the settings storage.
  WindowState PendingState() const { return pending_state_; }
  void SetPendingState(WindowState state) { pending_state_ = state; }

  // Form1Face.
  std::string ShownText(Field field) const override;
  void ShowText(Field field, const std::string& text) override;
  void ShowPicture(Picture picture, bool visible) override;
  void ShowButton1Hint(bool on) override;
  std::string ComboBox1Text() const override;
  void SetComboBox1Text(const std::string& text) override;
  bool CheckBox1Checked() const override;
  void SetCheckBox1Checked(bool on) override;
  int Left() const override;
  int Top() const override;
  void ClickButton(Form1Button button) override;
  void SetPromptEdit1Text(const std::string& text) override;
  void ShowMessageBox(const std::string& text, int x, int y) override;
  std::string ShowInputBox(const std::string& caption, const std::string& prompt,
                           const std::string& default_text, int left, int top) override;
  void ShowErrorBox(const std::string& message) override;
  void OpenHelp(Report report) override;
  bool EventsPending() override;
  void ProcessPendingEvents(bool frame_due) override;
  void RefreshStatistics() override;
  void Terminate() override;
  bool Terminated() const override;
  bool SessionEnding() const override;
  void ReportOnStandardError(const std::string& text) override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
  static LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM w, LPARAM l, UINT_PTR id,
                                     DWORD_PTR form);
  LRESULT Handle(UINT message, WPARAM w, LPARAM l);
  void Command(int id, int code, HWND control);
  bool PreviewKey(const MSG& msg);
  void ChangeDpi(int dpi, const RECT& suggested);

  HINSTANCE instance_;
  TForm2& form2_;
  HWND window_ = nullptr;
  int dpi_ = 96;
  Form1Controls controls_;
  // The background menu and the statistics window it opens.
  std::unique_ptr<StatisticsWindow> statistics_;
  ClientScroll scroll_;
  FocusKeeper focus_;
  WindowState pending_state_ = WindowState::kNormal;
  // Before the controller, whose settings storage reaches the window through
  // it until the storage goes.
  std::unique_ptr<Form1Placement> placement_;
  std::unique_ptr<Form1Controller> controller_;
};

}  // namespace sorbane
