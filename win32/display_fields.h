#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game_view.h"

namespace sorbane {

// The main window's display fields as the game writes and reads them. Writes
// wait here until Flush hands them to the controls, so that a run of draws
// pays for control updates (and paints) once a frame instead of once a draw;
// reads always see the latest write.
class DisplayFields {
 public:
  struct Controls {
    std::array<HWND, 10> fields;  // Edit1 to Edit8, Label4, Label5
    HWND gagne;
    HWND perdu;
  };

  // resized: a label's text changed, so that it can size itself to it.
  DisplayFields(const Controls& controls, std::function<void(HWND label)> resized)
      : controls_(controls), resized_(std::move(resized)) {}

  std::string Text(Field field) const;
  void SetText(Field field, const std::string& text);
  void SetPictureVisible(Picture picture, bool visible);

  // Brings the controls up to date with every write so far.
  void Flush();

 private:
  static constexpr int kFieldCount = static_cast<int>(Field::Label5) + 1;

  Controls controls_;
  std::function<void(HWND)> resized_;
  std::array<std::string, kFieldCount> shown_;
  std::array<std::optional<std::string>, kFieldCount> texts_;
  std::array<std::optional<bool>, 2> pictures_;
  bool pending_ = false;
};

}  // namespace sorbane
