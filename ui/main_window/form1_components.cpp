/*
 * Registers the main window's eight text fields, its size selector and its check box with
 * ControlComponents, each under its object name with a getter and setter. The text fields go
 * through the window's Text and SetText, so restored values wait in DisplayFields like any game
 * write; the selector goes through SetComboBox1Text and the check box is set directly.
 */
#include "form1_components.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <utility>

#include "Unit1.h"
#include "qt_text.h"

namespace sorbane {

namespace {

ControlComponents::Name NameOf(const QObject& control) {
  // The name is read each time it is asked for, by reference, so the control must outlive this
  // registration.
  return [&control] { return ToGame(control.objectName()); };
}

}  // namespace

Form1Components::Form1Components(TForm1& form) {
  const Form1Controls& c = form.Controls();
  const std::pair<QLineEdit*, Field> edits[] = {{c.Edit1, Field::Edit1}, {c.Edit2, Field::Edit2},
                                                {c.Edit3, Field::Edit3}, {c.Edit4, Field::Edit4},
                                                {c.Edit5, Field::Edit5}, {c.Edit6, Field::Edit6},
                                                {c.Edit7, Field::Edit7}, {c.Edit8, Field::Edit8}};
  for (const auto& [edit, field] : edits) {
    // field is copied into the lambda because a structured binding cannot be captured in C++17.
    AddText(
        NameOf(*edit), [&form, field = field] { return form.Text(field); },
        [&form, field = field](const std::string& text) { form.SetText(field, text); });
  }
  AddText(
      NameOf(*c.ComboBox1), [&form] { return form.ComboBox1Text(); },
      [&form](const std::string& text) { form.SetComboBox1Text(text); });
  QCheckBox* box = c.CheckBox1;
  AddChecked(
      NameOf(*box), [box] { return box->isChecked(); }, [box](bool on) { box->setChecked(on); });
}

}  // namespace sorbane
