#pragma once

#include <array>
#include <string>

#include "game_view.h"

namespace sorbane {

// A main window that keeps the texts it is given and answers nothing: the
// alerts are blocked and every box is confirmed with its default text.
class StoringView : public GameView {
 public:
  std::string Text(Field f) const override { return texts_[static_cast<int>(f)]; }
  void SetText(Field f, const std::string& text) override { texts_[static_cast<int>(f)] = text; }
  void SetPictureVisible(Picture p, bool visible) override {
    pictures_[static_cast<int>(p)] = visible;
  }
  void SetButton1ShowHint(bool) override {}
  std::string ComboBox1Text() const override { return "9"; }
  void SetComboBox1Text(const std::string&) override {}
  bool CheckBox1Checked() const override { return true; }
  int Left() const override { return 0; }
  int Top() const override { return 0; }
  void SetPromptEdit1Text(const std::string&) override {}
  void ShowMessageAt(const std::string&, int, int) override {}
  std::string Prompt(const std::string&, const std::string&, const std::string& d, int,
                     int) override {
    return d;
  }
  void ProcessMessages() override {}

 private:
  std::array<std::string, 10> texts_;
  std::array<bool, 2> pictures_{};
};

}  // namespace sorbane
