#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "form_placement.h"
#include "stored_component.h"

namespace sorbane {

// The section of the main window's settings: the window's class name, as every
// stored file has it. A class renamed in the code keeps its stored files.
inline constexpr const char* kForm1Section = "TForm1";

// The main window's stored properties, in the order in which they are saved.
inline constexpr std::array<const char*, 6> kForm1StoredProps = {
    "Edit1.Text", "Edit2.Text", "Edit3.Text", "Edit4.Text", "ComboBox1.Text", "CheckBox1.Checked"};

// A stored text longer than this, far beyond anything typed, is not put into
// its control: it would hold the window up for seconds. It stays in the file
// as it was until the control's text changes.
inline constexpr std::size_t kStoredTextBound = 64 * 1024;

// One stored-property entry, "component.property", bound to its component.
struct TStoredProp {
  std::string text;
  StoredComponent* component = nullptr;
};

// A TFormPlacement that also keeps published properties of the window's
// components, each under the key "component_property" ("Edit1_Text"): texts as
// they are, Booleans as "True" or "False". Created once the window's
// components all exist; entries that name no component are dropped then.
class TFormStorage : public TFormPlacement {
 public:
  TFormStorage(PlacementWindow& window, ComponentOwner& owner, FailureReport report,
               const std::vector<std::string>& stored_props);

  const std::vector<TStoredProp>& StoredProps() const { return stored_props_; }

 protected:
  void SaveWindowPlacement() override;
  void RestoreWindowPlacement() override;
  void SaveStoredProps();
  void RestoreStoredProps();

 private:
  struct BoundProperty {
    StoredComponent* component;
    PublishedProperty property;
  };

  void ResolveStoredProps();
  std::vector<BoundProperty> PrepareStoredProps();

  ComponentOwner& owner_;
  std::vector<TStoredProp> stored_props_;
  // The keys whose stored text was too long to restore, with the text that
  // their control showed instead: unchanged, they are not saved.
  std::map<std::string, std::string> left_in_file_;
};

}  // namespace sorbane
