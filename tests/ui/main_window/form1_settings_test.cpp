// Form1's settings storage on the real window: what a run writes into the
// settings file from the window's own place and controls, and what the next
// start puts back into them. The storage's own rules are tested on a fake
// window in tests/settings/form_storage_test.cpp.
#include <cstdio>

#include "program_runs.h"

namespace sorbane::testing {
namespace {

using Lines = std::vector<std::string>;
using Form1SettingsTest = ProgramRunTest;

// The designed place 675, 171, 450 x 347, mostly off the 800-pixel screen,
// moved onto it.
const QRect kDesigned(350, 171, 450, 347);

Lines FirstSaveLines(const std::string& visible) {
  return {"[TForm1]",
          "FormVersion=0",
          "Flags=0",
          "ShowCmd=1",
          "PixelsPerInch=96",
          "MinMaxPos(800x800)=-1,-1,-2,-2",
          "MinMaxPos=-1,-1,-2,-2",
          "NormPos(800x800)=350,171,800,518",
          "NormPos=350,171,800,518",
          "Visible=" + visible,
          "Edit1_Text=",
          "Edit2_Text=",
          "Edit3_Text=",
          "Edit4_Text=",
          "ComboBox1_Text=7",
          "CheckBox1_Checked=False"};
}

TEST_F(Form1SettingsTest, FirstStartWithoutAFileWritesEveryKeyInOrderAtTheEnd) {
  const struct {
    Ending ending;
    const char* visible;
  } kCases[] = {{Ending::kCloseBox, "0"}, {Ending::kButton5, "1"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.visible);
    std::remove(FilePath().c_str());
    Start();
    EXPECT_EQ(form().frameGeometry(), kDesigned);
    EXPECT_FALSE(FileExists()) << "the start writes nothing";
    End(c.ending);
    EXPECT_EQ(FileLines(), FirstSaveLines(c.visible));
    EXPECT_TRUE(Boxes().empty());
  }
}

TEST_F(Form1SettingsTest, TheSixValuesComeBackBeforeFormShowWithoutAReadyCombination) {
  Start();
  c().CheckBox1->setChecked(true);  // no alert box after the draw
  c().ComboBox1->setCurrentText(QStringLiteral("8"));
  c().Button2->click();
  c().Button1->click();
  ASSERT_EQ(state().DrawCount, 1);
  const QString edit1 = c().Edit1->text();
  const QString edit2 = c().Edit2->text();
  const QString edit3 = c().Edit3->text();
  const QString edit4 = c().Edit4->text();
  End(Ending::kCloseBox);
  const Lines lines = FileLines();
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(Lines(lines.begin() + 10, lines.end()),
            (Lines{"Edit1_Text=" + edit1.toStdString(), "Edit2_Text=" + edit2.toStdString(),
                   "Edit3_Text=" + edit3.toStdString(), "Edit4_Text=" + edit4.toStdString(),
                   "ComboBox1_Text=8", "CheckBox1_Checked=True"}));

  Start();
  EXPECT_EQ(c().Edit1->text(), edit1);
  EXPECT_EQ(c().Edit2->text(), edit2);
  // The size selector comes back after Edit3 and Edit4: had its change
  // handler run, it would have emptied them.
  EXPECT_EQ(c().Edit3->text(), edit3);
  EXPECT_EQ(c().Edit4->text(), edit4);
  EXPECT_EQ(c().ComboBox1->currentText(), "8");
  EXPECT_TRUE(c().CheckBox1->isChecked());
  EXPECT_EQ(state().SavedCombinationText, edit3.toStdString()) << "FormShow saw the restored text";
  EXPECT_FALSE(state().CombinationReady);
  EXPECT_EQ(state().DrawCount, 0);
  EXPECT_FALSE(c().Button1->toolTip().isEmpty()) << "a combination is needed first";
  End(Ending::kButton5);
}

TEST_F(Form1SettingsTest, ALongTypedCombinationIsKeptWholeInEdit3AndTheFile) {
  // Seven numbers, then the last one taken again until the text passes the
  // 32 767 characters at which text fields used to cut it.
  QString typed = QStringLiteral("1 2 3 4 5 6 7");
  while (typed.size() <= 40000)
    typed += QStringLiteral(" 7");
  Start();
  const auto type_in_the_entry_box = [&typed] {
    QTimer::singleShot(0, [&typed] {
      Form2->Edit1->setText(typed);
      Form2->Button1->click();
    });
  };
  type_in_the_entry_box();
  QTest::mousePress(c().Button2, Qt::LeftButton, Qt::AltModifier);
  QTest::mouseRelease(c().Button2, Qt::LeftButton, Qt::AltModifier);
  ASSERT_TRUE(state().CombinationReady);
  EXPECT_EQ(c().Edit3->text(), typed);
  End(Ending::kCloseBox);
  EXPECT_EQ(FileLines().at(12), "Edit3_Text=" + typed.toStdString());

  Start();
  EXPECT_EQ(c().Edit3->text(), typed);
  EXPECT_EQ(state().SavedCombinationText, typed.toStdString());
  End(Ending::kButton5);
}

TEST_F(Form1SettingsTest, ASizeTextThatIsNoSizeComesBackAsItIsWithoutAMessage) {
  WriteLines({"[TForm1]", "Edit3_Text=1 - 2 - 3 - 4 - 5 - 6 - 7", "ComboBox1_Text=x"});
  Start();
  QTest::qWait(10);
  EXPECT_EQ(c().ComboBox1->currentText(), "x");
  EXPECT_EQ(c().Edit3->text(), "1 - 2 - 3 - 4 - 5 - 6 - 7");
  EXPECT_TRUE(Boxes().empty());
  End(Ending::kCloseBox);
  EXPECT_EQ(FileLines()[2], "ComboBox1_Text=x");
}

TEST_F(Form1SettingsTest, OnlyTheFirstShowingPutsTheSettingsBack) {
  Start();
  WriteLines({"[TForm1]", "Edit1_Text=1 - 2", "ShowCmd=3"});
  form().showMinimized();
  form().showNormal();
  form().hide();
  form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  EXPECT_TRUE(c().Edit1->text().isEmpty());
  EXPECT_FALSE(form().isMaximized());
  End(Ending::kCloseBox);
}

}  // namespace
}  // namespace sorbane::testing
