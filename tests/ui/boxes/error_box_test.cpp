// The error box: its text, and where a failure that escapes a handler ends.
#include <QMessageBox>

#include "error_box.h"
#include "ui_fixture.h"

namespace sorbane::testing {
namespace {

TEST(ErrorBoxTextTest, AddsAFullStopAfterACharacterThatComesAfterIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"'x' n'est pas une valeur entière correcte", "'x' n'est pas une valeur entière correcte."},
      {"fin.", "fin."},
      {"", ""},
      {"12", "12."},
      {"a/", "a/."},  // "/" comes right after "."
      {"a-", "a-"},   // "-" comes right before it
      {"quoi ?", "quoi ?."},
      {"fin !", "fin !"},
      {"déjà", "déjà."},
      {"x ", "x "},
  };
  for (const auto& [message, shown] : cases)
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(message)), QString::fromUtf8(shown)) << message;
}

using ErrorBoxTest = UiTest;

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Notes each error box that opens and closes it.
void CloseErrorBoxes(std::vector<SeenBox>& seen, int count) {
  if (count == 0)
    return;
  OnNextModal([&seen, count](QWidget* box) {
    auto* message = qobject_cast<QMessageBox*>(box);
    ASSERT_NE(message, nullptr);
    seen.push_back({message->windowTitle(), message->text(), message->icon()});
    CloseErrorBoxes(seen, count - 1);  // watch for the next one first
    message->close();
  });
}

TEST_F(ErrorBoxTest, FailureInAHandlerShowsAndTheProgramGoesOn) {
  BlockAlerts();
  RandomCombination();
  form().SetComboBox1Text("x");  // a size text that does not convert
  std::vector<SeenBox> seen;
  CloseErrorBoxes(seen, 1);
  c().Button1->click();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "Sorbane et combinaisons");
  EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
  EXPECT_EQ(seen[0].text, "'x' n'est pas une valeur entière correcte.");
  EXPECT_EQ(state().DrawCount, 0);

  form().SetComboBox1Text("7");
  c().Button1->click();
  EXPECT_EQ(state().DrawCount, 1);
}

TEST_F(ErrorBoxTest, FailureInARunsOwnDrawEndsTheRun) {
  BlockAlerts();
  RandomCombination();
  form().SetComboBox1Text("x");
  std::vector<SeenBox> seen;
  CloseErrorBoxes(seen, 2);
  c().Button6->click();
  EXPECT_EQ(seen.size(), 1u);  // one box, not one per remaining draw
  EXPECT_EQ(state().DrawCount, 0);
  QTest::qWait(20);  // a second box would have been seen by now
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ErrorBoxTest, FailureInAnEventBetweenTwoDrawsEndsOnlyThatEvent) {
  BlockAlerts();
  RandomCombination();
  form().Controller().OnCloseQuery = [](bool&) { throw std::runtime_error("écriture impossible"); };
  std::vector<SeenBox> seen;
  CloseErrorBoxes(seen, 1);
  QTimer::singleShot(0, &form(), [this] { form().close(); });  // runs inside the run
  c().Button6->click();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "écriture impossible.");
  EXPECT_EQ(state().DrawCount, 1000);
  EXPECT_FALSE(TApplication::Instance().Terminated());  // the refused close ends nothing
}

}  // namespace
}  // namespace sorbane::testing
