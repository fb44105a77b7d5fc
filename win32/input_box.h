#pragma once

#include <windows.h>

#include <string>

#include "focus_keeper.h"

namespace sorbane {

// The input box Form2: a dialog frame with a prompt, one text field and the
// buttons "&Ok" (default) and "&Annuler" (cancel), made once hidden and kept
// for the program's whole life.
class TForm2 {
 public:
  TForm2() = default;
  ~TForm2();
  TForm2(const TForm2&) = delete;
  TForm2& operator=(const TForm2&) = delete;

  // Makes the box, owned by the main window, at the given resolution; each
  // Prompt takes the resolution of the monitor that the box opens on.
  void Create(HWND owner, int dpi);

  // The field's text, filled in by the caller before each Prompt and kept after.
  void SetEdit1Text(const std::string& text);
  std::string Edit1Text() const;

  // Shows the box modally with that title and prompt, its outer top-left
  // corner at left, top; the field's text when closed with OK, the default
  // text when closed any other way.
  std::string Prompt(const std::string& caption, const std::string& prompt,
                     const std::string& default_text, int left, int top);

  HWND Handle() const { return window_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
  // Sizes the box, its font and its controls for a monitor of that
  // resolution; the prompt takes the size of its text.
  void LayOut(int dpi);
  void ChangeDpi(int dpi, const RECT& suggested);
  int Scale(int pixels) const { return MulDiv(pixels, dpi_, 96); }

  HWND owner_ = nullptr;
  HWND window_ = nullptr;
  HWND label1_ = nullptr;
  HWND edit1_ = nullptr;
  HFONT font_ = nullptr;
  std::wstring prompt_;
  int dpi_ = 96;
  int modal_result_ = 0;
  FocusKeeper focus_;
};

}  // namespace sorbane
