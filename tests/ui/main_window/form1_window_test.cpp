// The main window: start-up, look, and the events the settings storage takes over.
#include <QFontInfo>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "offscreen_screens.h"
#include "ui_fixture.h"

namespace sorbane::testing {
namespace {

// One screen of the given size in logical pixels, at this run's scale.
template <int kWidth, int kHeight>
class Form1OnScreenTest : public UiTest {
  OffscreenScreens screens_{{QRect(0, 0, kWidth* ScaleFactor(), kHeight* ScaleFactor())}};
};
// A screen that holds the designed place at scale 1 and 2 alike.
using Form1WindowTest = Form1OnScreenTest<1280, 800>;
using Form1OnASmallScreenTest = Form1OnScreenTest<640, 480>;

class Form1OnTwoScreensTest : public UiTest {
  OffscreenScreens screens_{{QRect(0, 0, 800, 600), QRect(800, 0, 1024, 768)}};
};

TEST_F(Form1WindowTest, OpensAsDesigned) {
  EXPECT_EQ(form().windowTitle(), "Sorbane V3.10");
  EXPECT_EQ(form().frameGeometry(), QRect(675, 171, 450, 347));
  EXPECT_EQ(form().Left(), 675);
  EXPECT_EQ(form().Top(), 171);
  EXPECT_EQ(form().palette().color(QPalette::Window), QColor(240, 251, 255));
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_FALSE(c().gagne->isVisible());
  EXPECT_FALSE(c().perdu->isVisible());
  EXPECT_EQ(c().ComboBox1->currentText(), "7");
  EXPECT_FALSE(c().CheckBox1->isChecked());
  for (QLineEdit* edit :
       {c().Edit1, c().Edit2, c().Edit3, c().Edit4, c().Edit5, c().Edit6, c().Edit7, c().Edit8}) {
    EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
    EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
  }
  const QFontInfo face(c().Button2->font());
  EXPECT_EQ(face.family(), "Liberation Sans");
  EXPECT_EQ(face.pixelSize(), 11);
  EXPECT_TRUE(QFontInfo(c().Edit1->font()).bold());
}

// The designed place would show a corner of the window only: it is moved,
// keeping its size, just far enough to lie on the screen.
TEST_F(Form1OnASmallScreenTest, FirstStartShowsTheWholeWindow) {
  EXPECT_EQ(form().frameGeometry(), QRect(190, 133, 450, 347));
}

// No window can grow beyond the rectangle that holds both screens.
TEST_F(Form1OnTwoScreensTest, WindowsAreCappedAtTheScreensCombinedArea) {
  const QSize combined(1824, 768);
  EXPECT_EQ(form().maximumSize(), combined);
  form().resize(32000, 32000);
  EXPECT_EQ(form().size(), combined);
}

TEST_F(Form1WindowTest, EveryCaptionFitsItsControl) {
  for (QAbstractButton* control :
       {static_cast<QAbstractButton*>(c().Button1), static_cast<QAbstractButton*>(c().Button2),
        static_cast<QAbstractButton*>(c().Button3), static_cast<QAbstractButton*>(c().Button4),
        static_cast<QAbstractButton*>(c().Button5), static_cast<QAbstractButton*>(c().Button6),
        static_cast<QAbstractButton*>(c().Button7)}) {
    const QString caption = control->text().remove(QLatin1Char('&'));
    // A few pixels of frame on each side.
    EXPECT_LE(control->fontMetrics().horizontalAdvance(caption) + 8, control->width())
        << caption.toStdString();
  }
  EXPECT_LE(c().CheckBox1->sizeHint().width(), c().CheckBox1->width());
}

// Run again at scale 2 (ctest's ui_window_at_scale_2): the faces stay sharp.
TEST_F(Form1WindowTest, PicturesHaveAPixelForEachPixelOfTheScreen) {
  for (const QLabel* picture : {c().gagne, c().perdu}) {
    const QPixmap pixmap = picture->pixmap();
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(32, 32));
    EXPECT_EQ(pixmap.devicePixelRatio(), form().devicePixelRatioF());
  }
}

TEST_F(Form1WindowTest, ScrollBarsAppearOnlyWhenTheControlsDoNotFit) {
  auto* scroll = form().findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
  form().resize(200, 150);
  QTest::qWait(1);
  EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
  EXPECT_EQ(c().Edit1->geometry(), QRect(153, 15, 264, 21));  // controls keep their place
}

TEST_F(Form1WindowTest, ShowRunsTheTakenOverHandlerBeforeFormShow) {
  TestForm1 window;
  std::vector<std::string> order;
  const std::function<void()> form_show = window.Controller().OnShow;
  window.Controller().OnShow = [&] {
    order.push_back("restore");
    window.Controls().Edit3->setText(QStringLiteral("1 - 2 - 3 - 4 - 5 - 6 - 7"));
    form_show();
    order.push_back("after FormShow");
  };
  window.show();
  EXPECT_EQ(order, (std::vector<std::string>{"restore", "after FormShow"}));
  EXPECT_EQ(window.State().SavedCombinationText, "1 - 2 - 3 - 4 - 5 - 6 - 7");
}

TEST_F(Form1WindowTest, GameReadsItsLatestWritesBeforeTheWidgetsShowThem) {
  form().Controller().SetText(Field::Edit3, "1 - 2");
  form().Controller().SetPictureVisible(Picture::Gagne, true);
  EXPECT_EQ(form().Controller().Text(Field::Edit3), "1 - 2");
  // The widgets follow at the end of the event, or at the next frame of a run.
  EXPECT_TRUE(c().Edit3->text().isEmpty());
  c().Button4->click();
  EXPECT_EQ(c().Edit3->text(), "1 - 2");
  EXPECT_TRUE(c().gagne->isVisible());
}

TEST_F(Form1WindowTest, CloseBoxAsksFirstThenEndsTheProgram) {
  bool allow = false;
  int requests = 0;
  form().Controller().OnCloseQuery = [&](bool& can_close) {
    ++requests;
    can_close = allow;
  };
  form().close();
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(TApplication::Instance().Terminated());
  allow = true;
  form().close();
  EXPECT_EQ(requests, 2);
  EXPECT_TRUE(TApplication::Instance().Terminated());
  EXPECT_TRUE(form().isVisible());  // until the loop returns
}

TEST_F(Form1WindowTest, DestroyRunsWithTheWindowHiddenAndItsControlsThere) {
  auto* window = new TestForm1;
  window->show();
  window->Controller().SetText(Field::Edit1, "1 - 2");  // a write the widgets have not seen yet
  bool was_visible = true;
  QString edit1;
  window->Controller().OnDestroy = [&] {
    was_visible = window->isVisible();
    edit1 = window->Controls().Edit1->text();
  };
  delete window;
  EXPECT_FALSE(was_visible);
  EXPECT_EQ(edit1, "1 - 2");
}

}  // namespace
}  // namespace sorbane::testing
