/*
 * Checks how the help pages print numbers. GroupedInteger splits digits into threes joined by
 * "&nbsp;", PercentText and OneInText give count/total as a percent and as "1 sur N" with a
 * decimal comma, and EurosText rounds a fraction to cents. Each test walks a table of inputs
 * against expected text and streams the inputs when a case fails.
 */
#include "number_format.h"

#include <gtest/gtest.h>

namespace sorbane::help {
namespace {

TEST(NumberFormat, GroupsDigitsByThreeWithUnbreakableBlanks) {
  const struct {
    std::int64_t n;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1&nbsp;000"},
      {100000, "100&nbsp;000"},
      {24094029960, "24&nbsp;094&nbsp;029&nbsp;960"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GroupedInteger(c.n), c.text) << c.n;
}

// For example, 113/345 is 0.32753, which shows as "32,8 %"; 345/113 is 3.053, which shows as
// "3,05".
TEST(NumberFormat, GivesOddsWithThreeSignificantDigits) {
  const struct {
    std::int64_t count, total;
    const char* percent;
    const char* one_in;
  } cases[] = {
      {113, 345, "32,8&nbsp;%", "1 sur 3,05"},
      {1, 1184040, "0,0000845&nbsp;%", "1 sur 1&nbsp;184&nbsp;040"},
      {3, 4000, "0,0750&nbsp;%", "1 sur 1&nbsp;333"},
      {1, 1001, "0,0999&nbsp;%", "1 sur 1&nbsp;001"},
      // Rounding carries into a new digit: still three digits, not "10,00".
      {9996, 100000, "10,0&nbsp;%", "1 sur 10,0"},
      {1, 3, "33,3&nbsp;%", "1 sur 3,00"},
      {1, 1, "100&nbsp;%", "1 sur 1,00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PercentText(c.count, c.total), c.percent) << c.count << "/" << c.total;
    EXPECT_EQ(OneInText(c.count, c.total), c.one_in) << c.count << "/" << c.total;
  }
}

// 5/1000 is exactly half a cent, and it rounds up to "0,01"; 4/1000 rounds down to "0,00".
TEST(NumberFormat, RoundsEurosToTheNearestCent) {
  const struct {
    std::int64_t numerator, denominator;
    const char* text;
  } cases[] = {
      {135096, 100000, "1,35&nbsp;&euro;"},
      {5, 1000, "0,01&nbsp;&euro;"},
      {4, 1000, "0,00&nbsp;&euro;"},
      {1, 3, "0,33&nbsp;&euro;"},
      {123456789, 1, "123&nbsp;456&nbsp;789,00&nbsp;&euro;"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EurosText(c.numerator, c.denominator), c.text) << c.numerator << "/" << c.denominator;
}

}  // namespace
}  // namespace sorbane::help
