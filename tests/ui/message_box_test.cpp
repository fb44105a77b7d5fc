// The message box: layout, place, keys and the text it copies.
#include <QClipboard>
#include <QDialog>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>

#include "application.h"
#include "message_box.h"
#include "message_layout.h"
#include "ui_fixture.h"

namespace sorbane::testing {
namespace {

using MessageBoxTest = UiTest;

// Room enough for any message that fits on a screen.
const QSize kNoLimit(100000, 100000);

// A negative coordinate is replaced by the centred one on that axis, using the whole screen rather
// than the available area, while zero and positive values are kept as asked.
TEST(MessagePositionTest, NegativeCoordinatesKeepTheCentredValue) {
  const QRect screen(0, 0, 1280, 800);
  const QRect available(0, 30, 1280, 770);
  const QSize box(200, 100);
  EXPECT_EQ(MessagePosition(box, screen, available, 715, 211), QPoint(715, 211));
  // A left of -5 becomes (1280 - 200) / 2 = 540.
  EXPECT_EQ(MessagePosition(box, screen, available, -5, 211), QPoint(540, 211));
  // Zero is not negative and stays; a top of -1 becomes (800 - 100) / 2 = 350, centred on the
  // screen, where centring in the available area would have given 30 + (770 - 100) / 2 = 365.
  EXPECT_EQ(MessagePosition(box, screen, available, 0, -1), QPoint(0, 350));
  EXPECT_EQ(MessagePosition(box, screen, available, -1, -1), QPoint(540, 350));
  // On an axis where the text was cut, the box starts where the available area does.
  EXPECT_EQ(MessagePosition(box, screen, available, 715, 211, Qt::Vertical), QPoint(715, 30));
  // A cut axis overrides the negative value too: -1 gives 0, the left of the available area, not
  // the centred 540.
  EXPECT_EQ(MessagePosition(box, screen, available, -1, 211, Qt::Horizontal), QPoint(0, 211));
}

// The width passed is the screen's, and wrapping is expected within half of it, which the check on
// wrapped.text below measures against 400.
TEST_F(MessageBoxTest, LinesAreKeptAndLongLinesWrapWithinHalfTheScreen) {
  const QFontMetrics metrics(WindowFont());
  const int half_screen = 400;
  const MessageLayout one =
      LayOutMessage(metrics, QStringLiteral("Un"), "OK", 2 * half_screen, kNoLimit);
  const MessageLayout three =
      LayOutMessage(metrics, QStringLiteral("Un\nDeux\nTrois"), "OK", 2 * half_screen, kNoLimit);
  // Each newline gives a line of its own and nothing more, so three lines are exactly three times
  // one line's height.
  EXPECT_EQ(three.text.height(), 3 * one.text.height());

  QString long_line;
  for (int i = 0; i < 60; ++i)
    long_line += QStringLiteral("mot ");
  const MessageLayout wrapped = LayOutMessage(metrics, long_line, "OK", 2 * half_screen, kNoLimit);
  // The limit changes nothing for a message that fits within it.
  const MessageLayout limited =
      LayOutMessage(metrics, long_line, "OK", 2 * half_screen, wrapped.client);
  EXPECT_EQ(limited.client, wrapped.client);
  EXPECT_EQ(limited.text, wrapped.text);
  EXPECT_EQ(limited.text_flags, kMessageTextFlags);
  EXPECT_EQ(limited.cut, Qt::Orientations());
  EXPECT_LE(wrapped.text.width(), half_screen);
  EXPECT_GT(wrapped.text.height(), one.text.height());

  // The button is centred below the text, inside the client area.
  for (const MessageLayout& layout : {one, three, wrapped}) {
    // Since right() is left + width - 1, client width - right() - 1 is the right margin; the two
    // margins may differ by one pixel from an odd remainder.
    EXPECT_LE(std::abs(layout.button.left() - (layout.client.width() - layout.button.right() - 1)),
              1);
    EXPECT_GT(layout.button.top(), layout.text.bottom());
    EXPECT_LT(layout.button.bottom(), layout.client.height());
    EXPECT_GE(layout.text.left(), 1);
    // The text's right margin is at least as wide as its left one.
    EXPECT_LE(layout.text.right(), layout.client.width() - layout.text.left());
  }
}

TEST_F(MessageBoxTest, HugeMessagesAreCutToTheLimitWithTheButtonBelowTheText) {
  const QFontMetrics metrics(WindowFont());
  const QSize limit(600, 400);
  // A single 200 000-character word cannot wrap at a space, and 5000 lines are far taller than the
  // limit; the third text combines both.
  const QString one_word(200000, QLatin1Char('7'));
  QString many_lines;
  for (int i = 0; i < 5000; ++i)
    many_lines += QStringLiteral("ligne %1\n").arg(i);
  for (const QString& text : {one_word, many_lines, one_word + QLatin1Char(' ') + many_lines}) {
    SCOPED_TRACE(text.left(20).toStdString());
    const MessageLayout layout = LayOutMessage(metrics, text, "OK", 1600, limit);
    EXPECT_LE(layout.client.width(), limit.width());
    EXPECT_LE(layout.client.height(), limit.height());
    EXPECT_GT(layout.text.height(), 0);
    // Every one of the three texts, the single word included, reports a vertical cut.
    EXPECT_TRUE(layout.cut & Qt::Vertical);
    // The shown text holds whole lines only, no partly visible last line.
    EXPECT_EQ(layout.text.height() % metrics.lineSpacing(), 0);  // whole lines
    EXPECT_GT(layout.button.top(), layout.text.bottom());
    EXPECT_LE(layout.button.bottom(), layout.client.height() - 1);
  }
}

TEST_F(MessageBoxTest, HugeMessageBoxStaysOnTheScreenAndCopiesTheWholeText) {
  const QString text =
      QString(200000, QLatin1Char('1')) + QStringLiteral(" n'est pas une valeur correcte.");
  QRect frame;
  QRect button;
  OnNextModal([&](QWidget* box) {
    frame = box->frameGeometry();
    const QPushButton* ok = box->findChild<QPushButton*>();
    // mapToGlobal puts the button in screen coordinates, the same ones as frameGeometry, so the
    // two can be compared.
    button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    // Clearing first makes the later check see only what Ctrl+C put there.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    box->close();
  });
  ShowMessageAt(text, 715, 211);
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(available.contains(frame))
      << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  EXPECT_TRUE(frame.contains(button));
  // The clipboard gets the whole text even though the box shows only part of it.
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(text));
}

TEST_F(MessageBoxTest, ShowsTheTextUnderTheTitleAtTheGivenPlace) {
  QPoint place;
  QString title;
  QStringList buttons;
  OnNextModal([&](QWidget* box) {
    // pos() is the frame's top-left, so the asked place is where the frame starts, not the client
    // area.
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
    // The input box of Form2 follows the same placement rule as the message box.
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
      // A box left where asked ends at x + width - 1; one that would pass the edge is moved so
      // that its right edge is exactly the screen's right edge.
      EXPECT_EQ(frame.right(), c.right_edge ? screen.right() : c.asked.x() + frame.width() - 1);
      EXPECT_EQ(frame.bottom(), c.bottom_edge ? screen.bottom() : c.asked.y() + frame.height() - 1);
    }
  }
}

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
  // Only the negative axis is centred, with the frame width on the full screen geometry; the top
  // stays at the asked 211.
  EXPECT_EQ(left, (screen.width() - width) / 2);
  EXPECT_EQ(top, 211);
}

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
    // The init-capture copies the function, since a structured binding cannot be captured directly
    // before C++20.
    OnNextModal([&open, close = close](QWidget* box) {
      open = box->isVisible();
      close(box);
    });
    ShowMessageAt(QStringLiteral("Message"), 10, 10);  // returns once closed
    EXPECT_TRUE(open);
    // Whichever way closes it, no modal window is left behind.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST_F(MessageBoxTest, CtrlCCopiesTheBoxInTheStatedFormat) {
  QGuiApplication::clipboard()->clear();
  OnNextModal([](QWidget* box) {
    // Ctrl+Shift+C must copy nothing; only Ctrl+C alone copies.
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);  // not Ctrl alone
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    // Copying leaves the box open.
    EXPECT_TRUE(box->isVisible());
    box->close();
  });
  ShowMessageAt(QStringLiteral("2 bleus et 5 bonus\nGain = 100 €"), 10, 10);
  const QString rule = QStringLiteral("---------------------------\n");
  // The copy is a rule, the title, a rule, the message, a rule, the button text followed by three
  // spaces, and a closing rule, each ending with a newline.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), rule + "Sorbane et combinaisons\n" + rule +
                                                      "2 bleus et 5 bonus\nGain = 100 €\n" + rule +
                                                      "OK   \n" + rule);
}

TEST_F(MessageBoxTest, EndingProgramClosesItAtOnce) {
  // The program is marked as ending before the box is asked for, so ShowMessageAt must return
  // without showing any window.
  TApplication::Instance().Terminate();
  const ShownWindows shown;
  ShowMessageAt(QStringLiteral("Message"), 10, 10);
  EXPECT_EQ(shown.count, 0);
}

}  // namespace
}  // namespace sorbane::testing
