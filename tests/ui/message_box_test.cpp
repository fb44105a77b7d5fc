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

TEST(MessagePositionTest, NegativeCoordinatesKeepTheCentredValue) {
  const QRect screen(0, 0, 1280, 800);
  const QSize box(200, 100);
  EXPECT_EQ(MessagePosition(box, screen, 715, 211), QPoint(715, 211));
  EXPECT_EQ(MessagePosition(box, screen, -5, 211), QPoint(540, 211));
  EXPECT_EQ(MessagePosition(box, screen, 0, -1), QPoint(0, 350));
  EXPECT_EQ(MessagePosition(box, screen, -1, -1), QPoint(540, 350));
}

TEST_F(MessageBoxTest, LinesAreKeptAndLongLinesWrapWithinHalfTheScreen) {
  const QFontMetrics metrics(WindowFont());
  const int half_screen = 400;
  const MessageLayout one = LayOutMessage(metrics, QStringLiteral("Un"), "OK", 2 * half_screen);
  const MessageLayout three =
      LayOutMessage(metrics, QStringLiteral("Un\nDeux\nTrois"), "OK", 2 * half_screen);
  EXPECT_EQ(three.text.height(), 3 * one.text.height());

  QString long_line;
  for (int i = 0; i < 60; ++i)
    long_line += QStringLiteral("mot ");
  const MessageLayout wrapped = LayOutMessage(metrics, long_line, "OK", 2 * half_screen);
  EXPECT_LE(wrapped.text.width(), half_screen);
  EXPECT_GT(wrapped.text.height(), one.text.height());

  // The button is centred below the text, inside the client area.
  for (const MessageLayout& layout : {one, three, wrapped}) {
    EXPECT_LE(std::abs(layout.button.left() - (layout.client.width() - layout.button.right() - 1)),
              1);
    EXPECT_GT(layout.button.top(), layout.text.bottom());
    EXPECT_LT(layout.button.bottom(), layout.client.height());
    EXPECT_GE(layout.text.left(), 1);
    EXPECT_LE(layout.text.right(), layout.client.width() - layout.text.left());
  }
}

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
  ShowMessageAt(QStringLiteral("7 bleus et 2 bonus\nMeilleur Gain : 36340 €"), 715, 211);
  EXPECT_EQ(place, QPoint(715, 211));
  EXPECT_EQ(title, "Sorbane et combinaisons");
  EXPECT_EQ(buttons, QStringList{"OK"});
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
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);  // not Ctrl alone
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(box->isVisible());
    box->close();
  });
  ShowMessageAt(QStringLiteral("2 bleus et 5 bonus\nGain = 100 €"), 10, 10);
  const QString rule = QStringLiteral("---------------------------\n");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), rule + "Sorbane et combinaisons\n" + rule +
                                                      "2 bleus et 5 bonus\nGain = 100 €\n" + rule +
                                                      "OK   \n" + rule);
}

TEST_F(MessageBoxTest, EndingProgramClosesItAtOnce) {
  TApplication::Instance().Terminate();
  const ShownWindows shown;
  ShowMessageAt(QStringLiteral("Message"), 10, 10);
  EXPECT_EQ(shown.count, 0);
}

}  // namespace
}  // namespace sorbane::testing
