#pragma once

#include <array>
#include <optional>
#include <string>

#include "draw_display.h"
#include "game_view.h"

namespace sorbane {

class Form1Face;

// The main window's display fields as the game writes and reads them. Writes
// wait here until Flush hands them to the controls, so that a run of draws
// pays for control updates (and paints) once a frame instead of once a draw;
// a draw's texts are made only then, or when a field is read. Reads always
// see the latest write.
class DisplayBuffer {
 public:
  explicit DisplayBuffer(Form1Face& face) : face_(face) {}

  std::string Text(Field field) const;
  void SetText(Field field, const std::string& text);
  void SetPictureVisible(Picture picture, bool visible);
  void ShowDraw(const DrawReport& report);

  // Brings the controls up to date with every write so far.
  void Flush();

 private:
  Form1Face& face_;
  FieldTexts texts_;
  std::array<std::optional<bool>, 2> pictures_;
  bool pending_ = false;
};

}  // namespace sorbane
