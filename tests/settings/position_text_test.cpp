/*
 * Checks that PositionFields splits text at spaces and commas, dropping empty runs, and that
 * PositionField reads one field as an integer or else returns the given default.
 */
#include "position_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sorbane {
namespace {

using Fields = std::vector<std::string>;

TEST(PositionText, FieldsAreRunsBetweenBlanksAndCommas) {
  // Only spaces and commas separate fields, so the tab stays inside "\t20" and the semicolon
  // leaves "-1;2" whole.
  const struct {
    const char* text;
    Fields fields;
  } kCases[] = {
      {"100,50,550,397", {"100", "50", "550", "397"}},
      {"10,,20", {"10", "20"}},
      {"10 20", {"10", "20"}},
      {" ,, 10 ,\t20, ", {"10", "\t20"}},
      {"", {}},
      {" , ", {}},
      {"-1;2", {"-1;2"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PositionFields(c.text), c.fields);
  }
}

TEST(PositionText, AFieldThatIsMissingOrNotAnIntegerTakesTheDefault) {
  // A leading $ reads as hexadecimal ($1F gives 31). 2147483648 is one past the largest 32-bit
  // int, and index 6 is past the end, so both give 99.
  const Fields fields = {"12", "$1F", "-7", "x", "", "2147483648"};
  EXPECT_EQ(PositionField(fields, 0, 99), 12);
  EXPECT_EQ(PositionField(fields, 1, 99), 31);
  EXPECT_EQ(PositionField(fields, 2, 99), -7);
  EXPECT_EQ(PositionField(fields, 3, 99), 99);
  EXPECT_EQ(PositionField(fields, 4, 99), 99);
  EXPECT_EQ(PositionField(fields, 5, 99), 99);
  EXPECT_EQ(PositionField(fields, 6, 99), 99);
}

}  // namespace
}  // namespace sorbane
