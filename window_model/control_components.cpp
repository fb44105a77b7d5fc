/*
 * Wraps each control that the settings storage reads as a named component with a single property,
 * backed by the get and set functions it was added with. AddText and AddChecked build the
 * component, components_ owns it, and Components hands out plain pointers to it. Every property
 * call passes through Check first, which throws unless both the name and the kind match that one
 * property.
 */
#include "control_components.h"

#include <stdexcept>
#include <utility>

namespace sorbane {

namespace {

class Component : public StoredComponent {
 public:
  Component(ControlComponents::Name name, PublishedProperty property)
      : name_(std::move(name)), property_(std::move(property)) {}

  // The name is asked of its function on every call, not stored as text.
  std::string Name() const override { return name_(); }
  std::vector<PublishedProperty> Properties() const override { return {property_}; }

 protected:
  void Check(const std::string& property, PropertyKind kind) const {
    // The message names the component and the property refused.
    if (property != property_.name || kind != property_.kind)
      throw std::invalid_argument(Name() + " publishes no such property: " + property);
  }

 private:
  ControlComponents::Name name_;
  PublishedProperty property_;
};

class TextComponent : public Component {
 public:
  // The published property is fixed as "Text" of kind kText.
  TextComponent(ControlComponents::Name name, std::function<std::string()> get,
                std::function<void(const std::string&)> set)
      : Component(std::move(name), {"Text", PropertyKind::kText}),
        get_(std::move(get)),
        set_(std::move(set)) {}

  std::string GetText(const std::string& property) const override {
    Check(property, PropertyKind::kText);
    return get_();
  }
  void SetText(const std::string& property, const std::string& value) override {
    Check(property, PropertyKind::kText);
    set_(value);
  }
  // The boolean methods of a text component, like the text methods of a checked one, always throw,
  // since Check compares against the kind of the one property; their return values are never
  // reached.
  bool GetBoolean(const std::string& property) const override {
    Check(property, PropertyKind::kBoolean);
    return false;
  }
  void SetBoolean(const std::string& property, bool) override {
    Check(property, PropertyKind::kBoolean);
  }

 private:
  std::function<std::string()> get_;
  std::function<void(const std::string&)> set_;
};

class CheckedComponent : public Component {
 public:
  CheckedComponent(ControlComponents::Name name, std::function<bool()> get,
                   std::function<void(bool)> set)
      : Component(std::move(name), {"Checked", PropertyKind::kBoolean}),
        get_(std::move(get)),
        set_(std::move(set)) {}

  std::string GetText(const std::string& property) const override {
    Check(property, PropertyKind::kText);
    return {};
  }
  void SetText(const std::string& property, const std::string&) override {
    Check(property, PropertyKind::kText);
  }
  bool GetBoolean(const std::string& property) const override {
    Check(property, PropertyKind::kBoolean);
    return get_();
  }
  void SetBoolean(const std::string& property, bool value) override {
    Check(property, PropertyKind::kBoolean);
    set_(value);
  }

 private:
  std::function<bool()> get_;
  std::function<void(bool)> set_;
};

}  // namespace

void ControlComponents::AddText(Name name, std::function<std::string()> get,
                                std::function<void(const std::string&)> set) {
  components_.push_back(
      std::make_unique<TextComponent>(std::move(name), std::move(get), std::move(set)));
}

void ControlComponents::AddChecked(Name name, std::function<bool()> get,
                                   std::function<void(bool)> set) {
  components_.push_back(
      std::make_unique<CheckedComponent>(std::move(name), std::move(get), std::move(set)));
}

// The pointers stay owned here; adding components later leaves them valid, since each component
// lives on the heap, not in the vector.
std::vector<StoredComponent*> ControlComponents::Components() const {
  std::vector<StoredComponent*> components;
  for (const auto& component : components_)
    components.push_back(component.get());
  return components;
}

}  // namespace sorbane
