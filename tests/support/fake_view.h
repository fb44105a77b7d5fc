#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "draw_display.h"
#include "game_view.h"
#include "random_source.h"

namespace sorbane::testing {

// An input box opened with no answer left for it. Each program that uses the
// fake says what that is: a failure of the test in the test suites, a finding
// in a fuzzer.
void UnexpectedInputBox(const std::string& caption);

// A clock that stays at the time of day it is set to.
class FakeClock : public Clock {
 public:
  void SetMilliseconds(int ms) { ms_ = ms; }
  TimeOfDay NowUtc() override {
    return {ms_ / 3600000, ms_ / 60000 % 60, ms_ / 1000 % 60, ms_ % 1000};
  }

 private:
  int ms_ = 0;
};

inline constexpr int kMidnight = 0;         // seeds 0
inline constexpr int kNoon = 12 * 3600000;  // seeds 43 200 000

// A window that records what the game does to it, as lines such as
// "Edit5=0/1", "gagne shown", "hint off", "message@715,211:text",
// "prompt@715,211:caption|prompt|default", "edit1:text" and "combo=7". It
// reads a draw at once: both pictures, then each field that the draw writes,
// in the order of Field, with the text that any later reader would get.
class FakeView : public GameView {
 public:
  std::vector<std::string> log;
  bool recording = true;
  std::map<Field, std::string> texts;
  std::string combo = "7";
  bool checked = false;
  bool show_hint = true;
  bool gagne = false, perdu = false;
  int left = 675, top = 171;
  std::string prompt_edit1;
  // Answers of the input box, in order; nullopt closes it as cancelled.
  // A box with no answer left is UnexpectedInputBox, and is confirmed empty,
  // which ends any re-asking.
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> messages;
  // Runs inside ProcessMessages, with the number of the call (from 1).
  std::function<void(int)> on_process;
  int process_calls = 0;

  std::string Text(Field f) const override {
    auto it = texts.find(f);
    return it == texts.end() ? std::string() : it->second;
  }
  void SetText(Field f, const std::string& text) override {
    texts[f] = text;
    Record(Name(f) + "=" + text);
  }
  void SetPictureVisible(Picture p, bool visible) override {
    (p == Picture::Gagne ? gagne : perdu) = visible;
    Record(std::string(p == Picture::Gagne ? "gagne" : "perdu") + (visible ? " shown" : " hidden"));
  }
  void ShowDraw(const DrawReport& report) override {
    for (Picture p : {Picture::Perdu, Picture::Gagne})
      SetPictureVisible(p, DrawShows(report, p));
    for (int i = 0; i <= static_cast<int>(Field::Label5); ++i) {
      const Field f = static_cast<Field>(i);
      if (DrawWrites(report, f))
        SetText(f, DrawText(report, f));
    }
  }
  void SetButton1ShowHint(bool on) override {
    show_hint = on;
    Record(on ? "hint on" : "hint off");
  }
  std::string ComboBox1Text() const override { return combo; }
  void SetComboBox1Text(const std::string& text) override {
    combo = text;
    Record("combo=" + text);
  }
  bool CheckBox1Checked() const override { return checked; }
  int Left() const override { return left; }
  int Top() const override { return top; }
  void SetPromptEdit1Text(const std::string& text) override {
    prompt_edit1 = text;
    Record("edit1:" + text);
  }
  void ShowMessageAt(const std::string& text, int x, int y) override {
    messages.push_back(text);
    Record("message@" + std::to_string(x) + "," + std::to_string(y) + ":" + text);
  }
  std::string Prompt(const std::string& caption, const std::string& prompt,
                     const std::string& default_text, int x, int y) override {
    Record("prompt@" + std::to_string(x) + "," + std::to_string(y) + ":" + caption + "|" + prompt +
           "|" + default_text);
    if (answers.empty()) {
      UnexpectedInputBox(caption);
      return std::string();
    }
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer ? *answer : default_text;
  }
  void ProcessMessages() override {
    ++process_calls;
    if (on_process)
      on_process(process_calls);
  }

  static std::string Name(Field f) {
    static const char* const names[] = {"Edit1", "Edit2", "Edit3", "Edit4",  "Edit5",
                                        "Edit6", "Edit7", "Edit8", "Label4", "Label5"};
    return names[static_cast<int>(f)];
  }

 private:
  void Record(std::string line) {
    if (recording)
      log.push_back(std::move(line));
  }
};

}  // namespace sorbane::testing
