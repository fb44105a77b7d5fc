#pragma once

#include <string>
#include <vector>

namespace sorbane {

enum class PropertyKind { kText, kBoolean };

struct PublishedProperty {
  std::string name;  // as the component declares it: "Text", "Checked"
  PropertyKind kind;
};

// A component of the window whose published properties the settings storage
// may keep. Properties are named as in Properties(). Setting a value sets the
// control as the program itself would: it raises no change event of the
// control.
class StoredComponent {
 public:
  virtual ~StoredComponent() = default;

  // The component's current name ("Edit1").
  virtual std::string Name() const = 0;
  virtual std::vector<PublishedProperty> Properties() const = 0;

  virtual std::string GetText(const std::string& property) const = 0;
  virtual void SetText(const std::string& property, const std::string& value) = 0;
  virtual bool GetBoolean(const std::string& property) const = 0;
  virtual void SetBoolean(const std::string& property, bool value) = 0;
};

// The components that the window owns.
class ComponentOwner {
 public:
  virtual ~ComponentOwner() = default;

  // Every component that exists at the time of the call.
  virtual std::vector<StoredComponent*> Components() const = 0;
};

}  // namespace sorbane
