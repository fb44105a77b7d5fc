#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "display_fields.h"
#include "form1_controls.h"
#include "form1_keys.h"
#include "frame_pacer.h"
#include "game.h"
#include "game_view.h"
#include "placement_window.h"
#include "system_clock.h"

namespace sorbane {

class ControlComponents;
class StatisticsWindow;
class Form1Placement;
class TForm2;
class TFormStorage;

// The main window: it shows every value of the game and carries every
// command. Each handler runs one operation of the game, and the game writes
// back through the GameView side of the window. Its settings storage puts its
// placement and six of its values back when it is first shown.
//
// The window raises the events of FormEvents: OnShow before it first becomes
// visible, OnCloseQuery at each close request (the close box, Alt+F4, the end
// of the session), OnDestroy once it is hidden, with every control still there.
class TForm1 : public GameView, public FormEvents {
 public:
  TForm1(HINSTANCE instance, TForm2& form2);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND Handle() const { return window_; }
  int Dpi() const { return dpi_; }
  Game& GetGame() { return game_; }

  // Shows the window for the first time: the settings come back first.
  void Show();
  // Hides the window and raises OnDestroy (the settings storage saves when
  // no save has completed since the restore).
  void Destroy();

  void FormCreate();
  void FormShow();
  void FormKeyDown(const KeyPress& key);
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void ComboBox1Change();
  void ShowHelp();

  // Asks the window whether it may close, as a close request does.
  bool CloseQuery();

  // GameView.
  std::string Text(Field field) const override;
  void SetText(Field field, const std::string& text) override;
  void SetPictureVisible(Picture picture, bool visible) override;
  void SetButton1ShowHint(bool on) override;
  std::string ComboBox1Text() const override;
  void SetComboBox1Text(const std::string& text) override;
  bool CheckBox1Checked() const override;
  int Left() const override;
  int Top() const override;
  void SetPromptEdit1Text(const std::string& text) override;
  void ShowMessageAt(const std::string& text, int x, int y) override;
  std::string Prompt(const std::string& caption, const std::string& prompt,
                     const std::string& default_text, int left, int top) override;
  void ProcessMessages() override;

  // The frames painted so far during runs: each brings the controls up to date.
  long long FramesPainted() const { return frames_; }

  // Where the window stands and its show state before it is first shown,
  // for the settings storage.
  WindowState PendingState() const { return pending_state_; }
  void SetPendingState(WindowState state) { pending_state_ = state; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
  static LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM w, LPARAM l, UINT_PTR id,
                                     DWORD_PTR form);
  LRESULT Handle(UINT message, WPARAM w, LPARAM l);
  void Command(int id, int code, HWND control);
  void Click(const char* button);
  // Runs the work of one window event: a failure that escapes it ends that
  // work there and shows in the error box; the display is brought up to date.
  void Dispatch(const std::function<void()>& work);
  bool PreviewKey(const MSG& msg);
  FocusKind FocusedKind(const char** focused_button) const;
  void ChangeDpi(int dpi, const RECT& suggested);
  void UpdateScrollBars();
  void Scroll(int bar, WORD request);

  HINSTANCE instance_;
  TForm2& form2_;
  HWND window_ = nullptr;
  int dpi_ = 96;
  SystemClock clock_;
  Game game_;
  Form1Controls controls_;
  std::unique_ptr<DisplayFields> display_;
  // The background menu and the statistics window it opens.
  std::unique_ptr<StatisticsWindow> statistics_;
  FramePacer frame_;
  long long frames_ = 0;
  POINT scrolled_{0, 0};
  HWND focus_before_deactivation_ = nullptr;
  bool combo_set_by_program_ = false;
  // The selector's text as last read: every draw asks for it, and reading a
  // control's text is two sent messages. Any notification from the selector,
  // and the program's own setting of its text, drop it.
  mutable std::optional<std::string> combo_text_;
  bool ending_prompt_given_ = false;
  bool shown_ = false;
  WindowState pending_state_ = WindowState::kNormal;
  std::unique_ptr<Form1Placement> placement_;
  std::unique_ptr<ControlComponents> components_;
  std::unique_ptr<TFormStorage> FormStorage1;
};

}  // namespace sorbane
