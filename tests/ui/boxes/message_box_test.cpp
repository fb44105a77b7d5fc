// The message box: layout, place, keys and the text it copies.
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "application.h"
#include "message_box.h"
#include "ui_fixture.h"

namespace sorbane::testing {
namespace {

using MessageBoxTest = UiTest;

// The message is 200000 digits followed by a sentence. The box's frame must still fit inside the
// available screen area, its OK button must lie inside that frame, and Ctrl+C must copy the whole
// text.
TEST_F(MessageBoxTest, HugeMessageBoxStaysOnTheScreenAndCopiesTheWholeText) {
  const QString text =
      QString(200000, QLatin1Char('1')) + QStringLiteral(" n'est pas une valeur correcte.");
  QRect frame;
  QRect button;
  OnNextModal([&](QWidget* box) {
    frame = box->frameGeometry();
    const QPushButton* ok = box->findChild<QPushButton*>();
    // The button's rectangle is mapped to global coordinates so it compares directly with the
    // box's frame geometry.
    button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    // The clipboard is emptied first, so the contains check further down can pass only through the
    // box's own copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    box->close();
  });
  ShowMessageAt(text, 715, 211);
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(available.contains(frame))
      << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  EXPECT_TRUE(frame.contains(button));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(text));
}

// text_size opens a box at 10,10, reads its label's size and closes it. A default QSize is
// invalid, which shows that no box opened.
TEST_F(MessageBoxTest, TheTextKeepsItsLinesAndWrapsWithinHalfTheScreen) {
  const auto text_size = [](const QString& text) {
    QSize size;
    OnNextModal([&size](QWidget* box) {
      size = box->findChild<QLabel*>()->size();
      box->close();
    });
    ShowMessageAt(text, 10, 10);
    EXPECT_TRUE(size.isValid()) << "no box opened";
    return size;
  };
  const QSize one = text_size(QStringLiteral("Un"));
  // Three lines must be exactly three times the height of one: newlines are kept as lines, with no
  // spacing added between them.
  EXPECT_EQ(text_size(QStringLiteral("Un\nDeux\nTrois")).height(), 3 * one.height());
  // "mot " repeated 200 times is 800 characters with no newline, so it must wrap: at most half the
  // screen wide and more than two lines high.
  const QSize wrapped = text_size(QStringLiteral("mot ").repeated(200));
  EXPECT_LE(wrapped.width(), QGuiApplication::primaryScreen()->geometry().width() / 2);
  EXPECT_GT(wrapped.height(), 2 * one.height());
}

// A message box opens at the asked place, with the fixed title and a single OK button.
TEST_F(MessageBoxTest, ShowsTheTextUnderTheTitleAtTheGivenPlace) {
  QPoint place;
  QString title;
  QStringList buttons;
  OnNextModal([&](QWidget* box) {
    place = box->pos();
    title = box->windowTitle();
    for (const QPushButton* button : box->findChildren<QPushButton*>())
      buttons << button->text();
    box->close();
  });
  ShowMessageAt(QStringLiteral("7 bleus et 2 bonus\nMeilleur Gain : 36340 €"), 315, 211);
  EXPECT_EQ(place, QPoint(315, 211));
  EXPECT_EQ(title, "Sorbane et combinaisons");
  EXPECT_EQ(buttons, QStringList{"OK"});
}

// A main window in the screen's bottom-right corner: each box stays where it
// is asked on an axis where it fits, and otherwise just reaches the screen's
// edge, never beyond.
TEST_F(MessageBoxTest, BoxesThatWouldLeaveTheScreenMoveJustOntoIt) {
  // right_edge and bottom_edge say on which axes the box is expected to touch the screen's edge
  // instead of keeping the asked coordinate.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const struct {
    QPoint asked;
    bool right_edge;
    bool bottom_edge;
  } kCases[] = {
      {{740, 740}, true, true},
      {{700, 100}, true, false},
      {{100, 760}, false, true},
      {{100, 100}, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.asked.x()) + "," + std::to_string(c.asked.y()));
    // Every position is tried both on the input box, through Form2->Prompt, and on the message
    // box.
    for (const bool input_box : {false, true}) {
      SCOPED_TRACE(input_box ? "input box" : "message box");
      QRect frame;
      OnNextModal([&](QWidget* box) {
        frame = box->frameGeometry();
        box->close();
      });
      if (input_box)
        Form2->Prompt(QStringLiteral("T"), QStringLiteral("P"), QString(), c.asked.x(),
                      c.asked.y());
      else
        ShowMessageAt(QStringLiteral("Message"), c.asked.x(), c.asked.y());
      EXPECT_TRUE(screen.contains(frame))
          << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
      // QRect::right is left + width - 1. Where the box fits, its frame therefore starts exactly
      // at the asked x: asked 100 with a 300-wide frame gives a right edge of 399.
      EXPECT_EQ(frame.right(), c.right_edge ? screen.right() : c.asked.x() + frame.width() - 1);
      EXPECT_EQ(frame.bottom(), c.bottom_edge ? screen.bottom() : c.asked.y() + frame.height() - 1);
    }
  }
}

// The main window in the screen's bottom-right corner: the boxes that its
// commands open at its corner + 40, + 40 are wholly on the screen.
TEST_F(MessageBoxTest, BoxesOfAMainWindowInTheBottomRightCornerAreWhollyOnTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Smaller than the boxes, so that they would reach beyond the screen.
  form().resize(200, 150);
  // The outer size includes the window frame, so the frame's bottom-right is placed rather than
  // the client area's.
  const QSize outer = form().frameGeometry().size();
  // The target frame top-left is the screen's bottom-right minus the frame size less one. Adding
  // the gap between pos() and the frame's top-left turns that into the value move() takes, so the
  // frame's bottom-right lands exactly on the screen's.
  form().move(screen.bottomRight() - QPoint(outer.width() - 1, outer.height() - 1) -
              (form().frameGeometry().topLeft() - form().pos()));
  ASSERT_EQ(form().frameGeometry().bottomRight(), screen.bottomRight());
  // The given function reads each box's frame rectangle, which is compared against the available
  // screen area.
  ExpectBoxesOnScreen(c(), screen, [](QWidget* box) { return box->frameGeometry(); });
}

// A negative left is not used. The box is centred across the full screen geometry, while its top
// stays the asked 211.
TEST_F(MessageBoxTest, NegativeLeftKeepsTheCentredLeft) {
  int left = 0;
  int width = 0;
  int top = 0;
  OnNextModal([&](QWidget* box) {
    left = box->frameGeometry().left();
    width = box->frameGeometry().width();
    top = box->pos().y();
    box->close();
  });
  ShowMessageAt(QStringLiteral("Message"), -25, 211);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The centring uses integer division: an 800-wide screen and a 301-wide box give a left of 249.
  EXPECT_EQ(left, (screen.width() - width) / 2);
  EXPECT_EQ(top, 211);
}

// For each way of closing, open records that the box was really shown. Once ShowMessageAt returns,
// no modal widget may remain.
TEST_F(MessageBoxTest, EnterEscapeSpaceAndTheCloseBoxCloseIt) {
  const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
      {"Enter", [](QWidget* box) { QTest::keyClick(box->focusWidget(), Qt::Key_Return); }},
      {"Esc", [](QWidget* box) { QTest::keyClick(box->focusWidget(), Qt::Key_Escape); }},
      {"Space", [](QWidget* box) { QTest::keyClick(box->focusWidget(), Qt::Key_Space); }},
      {"close box", [](QWidget* box) { box->close(); }},
      {"Alt+F4", [](QWidget* box) { QTest::keyClick(box, Qt::Key_F4, Qt::AltModifier); }},
  };
  for (const auto& [way, close] : ways) {
    SCOPED_TRACE(way);
    bool open = false;
    // The bound function is copied into the lambda through an init-capture.
    OnNextModal([&open, close = close](QWidget* box) {
      open = box->isVisible();
      close(box);
    });
    ShowMessageAt(QStringLiteral("Message"), 10, 10);  // returns once closed
    EXPECT_TRUE(open);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST_F(MessageBoxTest, CtrlCCopiesTheBoxInTheStatedFormat) {
  QGuiApplication::clipboard()->clear();
  OnNextModal([](QWidget* box) {
    // Ctrl+Shift+C must copy nothing, which the still-empty clipboard shows, since it was cleared
    // before the box opened.
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);  // not Ctrl alone
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    // Copying leaves the box open; only the explicit close ends it.
    EXPECT_TRUE(box->isVisible());
    box->close();
  });
  ShowMessageAt(QStringLiteral("2 bleus et 5 bonus\nGain = 100 €"), 10, 10);
  // The copy is built from a dashed rule line, the title, the text, and the button text followed
  // by three spaces. A rule stands before each part and one after the last, and every line ends
  // with a newline.
  const QString rule = QStringLiteral("---------------------------\n");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), rule + "Sorbane et combinaisons\n" + rule +
                                                      "2 bleus et 5 bonus\nGain = 100 €\n" + rule +
                                                      "OK   \n" + rule);
}

// Once the application is terminated, ShowMessageAt returns without showing any window, so no
// close action is registered.
TEST_F(MessageBoxTest, EndingProgramClosesItAtOnce) {
  TApplication::Instance().Terminate();
  const ShownWindows shown;
  ShowMessageAt(QStringLiteral("Message"), 10, 10);
  EXPECT_EQ(shown.count, 0);
}

}  // namespace
}  // namespace sorbane::testing
