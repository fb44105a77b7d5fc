#pragma once

#include <array>
#include <string>

#include "draw_display.h"
#include "game_view.h"

namespace sorbane {

// A main window that keeps what it is given, as the real one does until a
// frame, and answers nothing: the alerts are blocked and every box is
// confirmed with its default text.
class StoringView : public GameView {
 public:
  std::string Text(Field f) const override { return texts_.Written(f) ? texts_.Text(f) : ""; }
  void SetText(Field f, const std::string& text) override { texts_.Set(f, text); }
  void SetPictureVisible(Picture p, bool visible) override {
    pictures_[static_cast<int>(p)] = visible;
  }
  void ShowDraw(const DrawReport& report) override {
    for (Picture p : {Picture::Gagne, Picture::Perdu})
      pictures_[static_cast<int>(p)] = DrawShows(report, p);
    texts_.SetDraw(report);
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
  FieldTexts texts_;
  std::array<bool, 2> pictures_{};
};

}  // namespace sorbane
