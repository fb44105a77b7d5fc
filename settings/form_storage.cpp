/*
 * Keeps chosen properties of a window's components, named as "Component.Property" texts, in the
 * placement's INI section, alongside the placement itself. The constructor binds each text to a
 * component of the owner and drops texts that cannot be bound. Each save or restore then rebinds
 * the entries through PrepareStoredProps and uses the key "Component_Property". A text too long to
 * restore stays in the file, and left_in_file_ ties restore to save so that it is not overwritten.
 */
#include "form_storage.h"

#include "ascii_text.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace sorbane {

namespace {

// The cast makes bytes above 127 count as text, not as blanks.
bool IsBlankOrControl(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

// Without the characters of code 0 to 32 at both ends.
std::string Trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlankOrControl(text[begin]))
    ++begin;
  while (end > begin && IsBlankOrControl(text[end - 1]))
    --end;
  return text.substr(begin, end - begin);
}

// The parts of an entry before and after its first ".", trimmed; empty when
// the entry has no ".".
std::string ComponentPart(const std::string& entry) {
  // Only the first dot splits: " Edit1 . Text " gives "Edit1" and "Text", and "a.b.c" gives "a"
  // and "b.c".
  const std::size_t dot = entry.find('.');
  return dot == std::string::npos ? std::string() : Trimmed(entry.substr(0, dot));
}

std::string PropertyPart(const std::string& entry) {
  const std::size_t dot = entry.find('.');
  return dot == std::string::npos ? std::string() : Trimmed(entry.substr(dot + 1));
}

StoredComponent* FindComponent(const std::vector<StoredComponent*>& components,
                               const std::string& name) {
  for (StoredComponent* component : components) {
    if (SameTextIgnoringCase(component->Name(), name))
      return component;
  }
  return nullptr;
}

const char* BooleanText(bool value) {
  return value ? "True" : "False";
}

// Built from the component's current name, so a renamed component reads and writes another key.
std::string KeyOf(const StoredComponent& component, const PublishedProperty& property) {
  return component.Name() + "_" + property.name;
}

// Booleans are stored as True or False, which the restore compares ignoring case.
std::string ValueText(const StoredComponent& component, const PublishedProperty& property) {
  if (property.kind == PropertyKind::kBoolean)
    return BooleanText(component.GetBoolean(property.name));
  return component.GetText(property.name);
}

}  // namespace

TFormStorage::TFormStorage(PlacementWindow& window, ComponentOwner& owner, FailureReport report,
                           const std::vector<std::string>& stored_props)
    : TFormPlacement(window, std::move(report)), owner_(owner) {
  for (const std::string& text : stored_props)
    stored_props_.push_back({text, nullptr});
  ResolveStoredProps();
}

void TFormStorage::ResolveStoredProps() {
  const std::vector<StoredComponent*> components = owner_.Components();
  // Walks backward so that erasing entry i leaves the indexes still to visit unchanged.
  for (std::size_t i = stored_props_.size(); i-- > 0;) {
    TStoredProp& entry = stored_props_[i];
    const std::string component_name = ComponentPart(entry.text);
    // An entry needs text on both sides of the dot and a component of that name, compared ignoring
    // case. Without either, it is dropped for good.
    entry.component = component_name.empty() || PropertyPart(entry.text).empty()
                          ? nullptr
                          : FindComponent(components, component_name);
    if (entry.component == nullptr)
      stored_props_.erase(stored_props_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

std::vector<TFormStorage::BoundProperty> TFormStorage::PrepareStoredProps() {
  const std::vector<StoredComponent*> components = owner_.Components();
  // Components may go after the constructor, so an entry whose pointer is no longer among the
  // owner's is dropped before it is dereferenced.
  stored_props_.erase(std::remove_if(stored_props_.begin(), stored_props_.end(),
                                     [&components](const TStoredProp& entry) {
                                       return std::find(components.begin(), components.end(),
                                                        entry.component) == components.end();
                                     }),
                      stored_props_.end());

  std::vector<BoundProperty> bound;
  for (TStoredProp& entry : stored_props_) {
    const std::string property_name = PropertyPart(entry.text);
    entry.text = entry.component->Name() + "." + property_name;
    const std::vector<PublishedProperty> properties = entry.component->Properties();
    const auto property = std::find_if(properties.begin(), properties.end(),
                                       [&property_name](const PublishedProperty& p) {
                                         return SameTextIgnoringCase(p.name, property_name);
                                       });
    // A property the component does not publish is skipped this time, but its entry stays.
    if (property != properties.end())
      bound.push_back({entry.component, *property});
  }
  return bound;
}

void TFormStorage::SaveWindowPlacement() {
  TFormPlacement::SaveWindowPlacement();
  SaveStoredProps();
}

void TFormStorage::RestoreWindowPlacement() {
  TFormPlacement::RestoreWindowPlacement();
  // Marked before the stored properties are restored, so an exception leaving them still counts
  // the restore as done.
  MarkRestoreDone();
  RestoreStoredProps();
}

void TFormStorage::SaveStoredProps() {
  for (const BoundProperty& bound : PrepareStoredProps()) {
    const std::string key = KeyOf(*bound.component, bound.property);
    const std::string value = ValueText(*bound.component, bound.property);
    const auto left = left_in_file_.find(key);
    // While the control still shows what it showed at restore, the long text in the file stays.
    // Once the control changes, the key is forgotten and the new value written.
    if (left != left_in_file_.end()) {
      if (left->second == value)
        continue;  // the file keeps the text that was too long to show
      left_in_file_.erase(left);
    }
    WriteSetting(key, Trimmed(value));
  }
}

void TFormStorage::RestoreStoredProps() {
  // A value that cannot be restored leaves its control as it is, silently.
  left_in_file_.clear();
  try {
    for (const BoundProperty& bound : PrepareStoredProps()) {
      try {
        StoredComponent& component = *bound.component;
        const std::string& name = bound.property.name;
        const std::string key = KeyOf(component, bound.property);
        // The default is the control's current value, so a missing key sets the control to its own
        // value, trimmed.
        const std::string value = Trimmed(ReadSetting(key, ValueText(component, bound.property)));
        // A text longer than kStoredTextBound is not set. The control's present text is remembered
        // for SaveStoredProps instead.
        if (bound.property.kind == PropertyKind::kText && value.size() > kStoredTextBound) {
          left_in_file_[key] = component.GetText(name);
        } else if (bound.property.kind == PropertyKind::kText) {
          component.SetText(name, value);
        } else if (SameTextIgnoringCase(value, "True")) {
          component.SetBoolean(name, true);
        } else if (SameTextIgnoringCase(value, "False")) {
          component.SetBoolean(name, false);
        }
      } catch (const std::exception&) {
      }
    }
  } catch (const std::exception&) {
  }
}

}  // namespace sorbane
