#pragma once

#include <array>
#include <optional>
#include <string>

#include "game_view.h"

class QLabel;
class QLineEdit;

namespace sorbane {

// The main window's display fields as the game writes and reads them. Writes
// wait here until Flush hands them to the widgets, so that a run of draws
// pays for widget updates once a frame instead of once a draw; reads always
// see the latest write.
class DisplayFields {
 public:
  struct Widgets {
    std::array<QLineEdit*, 8> edits;  // Edit1 to Edit8
    QLabel* label4;
    QLabel* label5;
    QLabel* gagne;
    QLabel* perdu;
  };

  explicit DisplayFields(const Widgets& widgets) : widgets_(widgets) {}

  std::string Text(Field field) const;
  void SetText(Field field, const std::string& text);
  void SetPictureVisible(Picture picture, bool visible);

  // Brings the widgets up to date with every write so far.
  void Flush();

 private:
  static constexpr int kFieldCount = static_cast<int>(Field::Label5) + 1;

  std::string WidgetText(Field field) const;
  QLabel* PictureWidget(Picture picture) const;

  Widgets widgets_;
  std::array<std::optional<std::string>, kFieldCount> texts_;
  std::array<std::optional<bool>, 2> pictures_;
  bool pending_ = false;
};

}  // namespace sorbane
