#pragma once

#include <array>
#include <string_view>

namespace sorbane {

// The main window as both front-ends build it: its caption, place, colour and
// font, and the table of its controls. Places and sizes are pixels of the
// client area at 96 pixels per inch; a front-end scales them with the screen.
// Texts are UTF-8; hints break their lines with "\r\n".

inline constexpr const char* kApplicationTitle = "Sorbane et combinaisons";
inline constexpr const char* kForm1Caption = "Sorbane V3.10";

// The outer rectangle of the window's first showing, without stored settings.
struct DesignedRect {
  int left;
  int top;
  int width;
  int height;
};
inline constexpr DesignedRect kForm1DesignedRect{675, 171, 450, 347};

// The window's colour, RGB (240, 251, 255), as 0xRRGGBB.
inline constexpr unsigned kForm1Colour = 0xF0FBFF;

// The window font: "MS Sans Serif", 8 points, 11 pixels high at 96 pixels per
// inch; every control uses its face and size.
inline constexpr const char* kForm1FontFace = "MS Sans Serif";
inline constexpr int kForm1FontPixels = 11;

// Hints come up after the pointer rests this long and go after this long.
inline constexpr int kHintPauseMs = 500;
inline constexpr int kHintDurationMs = 2500;

enum class ControlKind { kLabel, kPicture, kButton, kEdit, kComboBox, kCheckBox };

// The colour of a control's text; kWindowText is the system's.
enum class TextColour { kWindowText, kBlack, kBlue, kGreen, kRed, kMaroon };

// 0xRRGGBB of a named colour; kWindowText has none and gives 0.
constexpr unsigned ColourRgb(TextColour colour) {
  switch (colour) {
    case TextColour::kBlue:
      return 0x0000FF;
    case TextColour::kGreen:
      return 0x008000;
    case TextColour::kRed:
      return 0xFF0000;
    case TextColour::kMaroon:
      return 0x800000;
    case TextColour::kBlack:
    case TextColour::kWindowText:
      break;
  }
  return 0;
}

inline constexpr int kNoTabStop = -1;

struct ControlSpec {
  const char* name;  // component name: "Button1", "gagne"
  ControlKind kind;
  int left;
  int top;
  int width;
  int height;
  const char* caption;  // caption or text at start; "&" marks the accelerator
  bool bold;
  TextColour colour;
  int tab_order;     // kNoTabStop: takes no focus
  const char* hint;  // nullptr: no hint
};

inline constexpr int kForm1ControlCount = 28;

// Every control of the main window, in creation order. Labels size themselves
// to their text; text fields are read-only; pictures start hidden; the size
// selector holds kComboItems and is editable.
const std::array<ControlSpec, kForm1ControlCount>& Form1ControlTable();

// The control of that name; throws std::out_of_range for a name not in the table.
const ControlSpec& Form1Control(std::string_view name);

// The controls that take the focus, in tab order (Button2 first).
std::array<const ControlSpec*, 17> Form1TabOrder();

// The size selector's items and the height of its rows.
inline constexpr std::array<const char*, 3> kComboItems = {"7", "8", "9"};
inline constexpr int kComboItemHeight = 13;

// The default button (Enter) and the cancel button (Esc).
inline constexpr const char* kDefaultButton = "Button2";
inline constexpr const char* kCancelButton = "Button5";

}  // namespace sorbane
