// The main window's rules, as both front-ends get them from its controller,
// on a recording face instead of a toolkit.

#include "form1_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "fake_face.h"
#include "fake_form.h"
#include "ini_file.h"
#include "settings_file_test.h"
#include "upper_halves.h"
#include "vector_state.h"

namespace sorbane::testing {
namespace {

// The window as its settings storage reaches it: the fake form's placement,
// and the controller's events.
class ControllerForm : public FakeForm {
 public:
  // Stores a reference to the controller's events, not a copy, and Events returns that same object
  // on every call.
  explicit ControllerForm(FormEvents& events) : events_(events) {}
  FormEvents& Events() override { return events_; }

 private:
  FormEvents& events_;
};

// SettingsFileTest supplies WriteLines, FileLines and FilePath for the settings file these tests
// read and write.
class Form1ControllerTest : public SettingsFileTest {
 protected:
  // Matches one whole log line anywhere in the log, for tests where other lines may come before or
  // after it.
  bool Logged(const std::string& line) const {
    return std::find(face.log.begin(), face.log.end(), line) != face.log.end();
  }

  FakeFace face;
  // The window's placement outlives its controller, whose settings storage
  // gives the events back through it as it goes.
  ControllerForm form{controller};
  // The second argument is a frame rate: 1e12 gives a frame at every call and about 1 gives a
  // frame a second, as the tests below use it.
  Form1Controller controller{face, 60};
};

TEST_F(Form1ControllerTest, AnEventShowsTheGamesLatestWritesAndThenTheStatistics) {
  controller.SetText(Field::Edit3, "1 - 2");
  controller.SetPictureVisible(Picture::Gagne, true);
  EXPECT_EQ(controller.Text(Field::Edit3), "1 - 2") << "reads see the latest write";
  EXPECT_TRUE(face.log.empty()) << "the controls wait for the end of the event";
  // Button4's click opens the help. The buffered write and picture come first, then "help", then
  // the statistics refresh that ends every event.
  controller.Click(Form1Button::Button4);
  EXPECT_EQ(face.log,
            (std::vector<std::string>{"show Edit3=1 - 2", "gagne shown", "help", "statistics"}));
}

TEST_F(Form1ControllerTest, AFailureEndsItsHandlerInTheErrorBoxUnlessTheProgramEnds) {
  // The write made before the throw must still reach the screen ahead of the error box.
  controller.OnCloseQuery = [this](bool&) {
    controller.SetText(Field::Edit1, "avant");
    throw std::runtime_error("écriture impossible");
  };
  // A handler that throws makes CloseQuery answer false.
  EXPECT_FALSE(controller.CloseQuery());
  EXPECT_EQ(face.log, (std::vector<std::string>{"show Edit1=avant", "error:écriture impossible",
                                                "statistics"}));
  face.log.clear();
  // Once the program is terminated, the same failure raises no error box.
  face.terminated = true;
  EXPECT_FALSE(controller.CloseQuery());
  EXPECT_FALSE(Logged("error:écriture impossible"));
}

TEST_F(Form1ControllerTest, WhileTheProgramEndsAnEventGetsItsDefaultTextOnceAndNoBox) {
  std::vector<std::string> answers;
  // Two prompts in one event show that only the first gets its default text.
  controller.OnCloseQuery = [&](bool&) {
    for (int i = 0; i < 2; ++i)
      answers.push_back(controller.Prompt("Arrêt", "Montant", "100", 715, 211));
    controller.ShowMessageAt("Gagné", 715, 211);
  };
  controller.CloseQuery();
  EXPECT_EQ(answers, (std::vector<std::string>{"100", "100"})) << "the user answers each box";
  EXPECT_TRUE(Logged("message@715,211:Gagné"));

  face.log.clear();
  answers.clear();
  // Button5 terminates the program, as the assertion below requires.
  controller.Click(Form1Button::Button5);
  ASSERT_TRUE(face.terminated);
  controller.CloseQuery();
  controller.CloseQuery();
  // Each of the two events gets "100" once and then "", even though no input box reaches the face.
  EXPECT_EQ(answers, (std::vector<std::string>{"100", "", "100", ""}));
  // rfind with position 0 tests for a prefix, so no line may begin with "input" or "message".
  for (const std::string& line : face.log)
    EXPECT_TRUE(line.rfind("input", 0) != 0 && line.rfind("message", 0) != 0) << line;
}

TEST_F(Form1ControllerTest, KeysSeenBeforeTheFocusedControl) {
  // The two flags are "repeated key" and "a drop-down list is open", in that order, as the cases
  // below use them.
  const KeyFocus on_text{FocusKind::kTextInput, std::nullopt, false, false};
  const KeyFocus on_button3{FocusKind::kButton, Form1Button::Button3, false, false};
  struct Case {
    const char* what;
    KeyPress key;
    KeyFocus focus;
    bool used_up;
    std::vector<std::string> log;  // the lines that are not "statistics"
  };
  const Case cases[] = {
      {"F1 opens the help", {Key::kF1, 0, kCtrlKey}, on_text, false, {"help"}},
      {"F1 held opens it once",
       {Key::kF1, 0, 0},
       {FocusKind::kTextInput, std::nullopt, true, false},
       false,
       {}},
      {"Enter clicks the focused button", {Key::kEnter, 0, 0}, on_button3, true, {"click Button3"}},
      {"Enter clicks the default button", {Key::kEnter, 0, 0}, on_text, true, {"click Button2"}},
      {"an open list takes Enter",
       {Key::kEnter, 0, 0},
       {FocusKind::kTextInput, std::nullopt, false, true},
       false,
       {}},
      {"Alt and a letter from a text field",
       {Key::kLetter, 'S', kAltKey},
       on_text,
       true,
       {"click Button6"}},
      {"Alt and no accelerator types nothing", {Key::kLetter, 'X', kAltKey}, on_text, true, {}},
      {"a plain letter types", {Key::kLetter, 'S', 0}, on_text, false, {}},
  };
  // F1 is not used up and lets the key pass on, while Enter and Alt+letter are used up even when
  // they click nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    face.log.clear();
    EXPECT_EQ(controller.PreviewKey(c.key, c.focus), c.used_up);
    // Every event ends with "statistics", so those lines are removed before the comparison.
    face.log.erase(std::remove(face.log.begin(), face.log.end(), "statistics"), face.log.end());
    EXPECT_EQ(face.log, c.log);
  }
}

TEST_F(Form1ControllerTest, SpaceAndTheMouseChooseTheVariantsOfTheirButtonOnly) {
  const KeyPress ctrl_space{Key::kSpace, 0, kCtrlKey};
  // A held key repeats and must not choose a variant.
  controller.PreviewKey(ctrl_space, {FocusKind::kButton, Form1Button::Button3, true, false});
  EXPECT_FALSE(controller.State().CtrlAltFlag) << "a repeated key";
  controller.PreviewKey(ctrl_space, {FocusKind::kButton, Form1Button::Button1, false, false});
  EXPECT_FALSE(controller.State().CtrlAltFlag) << "a button without variants";
  controller.PreviewKey(ctrl_space, {FocusKind::kButton, Form1Button::Button3, false, false});
  EXPECT_TRUE(controller.State().CtrlAltFlag);

  face.log.clear();
  // The log stays empty, without even "statistics", so a press on Button1 raises no event at all.
  controller.MouseDown(Form1Button::Button1, kShiftKey);
  EXPECT_TRUE(face.log.empty()) << "no event for a button without variants";
  controller.MouseDown(Form1Button::Button6, kShiftKey);
  EXPECT_TRUE(controller.State().ShiftFlag);
}

TEST_F(Form1ControllerTest, TheHelpsFailureIsToldBesideTheWindow) {
  controller.Click(Form1Button::Button4);
  ASSERT_TRUE(face.help_report);
  // The report's message is shown at 715,211, which is the face's Left 675 and Top 171 each plus
  // 40.
  face.help_report("sorbane.chm introuvable.");
  EXPECT_TRUE(Logged("message@715,211:sorbane.chm introuvable."));
}

TEST_F(Form1ControllerTest, AFrameDueBringsTheControlsUpToDateBeforeTheEvents) {
  Form1Controller fast(face, 1e12);  // a frame at every call
  fast.SetText(Field::Edit5, "0/1");
  fast.ProcessMessages();
  // When a frame is due, the buffered write reaches the control before the pending events are
  // processed.
  EXPECT_EQ(face.log, (std::vector<std::string>{"show Edit5=0/1", "pending frame"}));
  EXPECT_EQ(fast.FramesShown(), 1);
}

TEST_F(Form1ControllerTest, BetweenFramesEventsAreProcessedOnlyWhenSomeArePending) {
  // A frame a second: one may still come due on a slow machine, and the
  // processing it brings is allowed.
  Form1Controller slow(face, 1.000001);
  face.log.clear();
  face.events_pending = false;
  // With nothing pending, a thousand calls may bring a frame but never a "pending no frame"
  // processing.
  for (int i = 0; i < 1000; ++i)
    slow.ProcessMessages();
  EXPECT_EQ(std::count(face.log.begin(), face.log.end(), "pending no frame"), 0);
  face.events_pending = true;
  face.log.clear();
  slow.ProcessMessages();
  // Once events are pending, one call processes them exactly once, with or without a frame.
  ASSERT_EQ(face.log.size(), 1u);
  EXPECT_EQ(face.log[0].rfind("pending", 0), 0u);

  Form1Controller fast(face, 1e12);
  face.log.clear();
  face.events_pending = false;
  fast.ProcessMessages();
  EXPECT_EQ(face.log, (std::vector<std::string>{"pending frame"})) << "a frame is never skipped";
}

// Painting at a frame (a window shown or uncovered, or the statistics
// window's own) may leave the wide registers half in use, which would slow
// every draw until the next frame.
TEST_F(Form1ControllerTest, AFrameLeavesTheWideRegistersClear) {
  // The registers are filled first; if they still do not read as in use, the processor cannot
  // report their state and the test is skipped.
  FillUpperHalves();
  if (!UpperVectorStateInUse())
    GTEST_SKIP() << "the processor does not tell which registers are in use";
  Form1Controller fast(face, 1e12);  // a frame at every call
  // Painting is simulated by refilling the registers during the processing, so only clearing done
  // after it can pass.
  face.while_processing = [] { FillUpperHalves(); };
  fast.ProcessMessages();
  EXPECT_FALSE(UpperVectorStateInUse());
}

TEST_F(Form1ControllerTest, TheSettingsComeBackAtTheFirstShowingOnlyAndAreSavedOnClose) {
  WriteLines({"[TForm1]", "Edit3_Text=1 - 2 - 3 - 4 - 5 - 6 - 7", "ComboBox1_Text=8",
              "CheckBox1_Checked=True"});
  controller.Create(form);
  controller.Show();
  EXPECT_EQ(face.shown[static_cast<int>(Field::Edit3)], "1 - 2 - 3 - 4 - 5 - 6 - 7");
  EXPECT_EQ(face.combo, "8");
  EXPECT_TRUE(face.checked);
  // The saved combination shows the restored text, so the restore ran before FormShow.
  EXPECT_EQ(controller.State().SavedCombinationText, "1 - 2 - 3 - 4 - 5 - 6 - 7")
      << "FormShow comes after the restore";

  // The file changes, but a second Show does not read it again.
  WriteLines({"[TForm1]", "Edit3_Text=9"});
  controller.Show();
  EXPECT_EQ(controller.Text(Field::Edit3), "1 - 2 - 3 - 4 - 5 - 6 - 7");

  controller.SetText(Field::Edit1, "5 - 6");
  // An accepted close writes the current fields and the check box to the file.
  EXPECT_TRUE(controller.CloseQuery());
  const std::vector<std::string> lines = FileLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Edit1_Text=5 - 6"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "CheckBox1_Checked=True"), lines.end());
}

// A log-off saves at its query; when another program cancels it, the user
// goes on, and what changes after is saved when the window goes.
TEST_F(Form1ControllerTest, AfterACancelledCloseTheWindowsDestructionSavesAgain) {
  controller.Create(form);
  controller.Show();
  controller.SetText(Field::Edit1, "1 - 2");
  ASSERT_TRUE(controller.CloseQuery());
  // The session goes on after the query was cancelled, so Destroy must save the later change.
  controller.CloseCancelled();
  controller.SetText(Field::Edit1, "3 - 4");
  controller.Destroy();
  const std::vector<std::string> lines = FileLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Edit1_Text=3 - 4"), lines.end());
}

TEST_F(Form1ControllerTest, ASettingsFailureGoesToTheErrorBoxOrOnceTheSessionEndsToStandardError) {
  // A folder at the file's path makes every write of the settings fail.
  ASSERT_TRUE(std::filesystem::create_directory(FilePath()));  // no file replaces a folder
  controller.Create(form);
  controller.Show();
  face.log.clear();
  const std::string failure = std::string("Impossible d'écrire dans ") + kSettingsFileName;
  controller.CloseQuery();
  EXPECT_TRUE(Logged("error:" + failure));
  face.log.clear();
  face.session_ending = true;
  controller.CloseQuery();
  // At session end the same failure goes to standard error, with a closing period added.
  EXPECT_TRUE(Logged("stderr:" + failure + "."));
  EXPECT_FALSE(Logged("error:" + failure));
}

TEST_F(Form1ControllerTest, DestroyRaisesOnDestroyThenGivesTheEventsBack) {
  controller.Create(form);
  int destroyed = 0;
  controller.OnDestroy = [&] { ++destroyed; };
  controller.Destroy();
  EXPECT_EQ(destroyed, 1);
  // Destroy runs OnDestroy once and then clears OnCloseQuery.
  EXPECT_FALSE(controller.OnCloseQuery) << "the settings storage is gone";
}

}  // namespace
}  // namespace sorbane::testing
