#pragma once

#include <functional>
#include <string>

#include "form1_buttons.h"
#include "game_view.h"

namespace sorbane {

// What the main window's controller needs of a toolkit: the native controls,
// the boxes, the message loop and the statistics window. A front-end
// implements it and does nothing more than the toolkit's part; every rule of
// the window lives in the controller. Texts are UTF-8, line breaks "\r\n".
class Form1Face {
 public:
  using Report = std::function<void(const std::string& message)>;

  virtual ~Form1Face() = default;

  // The display fields' controls. ShowText may skip a text that the control
  // already shows; a label sizes itself to its text.
  virtual std::string ShownText(Field field) const = 0;
  virtual void ShowText(Field field, const std::string& text) = 0;
  virtual void ShowPicture(Picture picture, bool visible) = 0;
  // Button1's hint is offered only while on.
  virtual void ShowButton1Hint(bool on) = 0;

  // The size selector; a text set here raises no change event.
  virtual std::string ComboBox1Text() const = 0;
  virtual void SetComboBox1Text(const std::string& text) = 0;
  // "Bloquer les alertes".
  virtual bool CheckBox1Checked() const = 0;
  virtual void SetCheckBox1Checked(bool on) = 0;

  // The window's outer top-left corner, in screen pixels.
  virtual int Left() const = 0;
  virtual int Top() const = 0;

  // Clicks the button as the user would; the click comes back to the
  // controller as a click event.
  virtual void ClickButton(Form1Button button) = 0;

  // The modal boxes; each returns when the user has closed it.
  virtual void SetPromptEdit1Text(const std::string& text) = 0;
  virtual void ShowMessageBox(const std::string& text, int x, int y) = 0;
  virtual std::string ShowInputBox(const std::string& caption, const std::string& prompt,
                                   const std::string& default_text, int left, int top) = 0;
  // The error box with the application's title and the error icon.
  virtual void ShowErrorBox(const std::string& message) = 0;

  // Opens the help document; a failure is told through report, maybe later.
  virtual void OpenHelp(Report report) = 0;

  // Whether handling the pending events may find any: a cheap look, taken
  // between two draws of a run. A yes that finds nothing costs only time.
  virtual bool EventsPending() = 0;
  // Handles every pending event; frame_due: the display fields were just
  // brought up to date for a frame, and the statistics window may follow it.
  virtual void ProcessPendingEvents(bool frame_due) = 0;
  // Brings an open statistics window up to date with the game.
  virtual void RefreshStatistics() = 0;

  // The end of the program: Terminate tells the message loop to stop once
  // control is back in it; from then on every box closes at once.
  virtual void Terminate() = 0;
  virtual bool Terminated() const = 0;
  // The session ends and nobody reads a box: failures go to standard error.
  virtual bool SessionEnding() const = 0;
  virtual void ReportOnStandardError(const std::string& text) = 0;
};

}  // namespace sorbane
