/*
 * Tests the placement half of the settings storage, driven through a fake form. PlacementRun joins
 * a FakeForm to a TFormPlacement and collects any error reports. The form's OnShow event restores
 * the [TForm1] section of the settings file into the window. OnCloseQuery saves the window's
 * placement back to that section. The fixture writes the file before a run and reads it after one.
 * Each test compares the form's call log, or the written lines, with the expected sequence.
 */
#include "form_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "fake_form.h"
#include "settings_file_test.h"

namespace sorbane {
namespace {

using testing::FakeForm;
using Lines = std::vector<std::string>;

// One run of Form1 with the placement half of its storage.
struct PlacementRun {
  // form is declared before placement because members are built in declaration order, so form
  // already exists when placement is given it.
  FakeForm form;
  // Messages passed to placement's report callback. Every passing run leaves this empty.
  Lines reports;
  // The lambda captures this. A copy of a PlacementRun would therefore still report into the
  // original's vector.
  TFormPlacement placement{form, [this](const std::string& m) { reports.push_back(m); }};

  // The first showing: the restore, then the window becomes visible.
  void Show() {
    // OnShow runs while the window is still hidden. The fake keeps a state set on a hidden window
    // aside, and Show then puts that state into the record.
    form.events.OnShow();
    form.Show();
  }
  void CloseRequest() {
    // can_close starts true, and the handler is free to change it. Only the save that the request
    // triggers is checked.
    bool can_close = true;
    form.events.OnCloseQuery(can_close);
  }
};

// The restore of the designed window when nothing was applied: the normal
// state, then the maximised position from the sizing frame.
const Lines kNothingApplied = {
    "SetWindowState normal", "Repaint",
    "SetPlacement show=0 flags=0 min=-1,-1 max=-8,-9 normal=675,171,1125,518"};

// Each helper performs one complete run, so every case starts from a fresh form and placement.
class FormPlacementTest : public testing::SettingsFileTest {
 protected:
  // What the first showing does to the window when the section holds `keys`.
  Lines RestoreLog(const Lines& keys, const std::function<void(FakeForm&)>& setup = nullptr) {
    // The section header comes first, then the keys in the order given. TFormPlacement reads this
    // file on OnShow.
    Lines file = {"[TForm1]"};
    file.insert(file.end(), keys.begin(), keys.end());
    WriteLines(file);
    PlacementRun run;
    // setup runs before OnShow, so any change it makes to the screen, border style or monitors is
    // seen by the restore.
    if (setup)
      setup(run.form);
    run.form.events.OnShow();
    // No case, not even one with unreadable or refused values, reports a message during the
    // restore.
    EXPECT_TRUE(run.reports.empty());
    return run.form.log;
  }

  // The file written by a close request after a first start without a file,
  // once `setup` has set the window's placement.
  Lines SavedLines(const std::function<void(FakeForm&)>& setup) {
    // Removing the file makes the restore find nothing stored. setup then runs after the restore,
    // so its values reach only the save.
    std::remove(FilePath().c_str());
    PlacementRun run;
    run.Show();
    setup(run.form);
    // The close request is what writes the section. The lines returned are the whole file after
    // that save.
    run.CloseRequest();
    EXPECT_TRUE(run.reports.empty());
    return FileLines();
  }
};

// Each position is saved twice: under a key suffixed with the screen size, here 800x600, and under
// the plain key.
TEST_F(FormPlacementTest, SaveWritesThePlacementRecord) {
  const Lines lines = SavedLines([](FakeForm& form) {
    form.screen_width = 800;
    form.screen_height = 600;
    form.pixels_per_inch = 120;
    // The brace fields are, in order: flags, show command, minimised point, maximised point and
    // normal rectangle. This matches the written lines Flags=2 and ShowCmd=3.
    form.placement = {2, kShowMaximized, {-32000, -32001}, {-4, -5}, {100, 50, 550, 397}};
  });
  EXPECT_EQ(lines,
            Lines({"[TForm1]", "FormVersion=0", "Flags=2", "ShowCmd=3", "PixelsPerInch=120",
                   "MinMaxPos(800x600)=-32000,-32001,-4,-5", "MinMaxPos=-32000,-32001,-4,-5",
                   "NormPos(800x600)=100,50,550,397", "NormPos=100,50,550,397", "Visible=0"}));
}

// The main window of a minimised application saves ShowCmd=2, whatever its own state is. A window
// that is not the main window saves its own command.
TEST_F(FormPlacementTest, AMinimisedApplicationSavesTheMinimisedState) {
  const struct {
    std::int32_t show_cmd;
    bool main_window;
    bool application_minimized;
    const char* line;
  } kCases[] = {
      {kShowNormal, true, false, "ShowCmd=1"},    {kShowMaximized, true, false, "ShowCmd=3"},
      {kShowMinimized, true, false, "ShowCmd=2"}, {kShowMaximized, true, true, "ShowCmd=2"},
      {kShowNormal, false, true, "ShowCmd=1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    const Lines lines = SavedLines([&c](FakeForm& form) {
      form.placement.show_cmd = c.show_cmd;
      form.main_window = c.main_window;
      form.application_minimized = c.application_minimized;
    });
    // lines[3] is ShowCmd, because it follows the header, FormVersion and Flags.
    EXPECT_EQ(lines[3], c.line);
  }
}

// The record is applied with show=0, and the state is set on its own afterwards. "Flags=x" cannot
// be read, so the window's current flags, 7, stay in the record.
TEST_F(FormPlacementTest, RestoreAppliesThePlacementBeforeTheWindowIsShown) {
  const struct {
    const char* flags;
    const char* applied;
  } kCases[] = {
      {"Flags=2", "show=0 flags=2 min=3,4 max=5,6 normal=100,50,550,397"},
      {"Flags=x", "show=0 flags=7 min=3,4 max=5,6 normal=100,50,550,397"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.flags);
    const Lines log = RestoreLog(
        {c.flags, "ShowCmd=3", "PixelsPerInch=96", "MinMaxPos=3,4,5,6", "NormPos=100,50,550,397"},
        [](FakeForm& form) { form.placement.flags = 7; });
    const std::string applied = c.applied;
    std::string adjusted = applied;
    // The final call re-applies the record with only the maximised point changed: "max=5,6" is
    // seven characters long and becomes the negated sizing frame, -8,-9.
    adjusted.replace(adjusted.find("max=5,6"), 7, "max=-8,-9");
    EXPECT_EQ(log, Lines({"SetPlacement " + applied, "SetWindowState maximized", "Repaint",
                          "SetPlacement " + adjusted}));
  }
}

// On an 800 x 600 screen, a key suffixed with that size wins over the plain key. A key for another
// size is ignored. An empty suffixed value falls back to the plain key.
TEST_F(FormPlacementTest, TheKeysOfTheScreenSizeArePreferred) {
  const struct {
    Lines keys;
    const char* applied;
  } kCases[] = {
      {{"NormPos(800x600)=1,2,300,400", "NormPos=5,6,700,800"}, "normal=1,2,300,400"},
      {{"NormPos(1024x768)=1,2,300,400", "NormPos=5,6,700,800"}, "normal=5,6,700,800"},
      {{"NormPos(800x600)=", "NormPos=5,6,700,800"}, "normal=5,6,700,800"},
      {{"NormPos(800x600)=1,2,300,400"}, "normal=1,2,300,400"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.applied);
    const Lines log = RestoreLog(c.keys, [](FakeForm& form) {
      form.screen_width = 800;
      form.screen_height = 600;
    });
    // log[0] is the first SetPlacement. min and max stay -1,-1 because no MinMaxPos key is
    // present.
    EXPECT_EQ(log[0], std::string("SetPlacement show=0 flags=0 min=-1,-1 max=-1,-1 ") + c.applied);
  }
  const Lines log =
      RestoreLog({"MinMaxPos(800x600)=1,2,3,4", "MinMaxPos=5,6,7,8"}, [](FakeForm& form) {
        form.screen_width = 800;
        form.screen_height = 600;
      });
  // MinMaxPos follows the same preference as NormPos: the suffixed pair 1,2,3,4 is used, not the
  // plain 5,6,7,8.
  EXPECT_EQ(log[0], "SetPlacement show=0 flags=0 min=1,2 max=3,4 normal=675,171,1125,518");
}

TEST_F(FormPlacementTest, EachScreenSizeKeepsItsOwnPlacement) {
  // One run at the given screen size. It returns the restore's first call and then saves `normal`
  // as the window's rectangle.
  const auto run_on = [](int width, int height, const PlacementRect& normal) {
    PlacementRun run;
    run.form.screen_width = width;
    run.form.screen_height = height;
    run.Show();
    const std::string restored = run.form.log[0];
    run.form.placement.normal_position = normal;
    run.CloseRequest();
    return restored;
  };
  // There is no file yet, so this run saves both the 800x600 keys and the plain keys.
  run_on(800, 600, {100, 50, 550, 397});
  // There is no 1024x768 key yet, so the plain NormPos from the first run is restored. The save
  // then adds that size's keys and overwrites the plain ones, while the 800x600 keys stay as they
  // were.
  EXPECT_EQ(run_on(1024, 768, {200, 60, 650, 407}),
            "SetPlacement show=0 flags=0 min=-1,-1 max=-8,-9 normal=100,50,550,397");
  EXPECT_EQ(FileLines(),
            Lines({"[TForm1]", "FormVersion=0", "Flags=0", "ShowCmd=1", "PixelsPerInch=96",
                   "MinMaxPos(800x600)=-1,-1,-8,-9", "MinMaxPos=-1,-1,-8,-9",
                   "NormPos(800x600)=100,50,550,397", "NormPos=200,60,650,407", "Visible=0",
                   "MinMaxPos(1024x768)=-1,-1,-8,-9", "NormPos(1024x768)=200,60,650,407"}));
  // Back at 800 x 600, the run restores its own 100,50,550,397. It does not take the plain key,
  // which now holds 200,60,650,407.
  EXPECT_EQ(run_on(800, 600, {0, 0, 1, 1}),
            "SetPlacement show=0 flags=0 min=-1,-1 max=-8,-9 normal=100,50,550,397");
}

// Fields may be separated by commas or spaces. Empty fields are skipped and extra fields are
// dropped. "$" and "0x" read as hexadecimal. As a worked case, "NormPos=1200" keeps a right edge
// of 675 + 450 = 1125, which is less than 1200, so the width is negative and nothing is applied.
// Any rectangle whose width or height is zero or less is refused.
TEST_F(FormPlacementTest, PositionFieldsAndTheirDefaults) {
  // Missing or bad fields of "NormPos" take the window's current left, top,
  // left + width and top + height; those of "MinMaxPos" take 0.
  const struct {
    const char* key;
    const char* applied;  // nullptr: nothing applied
  } kCases[] = {
      {"NormPos=100,50,550,397", "min=-1,-1 max=-1,-1 normal=100,50,550,397"},
      {"NormPos=100 50 550 397", "min=-1,-1 max=-1,-1 normal=100,50,550,397"},
      {"NormPos=,, 100,,50  550 ,397,", "min=-1,-1 max=-1,-1 normal=100,50,550,397"},
      {"NormPos=100,50", "min=-1,-1 max=-1,-1 normal=100,50,1125,518"},
      {"NormPos=x,50,$4D2,0x18D", "min=-1,-1 max=-1,-1 normal=675,50,1234,397"},
      {"NormPos=100,50,550,397,9", "min=-1,-1 max=-1,-1 normal=100,50,550,397"},
      {"NormPos=-5000,-5000,-4550,-4653", "min=-1,-1 max=-1,-1 normal=-5000,-5000,-4550,-4653"},
      {"NormPos=100,50,101,51", "min=-1,-1 max=-1,-1 normal=100,50,101,51"},
      {"NormPos=100,50,101,50", nullptr},
      {"NormPos=100,50,550,10", nullptr},
      {"NormPos=100,50,100,397", nullptr},
      {"NormPos=100,50,99,397", nullptr},
      {"NormPos=1200", nullptr},
      {"NormPos=", nullptr},
      {"MinMaxPos=7,x", "min=7,0 max=0,0 normal=675,171,1125,518"},
      {"MinMaxPos=$10 -3 0x10 +2", "min=16,-3 max=16,2 normal=675,171,1125,518"},
      {"MinMaxPos=,", "min=0,0 max=0,0 normal=675,171,1125,518"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    const Lines log = RestoreLog({c.key});
    // When no placement is applied, the log starts with the state call instead of SetPlacement.
    if (c.applied == nullptr) {
      EXPECT_EQ(log[0], "SetWindowState normal");
    } else {
      EXPECT_EQ(log[0], std::string("SetPlacement show=0 flags=0 ") + c.applied);
    }
  }
}

// The restore hands the stored rectangle to the screen rule before it applies
// it; the state and the file's other keys are unaffected.
TEST_F(FormPlacementTest, TheStoredRectangleIsBroughtOntoTheScreens) {
  // A rectangle that spans the whole 32-bit range ends up as the single screen area. The screen
  // area is left, top, width, height; the result is left, top, right, bottom.
  const Lines log = RestoreLog(
      {"ShowCmd=3", "NormPos=-2147483648,-2147483648,2147483647,2147483647"}, [](FakeForm& form) {
        form.screen_areas = {{0, 0, 1280, 984}};
      });
  EXPECT_EQ(log, (Lines{"SetPlacement show=0 flags=0 min=-1,-1 max=-1,-1 normal=0,0,1280,984",
                        "SetWindowState maximized", "Repaint",
                        "SetPlacement show=0 flags=0 min=-1,-1 max=-8,-9 normal=0,0,1280,984"}));
}

// With a 40-pixel taskbar at the top, the record's coordinates start at the
// work area's corner: the fit compares the rectangle as it stands on the
// screen, gives a moved one back in the record's coordinates, and leaves one
// it does not move exactly as stored.
TEST_F(FormPlacementTest, TheFitTakesTheRecordsOwnCoordinates) {
  // Take the first case. The record's 900 becomes 940 on the screen and its bottom becomes 1287,
  // which is below the area's bottom of 40 + 984 = 1024. The window moves up by 263, to 677..1024,
  // and is given back as 637..984 in the record's coordinates. The -150 and -200 cases show that a
  // small overhang at the top is kept but a larger one is not.
  const struct {
    const char* stored;
    const char* applied;
  } kCases[] = {
      {"NormPos=100,900,550,1247", "normal=100,637,550,984"},
      {"NormPos=100,840,550,1187", "normal=100,637,550,984"},
      {"NormPos=100,-150,550,197", "normal=100,-150,550,197"},
      {"NormPos=100,-200,550,147", "normal=100,0,550,347"},
      {"NormPos=100,0,550,347", "normal=100,0,550,347"},
      {"NormPos=100,640,550,987", "normal=100,640,550,987"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    const Lines log = RestoreLog({c.stored}, [](FakeForm& form) {
      form.screen_areas = {{0, 40, 1280, 984}};
      form.workspace_origin = {0, 40};
    });
    EXPECT_EQ(log[0], std::string("SetPlacement show=0 flags=0 min=-1,-1 max=-1,-1 ") + c.applied);
  }
}

// The position is applied only when the stored resolution equals the system's 96. "0x60" reads as
// 96. An unreadable or absent value does not block the position. The state is applied either way.
TEST_F(FormPlacementTest, APlacementSavedAtAnotherResolutionIsNotApplied) {
  const struct {
    const char* key;
    bool applied;
  } kCases[] = {
      {"PixelsPerInch=96", true},   {"PixelsPerInch=0x60", true}, {"PixelsPerInch=abc", true},
      {"Unrelated=1", true},        {"PixelsPerInch=120", false}, {"PixelsPerInch=95", false},
      {"PixelsPerInch=-96", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    Lines log = RestoreLog({c.key, "ShowCmd=3", "NormPos=100,50,550,397"});
    Lines expected = {"SetWindowState maximized", "Repaint"};
    if (c.applied) {
      expected.insert(expected.begin(),
                      "SetPlacement show=0 flags=0 min=-1,-1 max=-1,-1 normal=100,50,550,397");
    }
    log.pop_back();  // the maximised position follows every restore
    EXPECT_EQ(log, expected);
  }
}

// Minimised from the maximised state, the main window comes back maximised
// under its minimised application.
TEST_F(FormPlacementTest, MinimisedFromMaximisedComesBackMaximised) {
  // Flags=2 and ShowCmd=2 maximise the window and then post the application's minimise. No Repaint
  // comes in between.
  Lines log = RestoreLog({"Flags=2", "ShowCmd=2"}, [](FakeForm&) {});
  ASSERT_FALSE(log.empty());
  log.pop_back();
  EXPECT_EQ(log, (Lines{"SetWindowState maximized", "PostMinimizeApplication"}));
}

// Only 3, written as decimal, "$", "0x" or "0X", or with spaces around it, maximises the window.
// For the main window, 2, 6 and 7 record the normal state and minimise the application. Any other
// value, including an empty or partly numeric one, gives the normal state.
TEST_F(FormPlacementTest, TheStoredShowCommandGivesTheState) {
  const Lines normal = {"SetWindowState normal", "Repaint"};
  const Lines maximized = {"SetWindowState maximized", "Repaint"};
  const Lines application_minimized = {"RecordNormalState", "PostMinimizeApplication"};
  const struct {
    const char* value;
    bool main_window;
    Lines expected;
  } kCases[] = {
      {"1", true, normal},
      {"5", true, normal},
      {"9", true, normal},
      {"0", true, normal},
      {"4", true, normal},
      {"8", true, normal},
      {"10", true, normal},
      {"-1", true, normal},
      {"", true, normal},
      {"3x", true, normal},
      {"3", true, maximized},
      {"0x3", true, maximized},
      {"0X3", true, maximized},
      {"$3", true, maximized},
      {" 3 ", true, maximized},
      {"2", true, application_minimized},
      {"6", true, application_minimized},
      {"7", true, application_minimized},
      {"2", false, Lines{"SetWindowState minimized", "Repaint"}},
      {"3", false, maximized},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.value) + (c.main_window ? "" : " (not the main window)"));
    Lines log = RestoreLog({std::string("ShowCmd=") + c.value},
                           [&c](FakeForm& form) { form.main_window = c.main_window; });
    // Every case ends with the designed window's maximised-position call, so the log has one more
    // entry than expected.
    ASSERT_EQ(log.size(), c.expected.size() + 1);
    EXPECT_EQ(log.back(), kNothingApplied.back());
    log.pop_back();
    EXPECT_EQ(log, c.expected);
  }
}

// A sizeable style keeps the stored size. A fixed style keeps only the stored corner and adds the
// window's own 450 x 347, so 100 + 450 = 550 and 50 + 347 = 397. The maximised point is the
// negated frame of that style.
TEST_F(FormPlacementTest, TheBorderStyleGivesTheSizeAndTheMaximisedPosition) {
  const struct {
    BorderStyle style;
    const char* normal;  // from NormPos=100,50,300,200
    const char* max;
  } kCases[] = {
      {BorderStyle::kSizeable, "100,50,300,200", "-8,-9"},
      {BorderStyle::kSizeToolWin, "100,50,300,200", "-8,-9"},
      {BorderStyle::kSingle, "100,50,550,397", "-1,-2"},
      {BorderStyle::kToolWindow, "100,50,550,397", "-1,-2"},
      {BorderStyle::kDialog, "100,50,550,397", "-3,-4"},
      {BorderStyle::kNone, "100,50,550,397", "0,0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.normal + std::string(" ") + c.max);
    const Lines log = RestoreLog({"NormPos=100,50,300,200"},
                                 [&c](FakeForm& form) { form.border_style = c.style; });
    EXPECT_EQ(log.front(),
              std::string("SetPlacement show=0 flags=0 min=-1,-1 max=-1,-1 normal=") + c.normal);
    EXPECT_EQ(log.back(), std::string("SetPlacement show=0 flags=0 min=-1,-1 max=") + c.max +
                              " normal=" + c.normal);
  }

  // A fixed size added to a left edge near the limit has no room in 32 bits,
  // so nothing is applied.
  const Lines log = RestoreLog({"NormPos=2147483600,0,2147483647,10"},
                               [](FakeForm& form) { form.border_style = BorderStyle::kSingle; });
  // 2147483600 + 450 exceeds 2147483647, so neither the placement nor the position is applied.
  EXPECT_EQ(log[0], "SetWindowState normal");
}

// A stored size that the window cannot be used at gives way to the window's
// own, 450 x 347, at the stored place; a small one that it can be used at is
// kept, and an empty one is still not applied at all.
TEST_F(FormPlacementTest, ASizeTooSmallToUseGivesWayToTheWindowsOwn) {
  // The smallest usable size here is 300 x 80. For example, 100,50,400,120 is 300 wide but only 70
  // high, so the window's own size replaces it. 100,50,400,130 is exactly 300 x 80, so it is kept.
  const struct {
    const char* stored;
    const char* applied;  // nullptr: nothing applied
  } kCases[] = {
      {"NormPos=100,50,101,51", "normal=100,50,550,397"},     // a point
      {"NormPos=100,50,204,51", "normal=100,50,550,397"},     // a bare title bar
      {"NormPos=100,50,170,143", "normal=100,50,550,397"},    // too narrow
      {"NormPos=100,50,400,120", "normal=100,50,550,397"},    // too low
      {"NormPos=100,50,400,130", "normal=100,50,400,130"},    // just usable
      {"NormPos=100,50,1100,900", "normal=100,50,1100,900"},  // larger than the window's own
      {"NormPos=2147483600,0,2147483601,1", nullptr},         // no room for the window's own
      {"NormPos=100,50,100,51", nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    const Lines log = RestoreLog({c.stored}, [](FakeForm& form) {
      form.smallest_usable = {300, 80};
    });
    if (c.applied == nullptr)
      EXPECT_EQ(log[0], "SetWindowState normal");
    else
      EXPECT_EQ(log[0],
                std::string("SetPlacement show=0 flags=0 min=-1,-1 max=-1,-1 ") + c.applied);
  }
}

// Three monitors of different scales: the primary one, one on its right and
// one above its left.
const std::vector<MonitorScale> kScaledMonitors = {
    {{0, 0, 1920, 1080}, 96}, {{1920, 0, 2560, 1440}, 144}, {{-1280, -1024, 1280, 1024}, 120}};

// The frame is taken at the resolution of the monitor that holds most of the normal rectangle. At
// 1800..2250, 120 columns lie on the primary monitor and 330 on the right one. That gives 144: (8
// + 4) × 144 / 96 = 18 and (9 + 4) × 144 / 96 = 19.5, truncated to 19. A tie goes to the first
// monitor listed, and a rectangle off every monitor goes to the nearest one.
TEST_F(FormPlacementTest, TheMaximisedPositionIsTheFrameOfTheNormalRectanglesMonitor) {
  // Sizing frame 8,9 and padded border 4,4 at 96 pixels per inch: 12,13 in
  // all; 18,19 at 144; 15,16 at 120.
  const struct {
    const char* name;
    const char* norm_pos;
    std::vector<MonitorScale> monitors;
    const char* max;
  } kCases[] = {
      {"primary", "100,50,550,397", kScaledMonitors, "-12,-13"},
      {"right", "2000,100,2450,447", kScaledMonitors, "-18,-19"},
      {"mostly right", "1800,100,2250,447", kScaledMonitors, "-18,-19"},
      {"mostly primary", "1600,100,2050,447", kScaledMonitors, "-12,-13"},
      {"even halves: the first", "1695,100,2145,447", kScaledMonitors, "-12,-13"},
      {"above left", "-1000,-900,-550,-553", kScaledMonitors, "-15,-16"},
      {"off, nearest right", "5000,100,5450,447", kScaledMonitors, "-18,-19"},
      {"off, nearest above left", "-3000,-2000,-2550,-1653", kScaledMonitors, "-15,-16"},
      {"below the primary, partly on it", "100,1060,550,1407", kScaledMonitors, "-12,-13"},
      {"no monitor scales: the system's", "2000,100,2450,447", {}, "-15,-16"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Lines log = RestoreLog({std::string("NormPos=") + c.norm_pos}, [&c](FakeForm& form) {
      form.frames[FrameKind::kPaddedBorder] = {4, 4};
      form.monitor_scales = c.monitors;
      // The system resolution is 120 only in the case with no monitor list. That makes its frame,
      // 15,16, differ from the primary monitor's.
      form.pixels_per_inch = c.monitors.empty() ? 120 : 96;
    });
    EXPECT_EQ(log.back(), std::string("SetPlacement show=0 flags=0 min=-1,-1 max=") + c.max +
                              " normal=" + c.norm_pos);
  }
}

TEST_F(FormPlacementTest, TheSystemResolutionIsKeptWhateverTheWindowsMonitor) {
  // Closed on the 144 pixels-per-inch monitor of a 96 pixels-per-inch system:
  // the stored rectangle, in that monitor's pixels, comes back unchanged.
  const std::string kOnRight = "NormPos=2000,100,2675,620";
  // The stored PixelsPerInch is compared with the system's 96, not with the 144 of the monitor the
  // rectangle lies on.
  EXPECT_EQ(RestoreLog({"PixelsPerInch=96", kOnRight},
                       [](FakeForm& form) { form.monitor_scales = kScaledMonitors; })
                .front(),
            "SetPlacement show=0 flags=0 min=-1,-1 max=-1,-1 normal=2000,100,2675,620");
  EXPECT_EQ(RestoreLog({"PixelsPerInch=144", kOnRight},
                       [](FakeForm& form) { form.monitor_scales = kScaledMonitors; })
                .front(),
            "SetWindowState normal");

  const Lines saved = SavedLines([](FakeForm& form) {
    form.monitor_scales = kScaledMonitors;
    form.placement.normal_position = {2000, 100, 2675, 620};
  });
  // The save writes the system's resolution even though the window is on the 144 monitor.
  EXPECT_NE(std::find(saved.begin(), saved.end(), "PixelsPerInch=96"), saved.end());
}

TEST_F(FormPlacementTest, TheMaximisedPositionNeedsTheWindowSystemWindow) {
  // With no allocated window handle, the maximised-position call is skipped.
  EXPECT_EQ(RestoreLog({}, [](FakeForm& form) { form.handle_allocated = false; }),
            Lines({"SetWindowState normal", "Repaint"}));

  // A window that is already visible keeps its state.
  const Lines log = RestoreLog({"ShowCmd=3"}, [](FakeForm& form) { form.visible = true; });
  // The fake writes a visible window's state straight into its record, which is why the final call
  // carries show=3.
  EXPECT_EQ(log.back(), "SetPlacement show=3 flags=0 min=-1,-1 max=-8,-9 normal=675,171,1125,518");
}

// fpPosition controls the first SetPlacement and fpState controls the state call. Repaint follows
// either. The maximised-position call comes in every case; with fpState alone it carries the
// designed rectangle.
TEST_F(FormPlacementTest, TheOptionsChooseWhatIsKept) {
  const Lines keys = {"ShowCmd=3", "NormPos=100,50,550,397"};
  const std::string applied =
      "SetPlacement show=0 flags=0 min=-1,-1 max=-1,-1 normal=100,50,550,397";
  const std::string adjusted = "SetPlacement show=0 flags=0 min=-1,-1 max=-8,-9 normal=";
  const struct {
    unsigned options;
    Lines expected;
  } kCases[] = {
      {fpState | fpPosition,
       {applied, "SetWindowState maximized", "Repaint", adjusted + "100,50,550,397"}},
      {fpState, {"SetWindowState maximized", "Repaint", adjusted + "675,171,1125,518"}},
      {fpPosition, {applied, "Repaint", adjusted + "100,50,550,397"}},
      {0, {adjusted + "675,171,1125,518"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.options);
    WriteLines({"[TForm1]", keys[0], keys[1]});
    PlacementRun run;
    // Options must be set before Show, because the restore reads them on OnShow.
    run.placement.Options = c.options;
    run.Show();
    EXPECT_EQ(run.form.log, c.expected);

    // The file is removed so that its line count reflects only this save. With no options, only
    // the header and FormVersion are written.
    std::remove(FilePath().c_str());
    run.CloseRequest();
    EXPECT_EQ(FileLines().size(), c.options == 0 ? 2u : 10u);
  }
}

}  // namespace
}  // namespace sorbane
