/*
 * Tests TextToInt and IntToText. TextToInt accepts leading spaces, one sign, and the $, x or 0x
 * hexadecimal prefixes. Hexadecimal values up to 32 bits wrap to negatives, and any other text
 * throws EConvertError quoting it.
 */
#include "text_int.h"

#include <gtest/gtest.h>

#include <climits>

namespace sorbane {
namespace {

TEST(TextToInt, AcceptsDecimalAndHexadecimalForms) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {" 12", 12},
      {"+5", 5},
      {"-0", 0},
      {"$1F", 31},
      {"0x1f", 31},
      {"x1F", 31},
      {"0X1F", 31},
      {"  $1f4", 500},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"$FFFFFFFF", -1},
      {"$80000000", INT_MIN},
      {"$000000000001", 1},
      {"0000000000000000000028", 28},
      {"007", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToInt(c.text), c.value);
  }
}

// Trailing blanks, tabs, a sign before a hexadecimal prefix and values outside 32 bits are all
// refused.
TEST(TextToInt, RefusesAnythingElseQuotingTheWholeText) {
  const char* const cases[] = {
      "12 ",         "-$1",
      "+$1",         "2147483648",
      "-2147483649", "$100000000",
      "1 000",       "",
      "   ",         "-",
      "+",           "$",
      "0x",          "x",
      "--1",         "1e3",
      "500 €",       "\t1",
      "0x-1",        "$G",
      "12a",         "99999999999999999999",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    try {
      TextToInt(text);
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(text) + "' n'est pas une valeur entière correcte");
    }
  }
}

// Writes no grouping spaces, unlike GainText.
TEST(IntToText, WritesSignedDecimalWithoutGrouping) {
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(IntToText(25000), "25000");
  EXPECT_EQ(IntToText(-42), "-42");
  EXPECT_EQ(IntToText(INT_MIN), "-2147483648");
}

}  // namespace
}  // namespace sorbane
