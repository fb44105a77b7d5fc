// Mouse presses, keyboard, size selector and hints of the main window.
#include <QStyle>

#include "ui_fixture.h"

namespace sorbane::testing {
namespace {

using Form1InputTest = UiTest;

// A key for the control that holds the main window's focus, sent to it
// directly: once a box has closed, the offscreen platform may give the
// application's focus back to no window.
void KeyAfterABox(QWidget* control, Qt::Key key, Qt::KeyboardModifiers held) {
  // Focus is set first, so the key reaches a control that holds the focus even when no window has
  // the application's focus.
  control->setFocus();
  QTest::keyClick(control, key, held);
}

// Maps a case's name to its button. Any name other than Button2 or Button3 gives Button6, so the
// table may use only these three names.
QPushButton* ButtonNamed(const Form1Controls& c, const std::string& name) {
  if (name == "Button2")
    return c.Button2;
  if (name == "Button3")
    return c.Button3;
  return c.Button6;
}

// A press alone sets the flags, whatever the mouse button. Per the table: on Button2, Alt sets
// CtrlAltFlag but Ctrl+Shift sets neither. On Button3, Ctrl sets CtrlAltFlag and Shift sets
// ShiftFlag. On Button6, Ctrl+Shift sets both, while Alt sets neither.
TEST_F(Form1InputTest, MousePressesNoteTheirModifiersForAnyMouseButton) {
  struct Case {
    const char* button;
    Qt::MouseButton mouse;
    Qt::KeyboardModifiers held;
    bool ctrl_alt;
    bool shift;
  };
  const Case cases[] = {
      {"Button2", Qt::LeftButton, Qt::AltModifier, true, false},
      {"Button2", Qt::RightButton, Qt::AltModifier, true, false},
      {"Button2", Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, false, false},
      {"Button3", Qt::LeftButton, Qt::ControlModifier, true, false},
      {"Button3", Qt::MiddleButton, Qt::ShiftModifier, false, true},
      {"Button6", Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier, true, true},
      {"Button6", Qt::LeftButton, Qt::AltModifier, false, false},
      {"Button6", Qt::LeftButton, Qt::NoModifier, false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.button) + " modifiers " + std::to_string(test.held.toInt()));
    // A fresh window per case, so flags from an earlier case cannot carry over.
    TestForm1 window;  // both flags clear
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QPushButton* button = ButtonNamed(window.Controls(), test.button);
    QTest::mousePress(button, test.mouse, test.held);
    // Released outside the button: no click consumes the flags.
    QTest::mouseRelease(button, test.mouse, test.held, QPoint(-20, -20));
    EXPECT_EQ(window.State().CtrlAltFlag, test.ctrl_alt);
    EXPECT_EQ(window.State().ShiftFlag, test.shift);
  }
}

// A Ctrl click on Button3 gives 200 draws. The Shift right click gives no click but leaves
// ShiftFlag set, so the plain left click then runs the Shift variant: 200 + 300 = 500, after which
// the flag is cleared.
TEST_F(Form1InputTest, ModifiedMouseClicksChooseTheVariants) {
  BlockAlerts();
  RandomCombination();
  QTest::mouseClick(c().Button3, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(state().DrawCount, 200);
  QTest::mouseClick(c().Button3, Qt::RightButton, Qt::ShiftModifier);  // no click
  QTest::mouseClick(c().Button3, Qt::LeftButton);  // the pending Shift flag counts
  EXPECT_EQ(state().DrawCount, 500);
  EXPECT_FALSE(state().ShiftFlag);
}

// Alt+C must make a combination directly; FailOnAnyBox makes any box that opens a failure.
TEST_F(Form1InputTest, KeyboardClicksRunThePlainVariantAndSetNoFlag) {
  BlockAlerts();
  FailOnAnyBox();  // Alt+C must not open the entry box
  KeyOn(c().Edit5, Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(state().CombinationReady);

  struct Case {
    QWidget* focus;
    Qt::Key key;
    Qt::KeyboardModifiers held;
    int draws;
  };
  // Keyboard activation always runs the plain variant: Alt+S gives 1000 even with Shift held.
  // Plain letters act from buttons and from the check box, but neither inside the text field Edit5
  // nor with Ctrl in the selector.
  const Case cases[] = {
      {c().Edit1, Qt::Key_G, Qt::AltModifier, 100},
      {c().Edit1, Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier, 1000},
      {c().Button3, Qt::Key_Return, Qt::NoModifier, 100},
      {c().Button3, Qt::Key_Enter, Qt::KeypadModifier, 100},
      {c().Button6, Qt::Key_Space, Qt::NoModifier, 1000},
      {c().Button1, Qt::Key_G, Qt::NoModifier, 100},       // plain letter on a button
      {c().CheckBox1, Qt::Key_S, Qt::NoModifier, 1000},    // and on the check box
      {c().Edit5, Qt::Key_G, Qt::NoModifier, 0},           // not in a text field
      {c().ComboBox1, Qt::Key_G, Qt::ControlModifier, 0},  // nor with Ctrl
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.focus->objectName().toStdString() + " key " + std::to_string(test.key));
    // DrawCount accumulates across cases, so only each key's own increase is compared.
    const int before = state().DrawCount;
    KeyOn(test.focus, test.key, test.held);
    EXPECT_EQ(state().DrawCount - before, test.draws);
    EXPECT_FALSE(state().CtrlAltFlag);
    EXPECT_FALSE(state().ShiftFlag);
  }
}

// The size is set to 8 before the combination is made, so the combination starts out ready. Alt
// letters typed in the selector run their command (G 100 draws, S 1000, T 1, X nothing) without
// changing the selector's text, the combination or its readiness.
TEST_F(Form1InputTest, AltLettersActFromTheSizeBoxAndNeverTypeIntoIt) {
  BlockAlerts();
  form().SetComboBox1Text("8");
  RandomCombination();
  const QString combination = c().Edit3->text();
  struct Case {
    Qt::Key key;
    int draws;
  };
  for (const Case& test :
       {Case{Qt::Key_G, 100}, Case{Qt::Key_S, 1000}, Case{Qt::Key_T, 1}, Case{Qt::Key_X, 0}}) {
    SCOPED_TRACE(test.key);
    const int before = state().DrawCount;
    KeyOn(c().ComboBox1, test.key, Qt::AltModifier);
    EXPECT_EQ(state().DrawCount - before, test.draws);
    EXPECT_EQ(c().ComboBox1->currentText(), "8");
    EXPECT_TRUE(state().CombinationReady);  // no change event
    EXPECT_EQ(c().Edit3->text(), combination);
  }

  QString title;
  OnNextModal([&title](QWidget* box) {
    title = box->windowTitle();
    box->close();
  });
  // Alt+R opens a box whose title carries the stop amount; it is closed at once.
  KeyOn(c().ComboBox1, Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(title, QStringLiteral("Arrêt si meilleur gain >= 36340 €"));
  // After the box has closed, the key is sent straight to the selector through KeyAfterABox, and
  // Alt+A reaches the help once.
  KeyAfterABox(c().ComboBox1, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(form().help_calls, 1);
  // Alt+C makes a new combination, which resets DrawCount to 0 and fills Edit3, while the selector
  // still reads 8.
  KeyAfterABox(c().ComboBox1, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(state().DrawCount, 0);
  EXPECT_NE(c().Edit3->text(), QString());
  EXPECT_EQ(c().ComboBox1->currentText(), "8");
  // Alt+Q ends the program, and even then the letter does not reach the selector's text.
  KeyAfterABox(c().ComboBox1, Qt::Key_Q, Qt::AltModifier);
  EXPECT_TRUE(TApplication::Instance().Terminated());
  EXPECT_EQ(c().ComboBox1->currentText(), "8");
}

// Space on a focused button picks its variant from the held key. On Button3: none gives 100, Ctrl
// 200, Shift 300, and Alt is ignored (100). On Button6: Ctrl gives 10000 and Shift 100000. No flag
// stays set afterwards.
TEST_F(Form1InputTest, SpaceWithAModifierOnTheFocusedButtonChoosesItsVariant) {
  BlockAlerts();
  RandomCombination();
  struct Case {
    QPushButton* button;
    Qt::KeyboardModifiers held;
    int draws;
  };
  const Case runs[] = {
      {c().Button3, Qt::NoModifier, 100},        {c().Button3, Qt::ControlModifier, 200},
      {c().Button3, Qt::ShiftModifier, 300},     {c().Button3, Qt::AltModifier, 100},
      {c().Button6, Qt::ControlModifier, 10000}, {c().Button6, Qt::ShiftModifier, 100000},
  };
  for (const Case& test : runs) {
    SCOPED_TRACE(test.button->objectName().toStdString() + " modifiers " +
                 std::to_string(test.held.toInt()));
    const int before = state().DrawCount;
    KeyOn(test.button, Qt::Key_Space, test.held);
    EXPECT_EQ(state().DrawCount - before, test.draws);
    EXPECT_FALSE(state().CtrlAltFlag);
    EXPECT_FALSE(state().ShiftFlag);
  }

  // On Button2, Ctrl or Alt opens the entry box; Shift makes a random one.
  struct Entry {
    Qt::KeyboardModifiers held;
    bool box;
  };
  // On Button2, each case either expects a box, through OnNextModal, or forbids any box, through
  // FailOnAnyBox.
  for (const Entry test : {Entry{Qt::ControlModifier, true}, Entry{Qt::AltModifier, true},
                           Entry{Qt::ShiftModifier, false}}) {
    SCOPED_TRACE(test.held.toInt());
    bool opened = false;
    if (test.box) {
      OnNextModal([&opened](QWidget* box) {
        // The case counts as opened only if the modal box is Form2 itself.
        opened = box == Form2;
        box->close();
      });
    } else {
      FailOnAnyBox();
    }
    KeyAfterABox(c().Button2, Qt::Key_Space, test.held);
    EXPECT_EQ(opened, test.box);
    EXPECT_FALSE(state().CtrlAltFlag);
  }
}

// Enter on Button1 clicks it: one draw. Each loop pass first clicks Button1, so that Enter
// elsewhere, by making a new combination, shows as a reset of a count above 0.
TEST_F(Form1InputTest, EnterClicksTheFocusedButtonElseTheDefaultOne) {
  BlockAlerts();
  RandomCombination();
  KeyOn(c().Button1, Qt::Key_Return);
  EXPECT_EQ(state().DrawCount, 1);
  // Elsewhere Enter makes a new combination, which resets the counters.
  for (QWidget* focus : {static_cast<QWidget*>(c().Edit5), static_cast<QWidget*>(c().CheckBox1),
                         static_cast<QWidget*>(c().ComboBox1)}) {
    SCOPED_TRACE(focus->objectName().toStdString());
    c().Button1->click();
    ASSERT_GT(state().DrawCount, 0);
    KeyOn(focus, Qt::Key_Return);
    EXPECT_EQ(state().DrawCount, 0);
  }
  // Shift+Enter in Edit5 must leave the single draw in place, so it makes no new combination.
  c().Button1->click();
  KeyOn(c().Edit5, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(state().DrawCount, 1);
  EXPECT_EQ(c().ComboBox1->count(), 3);  // Enter in the selector adds no item
}

// Shift+Esc ends nothing; plain Esc terminates the application, yet the window is still visible
// right afterwards.
TEST_F(Form1InputTest, EscapeEndsTheProgramOnlyWithoutModifier) {
  KeyOn(c().Edit4, Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_FALSE(TApplication::Instance().Terminated());
  KeyOn(c().Edit4, Qt::Key_Escape);
  EXPECT_TRUE(TApplication::Instance().Terminated());
  EXPECT_TRUE(form().isVisible());
}

// F1 reaches the help exactly once per press, whatever the focus and modifiers; expected counts
// the calls so far.
TEST_F(Form1InputTest, F1ReachesTheHelpOnceWhateverHasTheFocus) {
  struct Case {
    QWidget* focus;
    Qt::KeyboardModifiers held;
  };
  const Case cases[] = {
      {c().Edit4, Qt::ControlModifier},
      {c().Edit3, Qt::NoModifier},
      {c().ComboBox1, Qt::AltModifier | Qt::ShiftModifier},
      {c().Button5, Qt::ShiftModifier},
      {c().CheckBox1, Qt::ControlModifier | Qt::AltModifier},
  };
  int expected = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.focus->objectName().toStdString());
    KeyOn(test.focus, Qt::Key_F1, test.held);
    EXPECT_EQ(form().help_calls, ++expected);
  }
  KeyOn(c().Edit1, Qt::Key_A, Qt::AltModifier);  // "&Aide"
  EXPECT_EQ(form().help_calls, ++expected);
}

// Seventeen Tabs starting from Button2 visit every control and come back to Button2.
TEST_F(Form1InputTest, FocusStartsOnButton2AndTabFollowsTheTabOrder) {
  EXPECT_EQ(QApplication::focusWidget(), c().Button2);
  const char* const order[] = {"Button1", "Button3", "Button6",   "Button7",   "Button4", "Button5",
                               "Edit1",   "Edit2",   "Edit5",     "Edit6",     "Edit7",   "Edit8",
                               "Edit3",   "Edit4",   "ComboBox1", "CheckBox1", "Button2"};
  for (const char* name : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    // The selector's text field stands for the selector.
    if (focus && focus->parentWidget() == c().ComboBox1)
      focus = c().ComboBox1;
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName().toStdString(), name);
  }
}

// Setting 9 through the program leaves the combination ready. Typing 5 resets it, and the program
// then turns the text into 7.
TEST_F(Form1InputTest, OnlyTheUsersSizeChangesRaiseTheChangeEvent) {
  BlockAlerts();
  RandomCombination();
  form().SetComboBox1Text("9");
  EXPECT_TRUE(state().CombinationReady);

  // Typing: every change resets, and the program's clamp raises nothing more.
  c().ComboBox1->lineEdit()->selectAll();
  KeyOn(c().ComboBox1, Qt::Key_5);
  EXPECT_FALSE(state().CombinationReady);
  EXPECT_EQ(c().ComboBox1->currentText(), "7");

  RandomCombination();
  // Down moves from 7 to the next item, 8, and this choice also resets readiness.
  KeyOn(c().ComboBox1, Qt::Key_Down);  // choosing the next item
  EXPECT_FALSE(state().CombinationReady);
  EXPECT_EQ(c().ComboBox1->currentText(), "8");
}

// Button1's hint is shown while no combination is ready, is cleared once one is made, and returns
// when a size change undoes readiness.
TEST_F(Form1InputTest, Button1HintIsOfferedWhileNoCombinationIsReady) {
  const QString needed =
      QStringLiteral("Il faut générer une combinaison\navant de générer un tirage...");
  EXPECT_EQ(c().Button1->toolTip(), needed);
  RandomCombination();
  EXPECT_TRUE(c().Button1->toolTip().isEmpty());
  KeyOn(c().ComboBox1, Qt::Key_Down);
  EXPECT_EQ(c().Button1->toolTip(), needed);

  EXPECT_EQ(c().Button2->toolTip(),
            QStringLiteral("+ ALT \n= Entrer une combinaison personnelle."));
  EXPECT_EQ(c().Button6->toolTip(),
            QStringLiteral("Générer 1 000 tirages\n+ CTRL = 10 000\n+ SHIFT= 100 000"));
  EXPECT_TRUE(c().Button4->toolTip().isEmpty());
  EXPECT_TRUE(c().Button5->toolTip().isEmpty());
  // Each hinted button keeps its hint for 2500 ms, and the style's hint delay is 500 ms.
  for (QPushButton* hinted : {c().Button1, c().Button2, c().Button3, c().Button6, c().Button7})
    EXPECT_EQ(hinted->toolTipDuration(), 2500) << hinted->objectName().toStdString();
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

}  // namespace
}  // namespace sorbane::testing
