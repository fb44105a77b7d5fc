#include <gtest/gtest.h>

#include <set>
#include <string>

#include "form1_keys.h"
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

}  // namespace
}  // namespace sorbane
