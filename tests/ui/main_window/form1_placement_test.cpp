// Form1's place, size and state from one run to the next, on the real window.
//
// The placement keys hold device pixels. The test runs at scale 1 and, on a
// screen of 1600 x 1600 device pixels, at scale 2: the screen is 800 x 800
// logical pixels in both runs, and every stored value is a logical one times
// the scale.
#include <initializer_list>

#include "offscreen_screens.h"
#include "private_profile.h"
#include "program_runs.h"

namespace sorbane::testing {
namespace {

using Lines = std::vector<std::string>;
using Form1PlacementTest = ProgramRunTest;

// The designed place 675, 171, 450 x 347, mostly off the 800-pixel screen,
// moved onto it.
const QRect kDesigned(350, 171, 450, 347);

// Logical values in device pixels, joined by the separator.
std::string Dev(std::initializer_list<int> logical, const std::string& separator = ",") {
  std::string text;
  for (const int value : logical)
    text += (text.empty() ? "" : separator) + std::to_string(value * ScaleFactor());
  return text;
}

// The screen suffix of the keys: the screen's size in device pixels.
std::string Suffix() {
  const std::string side = std::to_string(800 * ScaleFactor());
  return "(" + side + "x" + side + ")";
}

// The lines of the file from "Flags" to "NormPos".
Lines PlacementLines(const Lines& file) {
  return Lines(file.begin() + 2, file.begin() + 9);
}

TEST_F(Form1PlacementTest, TheWindowComesBackWhereItWasLeft) {
  Start();
  form().SetOuterRect(QRect(40, 30, 500, 400));
  ASSERT_TRUE(WaitUntil([this] { return form().frameGeometry() == QRect(40, 30, 500, 400); }));
  End(Ending::kCloseBox);
  EXPECT_EQ(
      PlacementLines(FileLines()),
      (Lines{"Flags=0", "ShowCmd=1", "PixelsPerInch=96", "MinMaxPos" + Suffix() + "=-1,-1,-2,-2",
             "MinMaxPos=-1,-1,-2,-2", "NormPos" + Suffix() + "=" + Dev({40, 30, 540, 430}),
             "NormPos=" + Dev({40, 30, 540, 430})}));

  Start();
  EXPECT_EQ(form().frameGeometry(), QRect(40, 30, 500, 400));
  EXPECT_FALSE(form().isMaximized());
  EXPECT_FALSE(form().isMinimized());
}

TEST_F(Form1PlacementTest, StoredPositionsAreReadByTheRules) {
  const std::string norm_pos = "NormPos=" + Dev({100, 50, 400, 350});
  const struct {
    const char* name;
    Lines keys;
    QRect frame;
  } kCases[] = {
      {"commas", {norm_pos}, QRect(100, 50, 300, 300)},
      {"blanks for commas",
       {"NormPos=" + Dev({100, 50}, " ") + "  " + Dev({400, 350}, " ")},
       QRect(100, 50, 300, 300)},
      // The designed right and bottom edges, 350 + 450 and 171 + 347.
      {"right and bottom missing", {"NormPos=" + Dev({100, 50})}, QRect(100, 50, 700, 468)},
      {"a bad field",
       {"NormPos=" + Dev({100}) + ",x," + Dev({400, 350})},
       QRect(100, 171, 300, 179)},
      {"right equal to left", {"NormPos=" + Dev({100, 50, 100, 350})}, kDesigned},
      // A window without height would show nothing but its frame.
      {"bottom equal to top", {"NormPos=" + Dev({100, 50, 400, 50})}, kDesigned},
      {"bottom above top", {"NormPos=" + Dev({100, 50, 400, 10})}, kDesigned},
      {"same resolution", {"PixelsPerInch=96", norm_pos}, QRect(100, 50, 300, 300)},
      {"another resolution", {"PixelsPerInch=120", norm_pos}, kDesigned},
      {"suffixed key empty", {"NormPos" + Suffix() + "=", norm_pos}, QRect(100, 50, 300, 300)},
      {"suffixed key first",
       {norm_pos, "NormPos" + Suffix() + "=" + Dev({120, 60, 420, 360})},
       QRect(120, 60, 300, 300)},
      {"another screen's key",
       {"NormPos(1024x768)=" + Dev({120, 60, 420, 360}), norm_pos},
       QRect(100, 50, 300, 300)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Lines file{"[TForm1]"};
    file.insert(file.end(), c.keys.begin(), c.keys.end());
    WriteLines(file);
    Start();
    EXPECT_EQ(form().frameGeometry(), c.frame);
    End(Ending::kButton5);
  }
}

// Rectangles that would make a window too large to draw, or put it where the
// user cannot reach it, are brought onto the 800 x 800 screen; the next save
// writes what the window got, so the file heals itself.
TEST_F(Form1PlacementTest, HostileRectanglesAreBroughtOntoTheScreen) {
  const struct {
    std::string stored;
    QRect frame;
  } kCases[] = {
      {Dev({0, 0, 100000, 100000}), QRect(0, 0, 800, 800)},
      {"-2147483648,-2147483648,2147483647,2147483647", QRect(0, 0, 800, 800)},
      {Dev({5000, 5000, 5450, 5347}), QRect(350, 453, 450, 347)},
      {Dev({-3000, 100, -2550, 447}), QRect(0, 100, 450, 347)},
      {Dev({0, 0, 800, 800}), QRect(0, 0, 800, 800)},
      // Mostly on the screen: kept. (Past the right edge: the offscreen
      // platform shifts a frame at negative coordinates by its thickness.)
      {Dev({500, 100, 950, 447}), QRect(500, 100, 450, 347)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    WriteLines({"[TForm1]", "NormPos=" + c.stored});
    Start();
    EXPECT_EQ(form().frameGeometry(), c.frame);
    End(Ending::kCloseBox);
    const QRect& f = c.frame;
    EXPECT_EQ(ReadProfileString("TForm1", "NormPos", "", FilePath()),
              Dev({f.left(), f.top(), f.left() + f.width(), f.top() + f.height()}));
  }
}

TEST_F(Form1PlacementTest, TheStoredShowCommandGivesTheState) {
  enum class State { kNormal, kMaximized, kMinimized };
  const struct {
    const char* name;
    Lines keys;
    State state;
  } kCases[] = {
      {"3", {"ShowCmd=3"}, State::kMaximized},
      {"0x3", {"ShowCmd=0x3"}, State::kMaximized},
      {"9", {"ShowCmd=9"}, State::kNormal},
      {"4", {"ShowCmd=4"}, State::kNormal},
      {"7", {"ShowCmd=7"}, State::kMinimized},
      {"another resolution", {"PixelsPerInch=120", "ShowCmd=3"}, State::kMaximized},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Lines file{"[TForm1]", "Edit3_Text=1 - 2 - 3 - 4 - 5 - 6 - 7"};
    file.insert(file.end(), c.keys.begin(), c.keys.end());
    WriteLines(file);
    Start();
    EXPECT_EQ(state().SavedCombinationText, "1 - 2 - 3 - 4 - 5 - 6 - 7");
    if (c.state == State::kMinimized) {
      // The window is shown first, then the application minimises.
      EXPECT_TRUE(WaitUntil([this] { return form().isMinimized(); }));
    } else {
      QTest::qWait(10);
      EXPECT_EQ(form().isMaximized(), c.state == State::kMaximized);
      EXPECT_FALSE(form().isMinimized());
    }
    // Without a stored rectangle the normal state is the designed one.
    form().showNormal();
    EXPECT_TRUE(WaitUntil([this] { return form().frameGeometry() == kDesigned; }));
    End(Ending::kButton5);
  }
}

TEST_F(Form1PlacementTest, ClosedMaximisedItComesBackMaximisedOverItsNormalRectangle) {
  Start();
  form().SetOuterRect(QRect(100, 50, 300, 300));
  form().showMaximized();
  ASSERT_TRUE(WaitUntil([this] { return form().frameGeometry() != QRect(100, 50, 300, 300); }));
  End(Ending::kCloseBox);
  EXPECT_EQ(
      PlacementLines(FileLines()),
      (Lines{"Flags=0", "ShowCmd=3", "PixelsPerInch=96", "MinMaxPos" + Suffix() + "=-1,-1,-2,-2",
             "MinMaxPos=-1,-1,-2,-2", "NormPos" + Suffix() + "=" + Dev({100, 50, 400, 350}),
             "NormPos=" + Dev({100, 50, 400, 350})}));

  Start();
  EXPECT_TRUE(WaitUntil([this] { return form().isMaximized(); }));
  form().showNormal();
  EXPECT_TRUE(WaitUntil([this] { return form().frameGeometry() == QRect(100, 50, 300, 300); }))
      << form().frameGeometry().x() << "," << form().frameGeometry().y() << " "
      << form().frameGeometry().width() << "x" << form().frameGeometry().height();
  End(Ending::kCloseBox);
  EXPECT_EQ(FileLines()[3], "ShowCmd=1");
  EXPECT_EQ(FileLines()[8], "NormPos=" + Dev({100, 50, 400, 350}));
}

TEST_F(Form1PlacementTest, EndedMinimisedItComesBackMinimised) {
  Start();
  form().showMinimized();
  ASSERT_TRUE(WaitUntil([this] { return form().isMinimized(); }));
  End(Ending::kButton5);
  EXPECT_EQ(FileLines()[3], "ShowCmd=2");
  EXPECT_EQ(FileLines()[8], "NormPos=" + Dev({350, 171, 800, 518}));
  EXPECT_EQ(FileLines()[9], "Visible=1");

  Start();
  EXPECT_TRUE(form().isVisible());
  EXPECT_TRUE(WaitUntil([this] { return form().isMinimized(); }));
  form().showNormal();
  EXPECT_TRUE(WaitUntil([this] { return !form().isMinimized(); }));
  EXPECT_EQ(form().frameGeometry(), kDesigned);
}

TEST_F(Form1PlacementTest, MinimisedFromMaximisedItComesBackMaximised) {
  Start();
  form().showMaximized();
  ASSERT_TRUE(WaitUntil([this] { return form().isMaximized(); }));
  form().showMinimized();
  ASSERT_TRUE(WaitUntil([this] { return form().isMinimized(); }));
  End(Ending::kButton5);
  EXPECT_EQ(FileLines()[2], "Flags=2");
  EXPECT_EQ(FileLines()[3], "ShowCmd=2");

  Start();
  EXPECT_TRUE(WaitUntil([this] { return form().isMinimized(); }));
  // The window system gives it back, as from its task bar.
  form().setWindowState(form().windowState() & ~Qt::WindowMinimized);
  EXPECT_TRUE(WaitUntil([this] { return form().isMaximized() && !form().isMinimized(); }));
  End(Ending::kCloseBox);
  EXPECT_EQ(FileLines()[3], "ShowCmd=3");
}

TEST_F(Form1PlacementTest, FlagsAndTheMinimisedPositionArePassedBackTheMaximisedOneIsAdjusted) {
  const std::string norm_pos = "NormPos=" + Dev({100, 50, 400, 350});
  WriteLines({"[TForm1]", "Flags=2", "MinMaxPos=5,6,7,8", norm_pos});
  Start();
  End(Ending::kCloseBox);
  const Lines lines = FileLines();
  ASSERT_GE(lines.size(), 8u);
  // The keys already there keep their places; the others follow. The sizing
  // frame is 2 device pixels thick at either scale.
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 8),
            (Lines{"[TForm1]", "Flags=2", "MinMaxPos=5,6,-2,-2", norm_pos, "FormVersion=0",
                   "ShowCmd=1", "PixelsPerInch=96", "MinMaxPos" + Suffix() + "=5,6,-2,-2"}));
}

// The same 800 x 800 device pixels at scale 1 and then at scale 2: the file
// written at one scale gives the same frame, in device pixels, at the other.
TEST_F(Form1PlacementTest, AFileWrittenAtScale1GivesTheSameDeviceFrameAtScale2) {
  const ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
  {
    const ScopedEnv scale("QT_SCALE_FACTOR", "1");
    Start();
    form().SetOuterRect(QRect(40, 30, 700, 500));
    ASSERT_TRUE(WaitUntil([this] { return form().frameGeometry() == QRect(40, 30, 700, 500); }));
    End(Ending::kCloseBox);
  }
  EXPECT_EQ(ReadProfileString("TForm1", "NormPos(800x800)", "", FilePath()), "40,30,740,530");

  const ScopedEnv scale("QT_SCALE_FACTOR", "2");
  Start();
  EXPECT_EQ(form().frameGeometry(), QRect(20, 15, 350, 250));
  End(Ending::kCloseBox);
  EXPECT_EQ(ReadProfileString("TForm1", "NormPos(800x800)", "", FilePath()), "40,30,740,530");

  // Odd device pixels fall between two logical ones at scale 2: the window
  // takes the nearer, and the file keeps what it held.
  WriteLines({"[TForm1]", "NormPos=41,31,741,531"});
  Start();
  EXPECT_EQ(form().frameGeometry(), QRect(21, 16, 350, 250));
  End(Ending::kCloseBox);
  EXPECT_EQ(ReadProfileString("TForm1", "NormPos", "", FilePath()), "41,31,741,531");
  EXPECT_EQ(ReadProfileString("TForm1", "PixelsPerInch", "", FilePath()), "96");
}

}  // namespace
}  // namespace sorbane::testing
