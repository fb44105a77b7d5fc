#pragma once

#include <string>

namespace sorbane {

// The text fields and labels of the main window that the game writes or reads.
enum class Field { Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Label4, Label5 };

// The two result pictures of the main window.
enum class Picture { Gagne, Perdu };

struct DrawReport;

// Everything the game needs of the main window and its boxes. The window
// implements it; tests implement it with a recording fake. Texts are UTF-8 and
// line breaks inside messages are "\r\n".
class GameView {
 public:
  virtual ~GameView() = default;

  virtual std::string Text(Field field) const = 0;
  virtual void SetText(Field field, const std::string& text) = 0;
  virtual void SetPictureVisible(Picture picture, bool visible) = 0;
  // Shows a draw: the win or the loss picture, and the fields that it writes
  // (DrawWrites), whose texts (DrawText) the view makes when it needs them.
  // Reading a field back gives its text as if it had been written here.
  virtual void ShowDraw(const DrawReport& report) = 0;
  // Button1's hint ("a combination is needed first") is offered only while on.
  virtual void SetButton1ShowHint(bool on) = 0;

  // The size selector. Text set by the program raises no change event.
  virtual std::string ComboBox1Text() const = 0;
  virtual void SetComboBox1Text(const std::string& text) = 0;

  // "Bloquer les alertes".
  virtual bool CheckBox1Checked() const = 0;

  // The main window's outer top-left corner, in screen pixels.
  virtual int Left() const = 0;
  virtual int Top() const = 0;

  // The input box's edit field, filled by the caller before each Prompt.
  virtual void SetPromptEdit1Text(const std::string& text) = 0;

  // Modal message box with its top-left corner at x, y.
  virtual void ShowMessageAt(const std::string& text, int x, int y) = 0;
  // Modal input box: the edit field's text on OK, the default text otherwise.
  virtual std::string Prompt(const std::string& caption, const std::string& prompt,
                             const std::string& default_text, int left, int top) = 0;

  // Handles every pending event of the program's thread, then returns.
  virtual void ProcessMessages() = 0;
};

}  // namespace sorbane
