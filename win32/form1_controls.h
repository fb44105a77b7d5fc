#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "form1_table.h"
#include "game_view.h"

namespace sorbane {

// The main window's controls, made from the shared table (form1_table.h):
// native controls at their places, in their fonts and colours, with their
// hints as tool-tips, in tab order. Places, sizes and fonts are those of the
// table at 96 pixels per inch, scaled to the window's resolution.
class Form1Controls {
 public:
  // Command identifier of the control at index i of the table.
  static constexpr int kFirstId = 1000;

  Form1Controls() = default;
  Form1Controls(const Form1Controls&) = delete;
  Form1Controls& operator=(const Form1Controls&) = delete;
  ~Form1Controls();

  // Creates every control on the window, at the given resolution.
  void Create(HWND window, HINSTANCE instance, int dpi);
  // Places and sizes every control, and makes the fonts and pictures anew,
  // for another resolution.
  void LayOut(int dpi);

  HWND Get(std::string_view name) const;
  const ControlSpec& Entry(HWND control) const;
  // The table entry of the control with that command identifier, or nullptr.
  const ControlSpec* SpecOfId(int id) const;
  bool Has(HWND control) const;

  // The display fields' texts, kept here as shown: the fields take no typed
  // text, and reading a control's text is two sent messages. A label sizes
  // itself to its text.
  std::string FieldText(Field field) const;
  void SetFieldText(Field field, const std::string& text);
  void ShowPicture(Picture picture, bool visible);

  // The size selector's text; a text set here raises no change event.
  std::string ComboText() const;
  void SetComboText(const std::string& text);
  // A notification of the size selector (WM_COMMAND's code): whether the
  // user changed its text.
  bool ComboChangedByUser(int code);
  // The hint of a control shown or not.
  void SetHintShown(HWND control, bool shown);

  // The colours of a control's text and background, for WM_CTLCOLORSTATIC.
  HBRUSH Colour(HWND control, HDC dc) const;

  // Outer extent of the controls at the current resolution: the client size
  // under which scroll bars appear.
  SIZE Extent() const;

  int Scale(int pixels) const { return MulDiv(pixels, dpi_, 96); }

 private:
  void MakeFonts();
  void MakePictures();
  void AddHint(HWND control, const char* hint);
  void FitLabel(HWND label);

  HWND window_ = nullptr;
  HINSTANCE instance_ = nullptr;
  int dpi_ = 96;
  std::array<HWND, kForm1ControlCount> controls_{};
  HWND tooltip_ = nullptr;
  std::array<std::wstring, kForm1ControlCount> hints_;
  std::array<std::string, static_cast<int>(Field::Label5) + 1> field_texts_;
  bool combo_set_by_program_ = false;
  // The selector's text as last read: every draw asks for it, and reading a
  // control's text is two sent messages. Any notification from the selector,
  // and the program's own setting of its text, drop it.
  mutable std::optional<std::string> combo_text_;
  HFONT regular_ = nullptr;
  HFONT bold_ = nullptr;
  HBRUSH form_brush_ = nullptr;
  HICON gagne_ = nullptr;
  HICON perdu_ = nullptr;
};

// "MS Sans Serif", 8 points, at the given resolution.
HFONT CreateWindowFont(int dpi, bool bold);

}  // namespace sorbane
