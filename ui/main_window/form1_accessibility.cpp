#include "form1_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "form1_names.h"
#include "qt_text.h"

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
  // Qt drops its factories as the application ends: the next application
  // gets this one again.
  static bool factory_installed = false;
  if (!factory_installed) {
    QAccessible::installFactory(MainWindowInterface);
    factory_installed = true;
    qAddPostRoutine([] { factory_installed = false; });
  }

  // Fields, the size selector and the pictures by the shared names; a
  // captioned field's caption is its label for assistive technology.
  QWidget* client = c.Edit1->parentWidget();
  const auto control = [client](const char* name) {
    return client->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
  };
  for (const ControlSpec& entry : Form1ControlTable()) {
    if (entry.kind != ControlKind::kEdit && entry.kind != ControlKind::kComboBox &&
        entry.kind != ControlKind::kPicture)
      continue;
    QWidget* named = control(entry.name);
    if (const ControlSpec* label = NamingLabel(entry))
      static_cast<QLabel*>(control(label->name))->setBuddy(named);
    named->setAccessibleName(FromGame(AccessibleName(entry)));
  }
  // The size selector's own text field stands for the selector.
  c.ComboBox1->lineEdit()->setAccessibleName(c.ComboBox1->accessibleName());
}

}  // namespace sorbane
