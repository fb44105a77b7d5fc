/*
 * Holds the main window's controls as one constant table and answers lookups on it: the whole
 * table, one control by component name, and the focusable controls in tab order. Form1Control
 * searches linearly and throws for an unknown name, so callers always get a reference into the
 * table. Form1TabOrder places each control in the slot its tab_order gives.
 */
#include "form1_table.h"

#include <stdexcept>
#include <string>

namespace sorbane {

namespace {

using K = ControlKind;
using C = TextColour;
constexpr bool kBold = true;
constexpr bool kRegular = false;

// There are 28 rows in creation order, and the pictures "gagne" and "perdu" share the place 96,
// 80. Tab orders run 0 to 16 with no repeat: Button2 is at 0 and CheckBox1 at 16, while labels and
// pictures take kNoTabStop. The button accelerators T, C, G, A, Q, S and R are all distinct, so
// the first caption that DialogKeyButton matches is the only one.
constexpr std::array<ControlSpec, kForm1ControlCount> kTable = {{
    {"Label2", K::kLabel, 16, 56, 88, 13, "Numéros bonus", kBold, C::kBlack, kNoTabStop, nullptr},
    {"Label1", K::kLabel, 16, 272, 123, 13, "Nombre de Numéros :", kBold, C::kWindowText,
     kNoTabStop, nullptr},
    {"Label3", K::kLabel, 16, 240, 106, 13, "Ordre numérique : ", kBold, C::kWindowText, kNoTabStop,
     nullptr},
    {"Label4", K::kLabel, 153, 80, 35, 13, "", kBold, C::kBlue, kNoTabStop, nullptr},
    {"Label5", K::kLabel, 280, 80, 35, 13, "", kBold, C::kMaroon, kNoTabStop, nullptr},
    {"gagne", K::kPicture, 96, 80, 32, 32, "", kRegular, C::kWindowText, kNoTabStop, nullptr},
    {"perdu", K::kPicture, 96, 80, 32, 32, "", kRegular, C::kWindowText, kNoTabStop, nullptr},
    {"Label6", K::kLabel, 153, 104, 111, 13, "Gagnants / Tirages", kBold, C::kBlue, kNoTabStop,
     nullptr},
    {"Label7", K::kLabel, 229, 136, 39, 13, "GAIN :", kBold, C::kRed, kNoTabStop, nullptr},
    {"Label8", K::kLabel, 16, 176, 67, 13, "Meilleur Gain :", kRegular, C::kBlue, kNoTabStop,
     nullptr},
    {"Label9", K::kLabel, 200, 176, 63, 13, "Cumul gains :", kRegular, C::kBlue, kNoTabStop,
     nullptr},
    {"Button1", K::kButton, 16, 15, 129, 26, "Générer un &tirage", kRegular, C::kWindowText, 1,
     "Il faut générer une combinaison\r\navant de générer un tirage..."},
    {"Edit1", K::kEdit, 153, 15, 264, 21, "", kBold, C::kBlue, 7, nullptr},
    {"Edit2", K::kEdit, 153, 48, 264, 21, "", kBold, C::kGreen, 8, nullptr},
    {"Edit3", K::kEdit, 153, 199, 264, 21, "", kBold, C::kWindowText, 13, nullptr},
    {"ComboBox1", K::kComboBox, 153, 264, 49, 21, "7", kBold, C::kWindowText, 15, nullptr},
    {"Edit4", K::kEdit, 153, 232, 264, 21, "", kBold, C::kRed, 14, nullptr},
    {"Button2", K::kButton, 16, 200, 129, 26, "Générer la &combinaison", kRegular, C::kWindowText,
     0, "+ ALT \r\n= Entrer une combinaison personnelle."},
    {"Edit5", K::kEdit, 272, 96, 145, 21, "", kBold, C::kWindowText, 9, nullptr},
    {"Button3", K::kButton, 16, 88, 65, 26, "100 tira&ges", kRegular, C::kWindowText, 2,
     "Générer 100 tirages\r\n+ CTRL = 200\r\n+ SHIFT= 300"},
    {"Button4", K::kButton, 296, 264, 57, 26, "&Aide", kRegular, C::kWindowText, 5, nullptr},
    {"Button5", K::kButton, 360, 264, 57, 26, "&Quitter", kRegular, C::kWindowText, 6, nullptr},
    {"Edit6", K::kEdit, 272, 128, 145, 21, "", kBold, C::kRed, 10, nullptr},
    {"CheckBox1", K::kCheckBox, 93, 136, 131, 17, "Bloquer les alertes", kBold, C::kWindowText, 16,
     nullptr},
    {"Edit7", K::kEdit, 88, 168, 105, 21, "", kBold, C::kRed, 11, nullptr},
    {"Edit8", K::kEdit, 272, 168, 145, 21, "", kBold, C::kRed, 12, nullptr},
    {"Button6", K::kButton, 16, 127, 70, 26, "1000 tirage&s", kRegular, C::kWindowText, 3,
     "Générer 1 000 tirages\r\n+ CTRL = 10 000\r\n+ SHIFT= 100 000"},
    {"Button7", K::kButton, 214, 264, 75, 26, "A&rrêter si...", kRegular, C::kWindowText, 4,
     "Arrêter si meilleur gain\r\nest supérieur ou égal\r\nà la somme saisie..."},
}};

}  // namespace

const std::array<ControlSpec, kForm1ControlCount>& Form1ControlTable() {
  // Returns the static table itself, so references and pointers into it stay valid for the whole
  // run.
  return kTable;
}

const ControlSpec& Form1Control(std::string_view name) {
  for (const ControlSpec& control : kTable) {
    if (name == control.name)
      return control;
  }
  // An unknown name fails here at its first lookup instead of giving back a control.
  throw std::out_of_range("no control named " + std::string(name));
}

std::array<const ControlSpec*, 17> Form1TabOrder() {
  // Value-initialised, so a slot that no control claims stays nullptr. With the table as it
  // stands, all 17 slots are filled.
  std::array<const ControlSpec*, 17> order{};
  for (const ControlSpec& control : kTable) {
    // at() throws std::out_of_range for a tab_order of 17 or more instead of writing past the
    // array. If two controls shared a tab_order, the later row would take the slot.
    if (control.tab_order != kNoTabStop)
      order.at(static_cast<std::size_t>(control.tab_order)) = &control;
  }
  return order;
}

}  // namespace sorbane
