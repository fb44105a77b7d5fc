#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "control_components.h"
#include "display_buffer.h"
#include "form1_buttons.h"
#include "form1_keys.h"
#include "frame_pacer.h"
#include "game.h"
#include "game_view.h"
#include "placement_window.h"
#include "system_clock.h"

namespace sorbane {

class Form1Face;
class TFormStorage;

// What has the focus when a key is pressed, as the key rules need it.
struct KeyFocus {
  FocusKind kind = FocusKind::kNone;
  std::optional<Form1Button> button;  // the focused button, if a button has it
  bool repeated = false;              // the key is held and repeats
  bool list_open = false;             // the size selector's list is dropped down
};

// The main window without its toolkit: every event of the window comes here
// as a command, runs its handler, and the handler runs one operation of the
// game. The game writes back through the GameView side, whose display fields
// wait in a buffer until an event ends or a frame is due. The settings storage
// FormStorage1 takes over the window's OnShow, OnCloseQuery and OnDestroy.
//
// Each event runs through one dispatch: a failure that escapes its handler
// ends the handler there and shows in the error box, and the display and the
// statistics window are brought up to date at its end.
class Form1Controller : public GameView, public FormEvents {
 public:
  Form1Controller(Form1Face& face, double refresh_hz);
  ~Form1Controller() override;
  Form1Controller(const Form1Controller&) = delete;
  Form1Controller& operator=(const Form1Controller&) = delete;

  // Once the controls exist: the settings storage takes over the window's
  // events through placement, then FormCreate resets the game.
  void Create(PlacementWindow& placement);
  // Before the window first becomes visible: the settings come back.
  void Show();
  // Whether the window may close, as a close request asks (the settings
  // storage saves).
  bool CloseQuery();
  // A close request that let the window close was withdrawn (the session's
  // end was cancelled): the window goes on, and saves again when it goes.
  void CloseCancelled();
  // The window is hidden and about to go: OnDestroy, then the settings
  // storage gives the events back.
  void Destroy();

  // The events of the controls.
  void Click(Form1Button button);
  // A mouse button went down on a button with these modifiers held.
  void MouseDown(Form1Button button, unsigned modifiers);
  // The user changed the size selector's text.
  void ComboBox1Change();
  // A key press before the focused control sees it: true when it is used up
  // here and the control is not to get it.
  bool PreviewKey(const KeyPress& key, const KeyFocus& focus);

  // Brings the controls up to date with every write of the game so far.
  void FlushDisplay() { display_.Flush(); }

  const Game& GetGame() const { return game_; }
  Game& GetGame() { return game_; }
  const GameState& State() const { return game_.State(); }
  const OutcomeCounts& Outcomes() const { return game_.Outcomes(); }
  // The frames shown during runs: each brought the controls up to date.
  long long FramesShown() const { return frames_; }

  // GameView.
  std::string Text(Field field) const override;
  void SetText(Field field, const std::string& text) override;
  void SetPictureVisible(Picture picture, bool visible) override;
  void ShowDraw(const DrawReport& report) override;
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

 private:
  void Dispatch(const std::function<void()>& work);
  void ReportSettingsFailure(const std::string& message);
  void RegisterStoredControls();

  // The handlers of the window and its controls.
  void FormCreate();
  void FormShow();
  void FormKeyDown(const KeyPress& key, bool repeated);
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void ShowHelp();

  Form1Face& face_;
  SystemClock clock_;
  Game game_;
  DisplayBuffer display_;
  FramePacer frame_;
  long long frames_ = 0;
  ControlComponents components_;
  // While the program ends every box is cancelled at once, and a handler
  // that asks again after a refused entry would get the same default text
  // back forever: set once the event being handled had its box.
  bool ending_prompt_given_ = false;
  bool shown_ = false;
  // Last, so that it goes first and gives the window's events back.
  std::unique_ptr<TFormStorage> FormStorage1;
};

}  // namespace sorbane
