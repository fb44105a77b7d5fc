#include <gtest/gtest.h>

#include <set>
#include <string>

#include "form1_keys.h"
#include "form1_names.h"
#include "form1_table.h"

namespace sorbane {
namespace {

TEST(Form1Table, TabOrderRunsFromTheDefaultButtonToTheCheckBoxWithoutGapOrRepeat) {
  const auto order = Form1TabOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    ASSERT_NE(order[i], nullptr) << "no control at tab position " << i;
    EXPECT_EQ(order[i]->tab_order, static_cast<int>(i));
  }
  EXPECT_STREQ(order.front()->name, kDefaultButton);
  EXPECT_STREQ(order.back()->name, "CheckBox1");
}

// Every button is reached by its own letter; every control but the labels and
// the pictures takes the focus; five buttons carry hints.
TEST(Form1Table, ButtonsHaveDistinctAcceleratorsAndOnlyTheRunButtonsCarryHints) {
  std::set<char> letters;
  std::set<std::string> hinted;
  for (const ControlSpec& control : Form1ControlTable()) {
    if (control.kind == ControlKind::kButton) {
      const char letter = AcceleratorOf(control.caption);
      EXPECT_NE(letter, 0) << control.name;
      EXPECT_TRUE(letters.insert(letter).second) << control.name << " repeats " << letter;
    }
    if (control.hint)
      hinted.insert(control.name);
    const bool focusable =
        control.kind != ControlKind::kLabel && control.kind != ControlKind::kPicture;
    EXPECT_EQ(control.tab_order != kNoTabStop, focusable) << control.name;
  }
  EXPECT_EQ(hinted, (std::set<std::string>{"Button1", "Button2", "Button3", "Button6", "Button7"}));
}

TEST(Form1Table, UnknownNameIsRefused) {
  EXPECT_STREQ(Form1Control("perdu").name, "perdu");
  EXPECT_THROW(Form1Control("Button8"), std::out_of_range);
}

// What a screen reader announces: every control that takes the focus, and
// each picture, has a name of its own; a captioned field is named by its
// caption without the trailing blank, and that caption is its label.
TEST(Form1Names, EveryFocusableControlAndPictureHasItsOwnName) {
  const struct {
    const char* control;
    const char* name;
    const char* label;
  } cases[] = {
      {"Button1", "Générer un tirage", nullptr},
      {"Button2", "Générer la combinaison", nullptr},
      {"Button7", "Arrêter si...", nullptr},
      {"CheckBox1", "Bloquer les alertes", nullptr},
      {"Edit1", "Numéros bleus", nullptr},
      {"Edit2", "Numéros bonus", "Label2"},
      {"Edit3", "Combinaison", nullptr},
      {"Edit4", "Ordre numérique :", "Label3"},
      {"Edit5", "Gagnants / Tirages", "Label6"},
      {"Edit6", "GAIN :", "Label7"},
      {"Edit7", "Meilleur Gain :", "Label8"},
      {"Edit8", "Cumul gains :", "Label9"},
      {"ComboBox1", "Nombre de Numéros :", "Label1"},
      {"gagne", "Gagné", nullptr},
      {"perdu", "Perdu", nullptr},
  };
  for (const auto& c : cases) {
    const ControlSpec& control = Form1Control(c.control);
    EXPECT_EQ(AccessibleName(control), c.name) << c.control;
    const ControlSpec* label = NamingLabel(control);
    EXPECT_STREQ(label ? label->name : nullptr, c.label) << c.control;
  }
  std::set<std::string> names;
  for (const ControlSpec& control : Form1ControlTable()) {
    if (control.kind == ControlKind::kLabel)
      continue;
    EXPECT_TRUE(names.insert(AccessibleName(control)).second) << control.name;
  }
  EXPECT_EQ(names.count(""), 0u);
}

}  // namespace
}  // namespace sorbane
