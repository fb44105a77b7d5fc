/*
 * Works out the name announced for a control. A field listed in kCaptioned takes its label's
 * caption, trimmed of outer spaces. A control listed in kUncaptioned takes the fixed name beside
 * it, and any other control takes its own caption without its '&' markers.
 */
#include "form1_names.h"

#include <string_view>

namespace sorbane {

namespace {

// Each field and the label beside it.
constexpr struct {
  std::string_view field;
  std::string_view label;
} kCaptioned[] = {
    {"Edit2", "Label2"}, {"Edit4", "Label3"}, {"Edit5", "Label6"},     {"Edit6", "Label7"},
    {"Edit7", "Label8"}, {"Edit8", "Label9"}, {"ComboBox1", "Label1"},
};

// The controls that no caption names, by what they show.
constexpr struct {
  std::string_view control;
  const char* name;
} kUncaptioned[] = {
    {"Edit1", "Numéros bleus"},
    {"Edit3", "Combinaison"},
    {"gagne", "Gagné"},
    {"perdu", "Perdu"},
};

// Each '&' is dropped and the character after it kept, so "100 tira&ges" gives "100 tirages". A
// '&' at the very end is dropped too.
std::string WithoutAccelerator(std::string_view caption) {
  std::string name;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // "&&" stands for one "&".
    if (caption[i] == '&' && ++i == caption.size())
      break;
    name += caption[i];
  }
  return name;
}

// Trims only spaces, so "Ordre numérique : " gives "Ordre numérique :". Text that is all spaces
// gives the empty string.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

const ControlSpec* NamingLabel(const ControlSpec& field) {
  for (const auto& [named, label] : kCaptioned) {
    if (named == field.name)
      return &Form1Control(label);
  }
  return nullptr;
}

std::string AccessibleName(const ControlSpec& control) {
  if (const ControlSpec* label = NamingLabel(control))
    return Trimmed(label->caption);
  for (const auto& [named, name] : kUncaptioned) {
    if (named == control.name)
      return name;
  }
  return WithoutAccelerator(control.caption);
}

}  // namespace sorbane
