// The input box: its result for each way of closing it, its focus and place.
#include <QLabel>

#include "ui_fixture.h"

namespace sorbane::testing {
namespace {

using PromptTest = UiTest;

// Opens the input box with Edit1 already holding edit_text and returns what Prompt returns. The
// close action is registered through OnNextModal before Prompt is called, because Prompt returns
// only once the box has closed. Prompt's arguments are the title, the prompt text, the default
// value and the place on screen.
QString PromptClosedBy(const std::function<void(TForm2&)>& close, const QString& edit_text) {
  Form2->Edit1->setText(edit_text);
  OnNextModal([close](QWidget* box) { close(*static_cast<TForm2*>(box)); });
  return Form2->Prompt(QStringLiteral("Titre"), QStringLiteral("Saisissez :"),
                       QStringLiteral("défaut"), 100, 120);
}

// Only the accepting ways (clicking Ok, Enter in Edit1, Alt+O) return the field's text, and an
// empty field gives an empty result, not the default. Every other way returns the default
// "défaut", whatever was typed.
TEST_F(PromptTest, ResultForEachWayOfClosing) {
  struct Case {
    const char* way;
    std::function<void(TForm2&)> close;
    QString edit_text;
    QString result;
  };
  const QString typed = QStringLiteral("1 2 3");
  const Case cases[] = {
      {"Ok clicked", [](TForm2& f) { QTest::mouseClick(f.Button1, Qt::LeftButton); }, typed, typed},
      {"Ok with an empty field", [](TForm2& f) { f.Button1->click(); }, QString(), QString()},
      {"Enter in Edit1", [](TForm2& f) { QTest::keyClick(f.Edit1, Qt::Key_Return); }, typed, typed},
      {"Alt+O", [](TForm2& f) { QTest::keyClick(f.Edit1, Qt::Key_O, Qt::AltModifier); }, typed,
       typed},
      {"Annuler clicked", [](TForm2& f) { QTest::mouseClick(f.Button2, Qt::LeftButton); }, typed,
       QStringLiteral("défaut")},
      {"Alt+A", [](TForm2& f) { QTest::keyClick(f.Edit1, Qt::Key_A, Qt::AltModifier); }, typed,
       QStringLiteral("défaut")},
      {"Esc", [](TForm2& f) { QTest::keyClick(f.Edit1, Qt::Key_Escape); }, typed,
       QStringLiteral("défaut")},
      {"Enter on Annuler",
       [](TForm2& f) {
         // Focus is moved to Annuler first, so Return acts on that button rather than on Ok; the
         // expected "défaut" shows that Enter clicks the focused button.
         f.Button2->setFocus();
         QTest::keyClick(f.Button2, Qt::Key_Return);
       },
       typed, QStringLiteral("défaut")},
      {"close box", [](TForm2& f) { f.close(); }, typed, QStringLiteral("défaut")},
      {"Alt+F4", [](TForm2& f) { QTest::keyClick(f.Edit1, Qt::Key_F4, Qt::AltModifier); }, typed,
       QStringLiteral("défaut")},
  };
  // Each way is checked in turn on the same Form2, and every way must also hide the box.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.way);
    EXPECT_EQ(PromptClosedBy(test.close, test.edit_text), test.result);
    EXPECT_FALSE(Form2->isVisible());
  }
}

// Edit1 already holds "4 5 6" with its cursor at 1, while the default passed in is "36340". The
// box must open on the caller's text, fully selected and focused, at the place asked for.
TEST_F(PromptTest, OpensWhereAskedWithTheCallersTextFocusedAndSelected) {
  Form2->Edit1->setText(QStringLiteral("4 5 6"));
  Form2->Edit1->setCursorPosition(1);
  QString seen_selection;
  QWidget* seen_focus = nullptr;
  QPoint seen_place;
  // Selection, focus and position are read while the box is up. Because the whole text is
  // selected, typing 9 replaces "4 5 6", and Enter then returns "9".
  OnNextModal([&](QWidget* box) {
    seen_selection = Form2->Edit1->selectedText();
    seen_focus = QApplication::focusWidget();
    seen_place = box->pos();
    QTest::keyClick(Form2->Edit1, Qt::Key_9);  // typing replaces the whole text
    QTest::keyClick(Form2->Edit1, Qt::Key_Return);
  });
  // The prompt text holds a single newline, so Label1 must show two lines.
  const QString result = Form2->Prompt(QStringLiteral("Arrêt"),
                                       QStringLiteral("Saisissez une somme valide, sans espace "
                                                      "ni\ncaractère :"),
                                       QStringLiteral("36340"), 315, 211);
  EXPECT_EQ(seen_selection, "4 5 6");
  EXPECT_EQ(seen_focus, Form2->Edit1);
  EXPECT_EQ(seen_place, QPoint(315, 211));
  EXPECT_EQ(result, "9");
  EXPECT_EQ(Form2->windowTitle(), "Arrêt");
  // Two prompt lines stand above the field without touching it.
  EXPECT_EQ(Form2->Label1->text().count(QLatin1Char('\n')), 1);
  // Geometry is in Form2's coordinates: the label's bottom edge must not pass the field's top
  // edge.
  EXPECT_LE(Form2->Label1->geometry().bottom(), Form2->Edit1->geometry().top());
  EXPECT_EQ(Form2->Edit1->text(), "9");  // Prompt leaves Edit1 as the box left it
}

// After Terminate, Prompt returns the default "défaut" rather than the typed "tapé". ShownWindows
// counts no window, so no OnNextModal close action is needed.
TEST_F(PromptTest, EndingProgramCancelsTheBoxAtOnce) {
  TApplication::Instance().Terminate();
  const ShownWindows shown;
  Form2->Edit1->setText(QStringLiteral("tapé"));
  EXPECT_EQ(Form2->Prompt(QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("défaut"), 0, 0),
            "défaut");
  EXPECT_EQ(shown.count, 0);
}

}  // namespace
}  // namespace sorbane::testing
