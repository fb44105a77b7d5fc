#include "form1_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace sorbane {

namespace {

// A top-level plain widget reads as a nameless "filler" by default; the main
// window is the program's frame, named by its title.
QAccessibleInterface* MainWindowInterface(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("sorbane::TForm1") && object && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  return nullptr;
}

}  // namespace

void NameForm1Controls(const Form1Controls& c) {
  static const bool factory_installed = [] {
    QAccessible::installFactory(MainWindowInterface);
    return true;
  }();
  (void)factory_installed;

  // Fields with a caption beside them are named by it, and the caption is
  // their label for assistive technology.
  const struct {
    QWidget* field;
    QLabel* caption;
  } captioned[] = {
      {c.Edit2, c.Label2}, {c.Edit4, c.Label3}, {c.Edit5, c.Label6},     {c.Edit6, c.Label7},
      {c.Edit7, c.Label8}, {c.Edit8, c.Label9}, {c.ComboBox1, c.Label1},
  };
  // The others by what they hold.
  const struct {
    QWidget* control;
    QString name;
  } uncaptioned[] = {
      {c.Edit1, QStringLiteral("Numéros bleus")},
      {c.Edit3, QStringLiteral("Combinaison")},
      {c.gagne, QStringLiteral("Gagné")},
      {c.perdu, QStringLiteral("Perdu")},
  };

  for (const auto& [field, caption] : captioned) {
    caption->setBuddy(field);
    field->setAccessibleName(caption->text().trimmed());
  }
  for (const auto& [control, name] : uncaptioned)
    control->setAccessibleName(name);
  // The size selector's own text field stands for the selector.
  c.ComboBox1->lineEdit()->setAccessibleName(c.ComboBox1->accessibleName());
}

}  // namespace sorbane
