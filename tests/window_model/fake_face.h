#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "form1_face.h"

namespace sorbane::testing {

// A toolkit that records what the main window's controller asks of it, as
// lines such as "show Edit5=0/1", "click Button2", "message@715,211:text",
// "input@715,211:caption", "error:message", "stderr:text", "help",
// "statistics" and "pending frame|no frame". Boxes answer with their default.
class FakeFace : public Form1Face {
 public:
  std::vector<std::string> log;
  std::array<std::string, 10> shown;
  std::string combo = "7";
  bool checked = false;
  bool terminated = false;
  bool session_ending = false;
  bool events_pending = true;
  // Runs at the end of each processing of pending events.
  std::function<void()> while_processing;
  // Runs inside the error box, as it stands on the screen.
  std::function<void()> while_error_box_shows;
  // The report that the last opening of the help was given.
  Report help_report;

  std::string ShownText(Field field) const override { return shown[static_cast<int>(field)]; }
  void ShowText(Field field, const std::string& text) override {
    shown[static_cast<int>(field)] = text;
    log.push_back("show " + std::string(kNames[static_cast<int>(field)]) + "=" + text);
  }
  void ShowPicture(Picture picture, bool visible) override {
    log.push_back(std::string(picture == Picture::Gagne ? "gagne" : "perdu") +
                  (visible ? " shown" : " hidden"));
  }
  void ShowButton1Hint(bool on) override { log.push_back(on ? "hint on" : "hint off"); }
  std::string ComboBox1Text() const override { return combo; }
  void SetComboBox1Text(const std::string& text) override { combo = text; }
  bool CheckBox1Checked() const override { return checked; }
  void SetCheckBox1Checked(bool on) override { checked = on; }
  int Left() const override { return 675; }
  int Top() const override { return 171; }
  void ClickButton(Form1Button button) override {
    log.push_back(std::string("click ") + ButtonName(button));
  }
  void SetPromptEdit1Text(const std::string&) override {}
  void ShowMessageBox(const std::string& text, int x, int y) override {
    log.push_back("message@" + std::to_string(x) + "," + std::to_string(y) + ":" + text);
  }
  std::string ShowInputBox(const std::string& caption, const std::string&,
                           const std::string& default_text, int x, int y) override {
    log.push_back("input@" + std::to_string(x) + "," + std::to_string(y) + ":" + caption);
    return default_text;
  }
  void ShowErrorBox(const std::string& message) override {
    log.push_back("error:" + message);
    if (while_error_box_shows)
      while_error_box_shows();
  }
  void OpenHelp(Report report) override {
    log.push_back("help");
    help_report = std::move(report);
  }
  bool EventsPending() override { return events_pending; }
  void ProcessPendingEvents(bool frame_due) override {
    log.push_back(frame_due ? "pending frame" : "pending no frame");
    if (while_processing)
      while_processing();
  }
  void RefreshStatistics() override { log.push_back("statistics"); }
  void Terminate() override { terminated = true; }
  bool Terminated() const override { return terminated; }
  bool SessionEnding() const override { return session_ending; }
  void ReportOnStandardError(const std::string& text) override { log.push_back("stderr:" + text); }

 private:
  static constexpr const char* kNames[] = {"Edit1", "Edit2", "Edit3", "Edit4",  "Edit5",
                                           "Edit6", "Edit7", "Edit8", "Label4", "Label5"};
};

}  // namespace sorbane::testing
