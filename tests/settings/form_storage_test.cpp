/*
 * Tests TFormStorage on a FakeForm by playing out whole runs of the program: create, show, close
 * requests and destruction, then checking the settings file's lines, the controls' values and the
 * messages reported. The fixture installs Form1's own show handler before building the storage, so
 * the storage runs around it, restoring values before it and saving at close requests and
 * destruction. Show raises OnShow before the window is visible, which is when the restore happens.
 * A save that fails reaches reports_ through the callback given to the storage. When no save has
 * completed by the destruction, it is tried again then.
 */
#include "form_storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "fake_form.h"
#include "settings_file_test.h"

namespace sorbane {
namespace {

using testing::FakeForm;
using Lines = std::vector<std::string>;

// The exact text the storage reports when a save cannot write the file; compared whole in the
// failure tests.
const std::string kWriteFailure = std::string("Impossible d'écrire dans ") + kSettingsFileName;

// The file after a first start without a file, on the fake's 1280 x 1024
// screen: the designed placement, the maximised position from the sizing
// frame, and the designed values.
Lines FirstSaveLines(const std::string& visible) {
  // The section comes first, then the placement keys, then the stored properties in their declared
  // order. Visible is a parameter because a save at the close request writes "0" and a save at the
  // destruction writes "1".
  return {"[TForm1]",
          "FormVersion=0",
          "Flags=0",
          "ShowCmd=1",
          "PixelsPerInch=96",
          "MinMaxPos(1280x1024)=-1,-1,-8,-9",
          "MinMaxPos=-1,-1,-8,-9",
          "NormPos(1280x1024)=675,171,1125,518",
          "NormPos=675,171,1125,518",
          "Visible=" + visible,
          "Edit1_Text=",
          "Edit2_Text=",
          "Edit3_Text=",
          "Edit4_Text=",
          "ComboBox1_Text=7",
          "CheckBox1_Checked=False"};
}

// kCloseBox raises a close request before the destruction; kButton5 goes straight to the
// destruction.
enum class Ending { kCloseBox, kButton5 };

// One run of the program around Form1 and its storage.
class FormStorageTest : public testing::SettingsFileTest {
 protected:
  // Form1 is built: its own show handler FormShow, which notes the Edit3 text
  // that it sees, and then its storage.
  void Create(const std::vector<std::string>& stored_props = {kForm1StoredProps.begin(),
                                                              kForm1StoredProps.end()}) {
    // The old storage holds the old form, so it is released before that form is replaced.
    storage_.reset();
    form_ = std::make_unique<FakeForm>();
    // Set before the storage is built, so the storage takes this handler in and calls it after its
    // restore.
    form_->events.OnShow = [this] { form_show_saw_.push_back(Text(form_->Edit3)); };
    // The reporter only collects messages, so tests can count failures and compare their text.
    storage_ = std::make_unique<TFormStorage>(
        *form_, *form_, [this](const std::string& message) { reports_.push_back(message); },
        stored_props);
  }

  // The message loop shows Form1 for the first time.
  void Show() {
    // The handler runs before the window is shown, as the message loop does; the restore inside it
    // therefore precedes the first display.
    form_->events.OnShow();
    form_->Show();
  }

  void Start() {
    Create();
    Show();
  }

  bool CloseRequest() {
    // Starts at true so that only a handler refusing the close turns it false.
    bool can_close = true;
    form_->events.OnCloseQuery(can_close);
    return can_close;
  }

  // Form1 is destroyed at the end, its storage with it.
  void Destroy() {
    // Hidden first, then OnDestroy, which is where the storage saves if nothing was saved before.
    form_->Hide();
    form_->events.OnDestroy();
    storage_.reset();
  }

  // The close box raises a close request before the destruction; Button5
  // (and Esc) only ends the message loop.
  void End(Ending ending) {
    if (ending == Ending::kCloseBox) {
      EXPECT_TRUE(CloseRequest());
    }
    Destroy();
  }

  // at() throws if the fake component has no "Text" entry, so a wrong control fails loudly.
  static std::string& Text(testing::FakeComponent& c) { return c.texts.at("Text"); }

  std::unique_ptr<FakeForm> form_;
  std::unique_ptr<TFormStorage> storage_;
  std::vector<std::string> form_show_saw_;
  std::vector<std::string> reports_;
};

TEST_F(FormStorageTest, FirstStartWritesEveryKeyInOrderAtTheEnd) {
  const struct {
    Ending ending;
    const char* visible;
  } kCases[] = {{Ending::kCloseBox, "0"}, {Ending::kButton5, "1"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.visible);
    // Each case starts with no file, so the restore has nothing to read and FormShow sees an empty
    // Edit3.
    std::remove(FilePath().c_str());
    Start();
    EXPECT_FALSE(FileExists()) << "a restore writes nothing";
    EXPECT_TRUE(storage_->RestoreDone());
    EXPECT_EQ(form_show_saw_.back(), "");

    if (c.ending == Ending::kCloseBox) {
      EXPECT_TRUE(CloseRequest());
      EXPECT_TRUE(storage_->SaveDone());
      // Saved at the close request: the destruction writes nothing more.
      Text(form_->Edit1) = "changed after the save";
    }
    Destroy();
    EXPECT_EQ(FileLines(), FirstSaveLines(c.visible));
  }
  EXPECT_TRUE(reports_.empty());
}

TEST_F(FormStorageTest, EveryCloseRequestSavesAgain) {
  Start();
  Text(form_->Edit1) = "1 - 2";
  EXPECT_TRUE(CloseRequest());
  Text(form_->Edit1) = "3 - 4";
  EXPECT_TRUE(CloseRequest());
  Destroy();
  // Index 10 is Edit1_Text in the first-save order; only the second close request's value remains.
  EXPECT_EQ(FileLines()[10], "Edit1_Text=3 - 4");
}

TEST_F(FormStorageTest, RestartRestoresTheSixValuesBeforeFormShow) {
  // Section and key names differ only in case from the form's, and the keys are in reverse order;
  // Edit3's value has leading blanks and a trailing tab.
  WriteLines({"[tform1]", "checkbox1_checked=True", "EDIT4_TEXT=1 - 2 - 3 - 4 - 5 - 6 - 7",
              "Edit3_Text=  7 - 1 - 6 - 2 - 5 - 3 - 4\t", "Edit2_Text=2 - 9 - 14 - 20 - 27",
              "Edit1_Text=1 - 4 - 8 - 12 - 16 - 22 - 25", "ComboBox1_Text=x", "FormVersion=0"});
  Start();
  // FormShow runs once and already sees the restored Edit3 text, with its blanks and tab trimmed.
  ASSERT_EQ(form_show_saw_, Lines({"7 - 1 - 6 - 2 - 5 - 3 - 4"}));
  EXPECT_EQ(Text(form_->Edit1), "1 - 4 - 8 - 12 - 16 - 22 - 25");
  EXPECT_EQ(Text(form_->Edit2), "2 - 9 - 14 - 20 - 27");
  EXPECT_EQ(Text(form_->Edit4), "1 - 2 - 3 - 4 - 5 - 6 - 7");
  EXPECT_EQ(Text(form_->ComboBox1), "x") << "restored without a check";
  EXPECT_TRUE(form_->CheckBox1.booleans.at("Checked"));
  EXPECT_TRUE(reports_.empty());

  // The section keeps its spelling and the keys their places; missing keys
  // come after the last one.
  EXPECT_TRUE(CloseRequest());
  const Lines lines = FileLines();
  // 16 = the 8 lines already in the file + the 8 placement and visibility keys it lacked. Flags,
  // at index 8, is the first of those.
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 9),
            Lines({"[tform1]", "checkbox1_checked=True", "EDIT4_TEXT=1 - 2 - 3 - 4 - 5 - 6 - 7",
                   "Edit3_Text=7 - 1 - 6 - 2 - 5 - 3 - 4", "Edit2_Text=2 - 9 - 14 - 20 - 27",
                   "Edit1_Text=1 - 4 - 8 - 12 - 16 - 22 - 25", "ComboBox1_Text=x", "FormVersion=0",
                   "Flags=0"}));
  EXPECT_EQ(lines.back(), "Visible=0");
}

TEST_F(FormStorageTest, OtherSectionsAndKeysAreLeftAlone) {
  // Edit1_Text under [Autre] must not be read; the blank line and the comment after Perso mark
  // where the [TForm1] keys end.
  WriteLines({"[Autre]", "Edit1_Text=ailleurs", "[TForm1]", "Perso=z", "", "; fin", "[Fin]"});
  Start();
  EXPECT_EQ(Text(form_->Edit1), "");
  End(Ending::kCloseBox);
  Lines expected = {"[Autre]", "Edit1_Text=ailleurs", "[TForm1]", "Perso=z"};
  const Lines saved = FirstSaveLines("0");
  // begin() + 1 skips the section line, since [TForm1] already stands in the file. The new keys go
  // after Perso and before the blank line.
  expected.insert(expected.end(), saved.begin() + 1, saved.end());
  expected.insert(expected.end(), {"", "; fin", "[Fin]"});
  EXPECT_EQ(FileLines(), expected);
}

// Only "true" and "false", trimmed and in any case, change the box. Anything else leaves its prior
// state: "no" keeps it ticked, "yes" keeps it clear.
TEST_F(FormStorageTest, CheckBoxReadsTrueAndFalseWithoutRegardToCase) {
  const struct {
    const char* stored;
    bool ticked_before;
    bool ticked_after;
  } kCases[] = {
      {"True", false, true},  {"TRUE", false, true},   {"  true  ", false, true},
      {"fAlSe", true, false}, {"False", true, false},  {"yes", false, false},
      {"1", false, false},    {"no", true, true},      {"0", true, true},
      {"", true, true},       {"Truee", false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    WriteLines({"[TForm1]", std::string("CheckBox1_Checked=") + c.stored});
    Create();
    form_->CheckBox1.booleans.at("Checked") = c.ticked_before;
    Show();
    EXPECT_EQ(form_->CheckBox1.booleans.at("Checked"), c.ticked_after);
  }
}

TEST_F(FormStorageTest, ANegativeFormVersionRestoresNothing) {
  const struct {
    const char* version;
    bool restored;
  } kCases[] = {{"-1", false}, {"0xFFFFFFFF", false}, {"-2147483648", false},
                {"0", true},   {"0x0", true},         {"", true},
                {"abc", true}, {"1", true},           {"2147483648", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    WriteLines({"[TForm1]", std::string("FormVersion=") + c.version, "ShowCmd=3",
                "NormPos=10,20,500,400", "Edit1_Text=1 - 2"});
    Start();
    EXPECT_EQ(Text(form_->Edit1), c.restored ? "1 - 2" : "");
    // On a restore, ShowCmd=3 maximises the window between two placements. The stored NormPos
    // survives, and the sizing frame's -8,-9 comes with the second placement.
    const Lines with_restore = {
        "SetPlacement show=0 flags=0 min=-1,-1 max=-1,-1 normal=10,20,500,400",
        "SetWindowState maximized", "Repaint",
        "SetPlacement show=0 flags=0 min=-1,-1 max=-8,-9 normal=10,20,500,400"};
    // Without a restore, only the designed placement is set, with the designed normal rectangle.
    const Lines without = {
        "SetPlacement show=0 flags=0 min=-1,-1 max=-8,-9 normal=675,171,1125,518"};
    EXPECT_EQ(form_->log, c.restored ? with_restore : without);
    EXPECT_TRUE(storage_->RestoreDone());

    // The next save rewrites every key, each in its place, the missing ones
    // after the last.
    EXPECT_TRUE(CloseRequest());
    const Lines lines = FileLines();
    EXPECT_EQ(lines[1], "FormVersion=0");
    EXPECT_EQ(lines[4], c.restored ? "Edit1_Text=1 - 2" : "Edit1_Text=");
    if (!c.restored) {
      // The existing keys keep their places with new values: ShowCmd goes from 3 to 1 and Edit1 is
      // emptied. Everything else follows.
      EXPECT_EQ(lines, (Lines{"[TForm1]", "FormVersion=0", "ShowCmd=1", "NormPos=675,171,1125,518",
                              "Edit1_Text=", "Flags=0", "PixelsPerInch=96",
                              "MinMaxPos(1280x1024)=-1,-1,-8,-9", "MinMaxPos=-1,-1,-8,-9",
                              "NormPos(1280x1024)=675,171,1125,518", "Visible=0",
                              "Edit2_Text=", "Edit3_Text=", "Edit4_Text=", "ComboBox1_Text=7",
                              "CheckBox1_Checked=False"}));
    }
    Destroy();
  }
}

TEST_F(FormStorageTest, QuotedTextsComeBackAsTheyWere) {
  const struct {
    const char* text;
    const char* line;
  } kCases[] = {
      {"\"3 5 7\"", "Edit3_Text=\"\"3 5 7\"\""},
      {"'3 5 7'", "Edit3_Text=\"'3 5 7'\""},
      {"\"", "Edit3_Text=\"\"\""},
      {"'", "Edit3_Text=\"'\""},
      {"\"\"", "Edit3_Text=\"\"\"\""},
      {"\"3 5 7", "Edit3_Text=\"3 5 7"},
      {"3 5 7'", "Edit3_Text=3 5 7'"},
      {"'3 5 7\"", "Edit3_Text='3 5 7\""},
      {"\"3\" 5 \"7\"", "Edit3_Text=\"\"3\" 5 \"7\"\""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    std::remove(FilePath().c_str());
    Start();
    Text(form_->Edit3) = c.text;
    End(Ending::kCloseBox);
    // Index 12 is Edit3_Text in the first-save order.
    EXPECT_EQ(FileLines()[12], c.line);

    Start();
    EXPECT_EQ(Text(form_->Edit3), c.text);
    Destroy();
  }
}

TEST_F(FormStorageTest, ValuesAreSavedWithoutBlanksAndControlsAtTheEnds) {
  Start();
  // Blanks and control bytes are trimmed from both ends; the \x01 inside stays attached to "2",
  // before the trimmed blank.
  Text(form_->Edit1) = " \t1 - 2\x01 \x1F";
  Text(form_->Edit2) = "";
  Text(form_->Edit3) =
      "\x7F"
      "1\x20";
  Text(form_->Edit4) = "\xC3\xA9t\xC3\xA9";  // "été": bytes above 127 are kept
  End(Ending::kCloseBox);
  const Lines lines = FileLines();
  EXPECT_EQ(lines[10], "Edit1_Text=1 - 2");
  EXPECT_EQ(lines[11], "Edit2_Text=");
  EXPECT_EQ(lines[12],
            "Edit3_Text=\x7F"
            "1");
  // The file holds each é as the single byte \xE9, and the restore below turns it back into UTF-8.
  EXPECT_EQ(lines[13], "Edit4_Text=\xE9t\xE9");

  Start();
  EXPECT_EQ(Text(form_->Edit4), "\xC3\xA9t\xC3\xA9");
}

// A stored text far beyond anything typed is not put into its control; the
// file keeps it as it was until the control's text changes. One of the bound's
// length is restored.
TEST_F(FormStorageTest, ATextBeyondTheBoundStaysInTheFileUntilItsControlChanges) {
  // One past the bound is not restored; exactly the bound is.
  const std::string huge(kStoredTextBound + 1, '7');
  const std::string longest(kStoredTextBound, '8');
  WriteLines({"[TForm1]", "Edit1_Text=" + huge, "Edit2_Text=" + longest, "Edit3_Text=1 - 2"});
  Start();
  EXPECT_EQ(Text(form_->Edit1), "");
  EXPECT_EQ(Text(form_->Edit2), longest);
  EXPECT_EQ(Text(form_->Edit3), "1 - 2");
  EXPECT_TRUE(CloseRequest());
  // Edit1 still holds its untouched empty text, so the file keeps the long stored value.
  EXPECT_EQ(FileLines()[1], "Edit1_Text=" + huge);

  Text(form_->Edit1) = "3 - 4";
  End(Ending::kCloseBox);
  // Once the control's text changes, the new value replaces the long one.
  EXPECT_EQ(FileLines()[1], "Edit1_Text=3 - 4");
}

TEST_F(FormStorageTest, AFileThatCannotBeWrittenIsReportedAtEachSave) {
  const struct {
    Ending ending;
    std::size_t reports;
  } kCases[] = {{Ending::kCloseBox, 2}, {Ending::kButton5, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.reports);
    ::chmod(FilePath().c_str(), 0600);
    WriteLines({"[TForm1]", "Edit1_Text=avant"});
    ASSERT_EQ(::chmod(FilePath().c_str(), 0444), 0);
    reports_.clear();
    Start();
    EXPECT_EQ(Text(form_->Edit1), "avant");
    Text(form_->Edit1) = "après";
    if (c.ending == Ending::kCloseBox) {
      EXPECT_TRUE(CloseRequest()) << "the window closes all the same";
      EXPECT_FALSE(storage_->SaveDone());
    }
    Destroy();
    EXPECT_EQ(reports_, Lines(c.reports, kWriteFailure));
    // Neither failing save changes a byte of the file.
    EXPECT_EQ(FileLines(), Lines({"[TForm1]", "Edit1_Text=avant"}));
  }
}

TEST_F(FormStorageTest, AFailedSaveKeepsTheKeysWrittenBeforeIt) {
  Start();
  Text(form_->Edit1) = "1";
  // The refused Edit2 value stops this save after Edit1_Text, which was still written.
  Text(form_->Edit2) = "2\n3";  // a line break cannot be written
  EXPECT_TRUE(CloseRequest());
  EXPECT_EQ(reports_, Lines({kWriteFailure}));
  Lines expected = FirstSaveLines("0");
  // Eleven lines are kept, through Edit1_Text at index 10.
  expected.resize(11);
  expected[10] = "Edit1_Text=1";
  EXPECT_EQ(FileLines(), expected);

  // Tried again at the destruction, since no save completed.
  Text(form_->Edit1) = "4";
  Destroy();
  EXPECT_EQ(reports_, Lines({kWriteFailure, kWriteFailure}));
  // The retry at the destruction writes Visible=1 and the new Edit1 text, then fails at Edit2
  // again.
  expected[9] = "Visible=1";
  expected[10] = "Edit1_Text=4";
  EXPECT_EQ(FileLines(), expected);
}

TEST_F(FormStorageTest, AFailedRestoreIsReportedAndFormShowStillRuns) {
  WriteLines({"[TForm1]", "NormPos=10,20,500,400", "Edit3_Text=1 - 2"});
  Create();
  form_->refuse_placement = true;
  Show();
  // The message comes from the fake's refused placement; FormShow still runs, with Edit3 not
  // restored.
  EXPECT_EQ(reports_, Lines({"placement refusée"}));
  EXPECT_EQ(form_show_saw_, Lines({""}));
  EXPECT_FALSE(storage_->RestoreDone());

  // Without a restore, nothing is saved over the file.
  form_->refuse_placement = false;
  End(Ending::kCloseBox);
  // With no restore done, the close request and the destruction both leave the file alone and
  // report nothing more.
  EXPECT_EQ(FileLines(), Lines({"[TForm1]", "NormPos=10,20,500,400", "Edit3_Text=1 - 2"}));
  EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(FormStorageTest, AValueThatCannotBeRestoredIsSkippedSilently) {
  WriteLines(
      {"[TForm1]", "Edit1_Text=a", "Edit2_Text=b", "Edit3_Text=c", "CheckBox1_Checked=True"});
  Create();
  // Only Edit2 refuses its value; the values after it are still restored, and nothing is reported.
  form_->Edit2.refuse_values = true;
  Show();
  EXPECT_EQ(Text(form_->Edit1), "a");
  EXPECT_EQ(Text(form_->Edit2), "");
  EXPECT_EQ(Text(form_->Edit3), "c");
  EXPECT_TRUE(form_->CheckBox1.booleans.at("Checked"));
  EXPECT_TRUE(reports_.empty());
  EXPECT_TRUE(storage_->RestoreDone());
}

TEST_F(FormStorageTest, TheWindowsOwnHandlersRunAroundTheStorage) {
  std::vector<std::string> calls;
  form_ = std::make_unique<FakeForm>();
  form_->events.OnShow = [&] { calls.push_back("FormShow"); };
  // Refusing here must stop the save: the storage calls this handler before it decides to save.
  form_->events.OnCloseQuery = [&](bool& can_close) {
    calls.push_back(FileExists() ? "FormCloseQuery after a save" : "FormCloseQuery");
    can_close = false;
  };
  // The storage saves before calling this handler, so the file already exists when it runs.
  form_->events.OnDestroy = [&] {
    calls.push_back(FileExists() ? "FormDestroy after a save" : "FormDestroy");
  };
  // A copy of the own handlers, whose callable types are compared once the storage is gone.
  const FormEvents own = form_->events;
  storage_ = std::make_unique<TFormStorage>(
      *form_, *form_, [this](const std::string& m) { reports_.push_back(m); },
      Lines(kForm1StoredProps.begin(), kForm1StoredProps.end()));

  Show();
  EXPECT_FALSE(CloseRequest());
  EXPECT_FALSE(FileExists()) << "a refused close saves nothing";
  Destroy();
  EXPECT_EQ(calls, Lines({"FormShow", "FormCloseQuery", "FormDestroy after a save"}));

  // With the storage gone, the window has its own handlers back.
  EXPECT_EQ(form_->events.OnShow.target_type(), own.OnShow.target_type());
  EXPECT_EQ(form_->events.OnCloseQuery.target_type(), own.OnCloseQuery.target_type());
  EXPECT_EQ(form_->events.OnDestroy.target_type(), own.OnDestroy.target_type());
}

TEST_F(FormStorageTest, AnInactiveStorageNeitherRestoresNorSaves) {
  WriteLines({"[TForm1]", "Edit1_Text=a", "ShowCmd=3"});
  Create();
  // Set after construction but before the show, which is when the restore would happen.
  storage_->Active = false;
  Show();
  EXPECT_EQ(Text(form_->Edit1), "");
  // No placement call at all; ShowCmd=3 is ignored.
  EXPECT_TRUE(form_->log.empty());
  EXPECT_EQ(form_show_saw_.size(), 1u);
  End(Ending::kCloseBox);
  EXPECT_EQ(FileLines(), Lines({"[TForm1]", "Edit1_Text=a", "ShowCmd=3"}));
}

TEST_F(FormStorageTest, TheSectionIsTheClassNameUnlessOneIsSet) {
  Create();
  form_->class_name = "TFenetre";
  Show();
  EXPECT_TRUE(CloseRequest());
  // Without IniSection, the section is the form's class name at the time of the save.
  EXPECT_EQ(FileLines()[0], "[TFenetre]");

  storage_->IniSection = "Reglages";
  EXPECT_TRUE(CloseRequest());
  // The second save writes a new [Reglages] section after the 16 lines of [TFenetre].
  EXPECT_EQ(FileLines()[16], "[Reglages]");
}

TEST_F(FormStorageTest, EntriesAreBoundToComponentsByName) {
  // Entries are trimmed and matched without regard to case. An entry is dropped when its component
  // does not exist or when its name or property part is empty.
  Create({"Edit1.Text", " edit2 . text ", "Nothing.Text", "Edit3", ".Text", "Edit4.", " . ",
          "Edit4.Font.Name", "checkbox1.CHECKED", "ComboBox1.Items"});
  std::vector<std::string> kept;
  for (const TStoredProp& entry : storage_->StoredProps())
    kept.push_back(entry.text);
  EXPECT_EQ(kept, Lines({"Edit1.Text", " edit2 . text ", "Edit4.Font.Name", "checkbox1.CHECKED",
                         "ComboBox1.Items"}));

  // Keys take the component's name and the property's declared spelling;
  // a property that the component does not publish is left out.
  Show();
  Text(form_->Edit2) = "b";
  EXPECT_TRUE(CloseRequest());
  Lines lines = FileLines();
  // Edit4.Font.Name and ComboBox1.Items stay in the list but write nothing.
  EXPECT_EQ(Lines(lines.begin() + 10, lines.end()),
            Lines({"Edit1_Text=", "Edit2_Text=b", "CheckBox1_Checked=False"}));

  // Each pass follows the components as they are now: a renamed one under its
  // new name, a removed one no more.
  form_->Edit1.name = "Saisie1";
  form_->components.erase(form_->components.begin() + 1);  // Edit2
  EXPECT_TRUE(CloseRequest());
  lines = FileLines();
  // The renamed control's key goes after the last line; Edit2's entry is dropped from the list.
  EXPECT_EQ(lines.back(), "Saisie1_Text=");
  kept.clear();
  for (const TStoredProp& entry : storage_->StoredProps())
    kept.push_back(entry.text);
  // Entries are rewritten with the component's current name and spelling, while keeping the
  // property as it was written, as in "CheckBox1.CHECKED".
  EXPECT_EQ(kept,
            Lines({"Saisie1.Text", "Edit4.Font.Name", "CheckBox1.CHECKED", "ComboBox1.Items"}));
}

}  // namespace
}  // namespace sorbane
