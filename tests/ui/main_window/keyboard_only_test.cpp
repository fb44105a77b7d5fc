// A whole session played from the keyboard alone, each key going to whatever
// has the focus, as for a player who does not use a mouse.
#include "ui_fixture.h"

namespace sorbane::testing {
namespace {

class KeyboardOnlyTest : public UiTest {
 protected:
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWidget* focus = Focus())
      QTest::keyClick(focus, key, modifiers);
  }

  static void Type(const QString& text) {
    if (QWidget* focus = Focus())
      QTest::keyClicks(focus, text);
  }

  // The control that has the focus. A box just shown may not have taken the
  // focus yet: the key waits for it, as a player waits for the box, and a box
  // that never takes it is closed so that the failure does not hang the test.
  static QWidget* Focus() {
    const auto focus_ready = [] {
      QWidget* focus = QApplication::focusWidget();
      QWidget* modal = QApplication::activeModalWidget();
      return focus != nullptr && (modal == nullptr || modal->isAncestorOf(focus));
    };
    if (QTest::qWaitFor(focus_ready, 10000))
      return QApplication::focusWidget();
    if (QWidget* modal = QApplication::activeModalWidget())
      modal->close();
    ADD_FAILURE() << "no control of the active window has the focus";
    return nullptr;
  }

  // When a box closes the window manager activates the window again, and the
  // focus goes back to its control; the offscreen platform has no manager.
  void BackToTheWindow() {
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  }

  // Tabs along the window until the control, or its own text field, has the focus.
  static void TabTo(QWidget* control) {
    for (int tabs = 0; tabs < 20; ++tabs) {
      QWidget* focus = QApplication::focusWidget();
      if (focus == control || (focus && focus->parentWidget() == control))
        return;
      Press(Qt::Key_Tab);
    }
    FAIL() << "Tab never reaches " << control->objectName().toStdString();
  }
};

TEST_F(KeyboardOnlyTest, EveryCommandOfTheWindowAndItsBoxes) {
  // A message box closes with Enter.
  OnNextModal([](QWidget*) { Press(Qt::Key_Return); });
  Press(Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  BackToTheWindow();
  EXPECT_EQ(QApplication::focusWidget(), c().Button2);

  TabTo(c().ComboBox1);
  Press(Qt::Key_Down);
  EXPECT_EQ(c().ComboBox1->currentText(), "8");
  TabTo(c().CheckBox1);
  Press(Qt::Key_Space);
  ASSERT_TRUE(c().CheckBox1->isChecked());  // no alert stops the runs below

  Press(Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(state().CombinationReady);
  EXPECT_EQ(c().Edit4->text().count(QStringLiteral(" - ")), 7);
  Press(Qt::Key_T, Qt::AltModifier);
  Press(Qt::Key_G, Qt::AltModifier);
  Press(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(state().DrawCount, 1101);

  // The input box takes the typed amount and Enter.
  OnNextModal([](QWidget*) {
    Type(QStringLiteral("5000"));
    Press(Qt::Key_Return);
  });
  Press(Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(state().StopThreshold, 5000);
  BackToTheWindow();

  Press(Qt::Key_F1);
  Press(Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(form().help_calls, 2);
  Press(Qt::Key_Escape);
  EXPECT_TRUE(TApplication::Instance().Terminated());
}

}  // namespace
}  // namespace sorbane::testing
