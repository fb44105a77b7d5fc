/*
 * Exposes Form1's eight text fields, its size combo box and its check box to the settings storage
 * as named components, each publishing exactly one property. TextComponent routes reads and writes
 * through the form's own Text/SetText and ComboBox1Text/SetComboBox1Text functions.
 * CheckedComponent goes straight to the check box. The components hold references to the form and
 * its controls, so they must not outlive them, and Components() hands out non-owning pointers to
 * the objects owned here.
 */
#include "form1_components.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <stdexcept>
#include <utility>

#include "Unit1.h"
#include "qt_text.h"

namespace sorbane {

namespace {

// A control by its current object name, publishing one property. Any other
// property, or its own asked for as the other kind, is refused.
class Component : public StoredComponent {
 public:
  // Keeps a reference rather than a name, so Name() reads the control's object name anew on every
  // call.
  Component(const QObject& control, PublishedProperty property)
      : control_(control), property_(std::move(property)) {}

  std::string Name() const override { return ToGame(control_.objectName()); }
  std::vector<PublishedProperty> Properties() const override { return {property_}; }

 protected:
  // Any name other than the single published one is refused.
  void Check(const std::string& property) const {
    if (property != property_.name)
      Refuse(property);
  }
  [[noreturn]] void Refuse(const std::string& property) const {
    // The message joins the component's name and the refused property.
    throw std::invalid_argument(Name() + " publishes no such property: " + property);
  }

 private:
  const QObject& control_;
  PublishedProperty property_;
};

// "Text", read and set through the given functions.
class TextComponent : public Component {
 public:
  TextComponent(const QObject& control, std::function<std::string()> get,
                std::function<void(const std::string&)> set)
      : Component(control, {"Text", PropertyKind::kText}),
        get_(std::move(get)),
        set_(std::move(set)) {}

  std::string GetText(const std::string& property) const override {
    Check(property);
    return get_();
  }
  void SetText(const std::string& property, const std::string& value) override {
    Check(property);
    set_(value);
  }
  // Refuse is noreturn, so this bool function needs no return statement.
  bool GetBoolean(const std::string& property) const override { Refuse(property); }
  void SetBoolean(const std::string& property, bool) override { Refuse(property); }

 private:
  std::function<std::string()> get_;
  std::function<void(const std::string&)> set_;
};

// "Checked" of a check box, which has no handler to keep quiet.
class CheckedComponent : public Component {
 public:
  explicit CheckedComponent(QCheckBox& box)
      : Component(box, {"Checked", PropertyKind::kBoolean}), box_(box) {}

  std::string GetText(const std::string& property) const override { Refuse(property); }
  void SetText(const std::string& property, const std::string&) override { Refuse(property); }
  bool GetBoolean(const std::string& property) const override {
    Check(property);
    return box_.isChecked();
  }
  void SetBoolean(const std::string& property, bool value) override {
    Check(property);
    box_.setChecked(value);
  }

 private:
  QCheckBox& box_;
};

}  // namespace

Form1Components::Form1Components(TForm1& form) {
  const Form1Controls& c = form.Controls();
  // Each pair ties a line edit to the Field that the form's Text and SetText take; the array order
  // is the order of the components.
  const std::pair<QLineEdit*, Field> edits[] = {{c.Edit1, Field::Edit1}, {c.Edit2, Field::Edit2},
                                                {c.Edit3, Field::Edit3}, {c.Edit4, Field::Edit4},
                                                {c.Edit5, Field::Edit5}, {c.Edit6, Field::Edit6},
                                                {c.Edit7, Field::Edit7}, {c.Edit8, Field::Edit8}};
  for (const auto& [edit, field] : edits) {
    // Structured bindings cannot be captured by lambdas before C++20, hence the init-capture copy
    // of field; the form is captured by reference.
    components_.push_back(std::make_unique<TextComponent>(
        *edit, [&form, field = field] { return form.Text(field); },
        [&form, field = field](const std::string& text) { form.SetText(field, text); }));
  }
  // SetComboBox1Text sets combo_set_by_program_ while it writes, so the currentTextChanged
  // connection does not dispatch ComboBox1Change.
  components_.push_back(std::make_unique<TextComponent>(
      *c.ComboBox1, [&form] { return form.ComboBox1Text(); },
      [&form](const std::string& text) { form.SetComboBox1Text(text); }));
  // Ten components in all: eight text fields, the combo box and the check box.
  components_.push_back(std::make_unique<CheckedComponent>(*c.CheckBox1));
}

Form1Components::~Form1Components() = default;

std::vector<StoredComponent*> Form1Components::Components() const {
  // Builds a new vector on each call; the pointers stay valid as long as this object lives.
  std::vector<StoredComponent*> components;
  for (const auto& component : components_)
    components.push_back(component.get());
  return components;
}

}  // namespace sorbane
