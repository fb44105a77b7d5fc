// Form1's place, size and state from one run to the next, on the real window.
#include "private_profile.h"
#include "program_runs.h"

namespace sorbane::testing {
namespace {

using Lines = std::vector<std::string>;
using Form1PlacementTest = ProgramRunTest;

const QRect kDesigned(675, 171, 450, 347);

// The lines of the file from "Flags" to "NormPos".
Lines PlacementLines(const Lines& file) {
  return Lines(file.begin() + 2, file.begin() + 9);
}

TEST_F(Form1PlacementTest, TheWindowComesBackWhereItWasLeft) {
  Start();
  form().SetOuterRect(QRect(40, 30, 500, 400));
  QTest::qWait(10);
  End(Ending::kCloseBox);
  EXPECT_EQ(
      PlacementLines(FileLines()),
      (Lines{"Flags=0", "ShowCmd=1", "PixelsPerInch=96", "MinMaxPos(800x800)=-1,-1,-2,-2",
             "MinMaxPos=-1,-1,-2,-2", "NormPos(800x800)=40,30,540,430", "NormPos=40,30,540,430"}));

  Start();
  EXPECT_EQ(form().frameGeometry(), QRect(40, 30, 500, 400));
  EXPECT_FALSE(form().isMaximized());
  EXPECT_FALSE(form().isMinimized());
}

TEST_F(Form1PlacementTest, StoredPositionsAreReadByTheRules) {
  const struct {
    const char* name;
    Lines keys;
    QRect frame;
  } kCases[] = {
      {"commas", {"NormPos=100,50,400,350"}, QRect(100, 50, 300, 300)},
      {"blanks for commas", {"NormPos=100 50  400 350"}, QRect(100, 50, 300, 300)},
      // The designed right and bottom edges, 675 + 450 and 171 + 347: wider
      // than the 800-pixel screen, so as wide as the screen.
      {"right and bottom missing", {"NormPos=100,50"}, QRect(0, 50, 800, 468)},
      {"a bad field", {"NormPos=100,x,400,350"}, QRect(100, 171, 300, 179)},
      {"right equal to left", {"NormPos=100,50,100,350"}, kDesigned},
      // A window without height would show nothing but its frame.
      {"bottom equal to top", {"NormPos=100,50,400,50"}, kDesigned},
      {"bottom above top", {"NormPos=100,50,400,10"}, kDesigned},
      {"same resolution", {"PixelsPerInch=96", "NormPos=100,50,400,350"}, QRect(100, 50, 300, 300)},
      {"another resolution", {"PixelsPerInch=120", "NormPos=100,50,400,350"}, kDesigned},
      {"suffixed key empty",
       {"NormPos(800x800)=", "NormPos=100,50,400,350"},
       QRect(100, 50, 300, 300)},
      {"suffixed key first",
       {"NormPos=100,50,400,350", "NormPos(800x800)=120,60,420,360"},
       QRect(120, 60, 300, 300)},
      {"another screen's key",
       {"NormPos(1024x768)=120,60,420,360", "NormPos=100,50,400,350"},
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
    const char* stored;
    QRect frame;
  } kCases[] = {
      {"0,0,100000,100000", QRect(0, 0, 800, 800)},
      {"-2147483648,-2147483648,2147483647,2147483647", QRect(0, 0, 800, 800)},
      {"5000,5000,5450,5347", QRect(350, 453, 450, 347)},
      {"-3000,100,-2550,447", QRect(0, 100, 450, 347)},
      {"0,0,800,800", QRect(0, 0, 800, 800)},
      // Mostly on the screen: kept. (Past the right edge: the offscreen
      // platform shifts a frame at negative coordinates by its thickness.)
      {"500,100,950,447", QRect(500, 100, 450, 347)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    WriteLines({"[TForm1]", std::string("NormPos=") + c.stored});
    Start();
    EXPECT_EQ(form().frameGeometry(), c.frame);
    End(Ending::kCloseBox);
    const QRect& f = c.frame;
    EXPECT_EQ(ReadProfileString("TForm1", "NormPos", "", FilePath()),
              std::to_string(f.left()) + "," + std::to_string(f.top()) + "," +
                  std::to_string(f.left() + f.width()) + "," +
                  std::to_string(f.top() + f.height()));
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
  EXPECT_EQ(PlacementLines(FileLines()),
            (Lines{"Flags=0", "ShowCmd=3", "PixelsPerInch=96", "MinMaxPos(800x800)=-1,-1,-2,-2",
                   "MinMaxPos=-1,-1,-2,-2", "NormPos(800x800)=100,50,400,350",
                   "NormPos=100,50,400,350"}));

  Start();
  EXPECT_TRUE(WaitUntil([this] { return form().isMaximized(); }));
  form().showNormal();
  EXPECT_TRUE(WaitUntil([this] { return form().frameGeometry() == QRect(100, 50, 300, 300); }))
      << form().frameGeometry().x() << "," << form().frameGeometry().y() << " "
      << form().frameGeometry().width() << "x" << form().frameGeometry().height();
  End(Ending::kCloseBox);
  EXPECT_EQ(FileLines()[3], "ShowCmd=1");
  EXPECT_EQ(FileLines()[8], "NormPos=100,50,400,350");
}

TEST_F(Form1PlacementTest, EndedMinimisedItComesBackMinimised) {
  Start();
  form().showMinimized();
  ASSERT_TRUE(WaitUntil([this] { return form().isMinimized(); }));
  End(Ending::kButton5);
  EXPECT_EQ(FileLines()[3], "ShowCmd=2");
  EXPECT_EQ(FileLines()[8], "NormPos=675,171,1125,518");
  EXPECT_EQ(FileLines()[9], "Visible=1");

  Start();
  EXPECT_TRUE(form().isVisible());
  EXPECT_TRUE(WaitUntil([this] { return form().isMinimized(); }));
  form().showNormal();
  EXPECT_TRUE(WaitUntil([this] { return !form().isMinimized(); }));
  // The designed place lies mostly off the 800-pixel screen: the restored
  // rectangle is moved onto it.
  EXPECT_EQ(form().frameGeometry(), QRect(350, 171, 450, 347));
}

TEST_F(Form1PlacementTest, FlagsAndTheMinimisedPositionArePassedBackTheMaximisedOneIsAdjusted) {
  WriteLines({"[TForm1]", "Flags=2", "MinMaxPos=5,6,7,8", "NormPos=100,50,400,350"});
  Start();
  End(Ending::kCloseBox);
  const Lines lines = FileLines();
  ASSERT_GE(lines.size(), 8u);
  // The keys already there keep their places; the others follow.
  EXPECT_EQ(
      Lines(lines.begin(), lines.begin() + 8),
      (Lines{"[TForm1]", "Flags=2", "MinMaxPos=5,6,-2,-2", "NormPos=100,50,400,350",
             "FormVersion=0", "ShowCmd=1", "PixelsPerInch=96", "MinMaxPos(800x800)=5,6,-2,-2"}));
}

}  // namespace
}  // namespace sorbane::testing
