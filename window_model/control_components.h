#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stored_component.h"

namespace sorbane {

// The main window's controls as its settings storage sees them, whatever the
// toolkit: each a name and one published property ("Text" of the text fields
// and of the size selector, "Checked" of the check box), read and set through
// the window as the game's own writes are, so that setting the size
// selector's text does not run its change handler. A property of another name
// or kind is refused with std::invalid_argument.
class ControlComponents : public ComponentOwner {
 public:
  using Name = std::function<std::string()>;

  void AddText(Name name, std::function<std::string()> get,
               std::function<void(const std::string&)> set);
  void AddChecked(Name name, std::function<bool()> get, std::function<void(bool)> set);

  std::vector<StoredComponent*> Components() const override;

 private:
  std::vector<std::unique_ptr<StoredComponent>> components_;
};

}  // namespace sorbane
