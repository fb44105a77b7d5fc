#include "statistics_texts.h"

#include <gtest/gtest.h>

#include <utility>

namespace sorbane {
namespace {

// Grouping by three with a narrow no-break space, decimal comma, no-break
// space before the units.
TEST(StatisticsTexts, FrenchNumbers) {
  const std::string g = "\u202F";
  const std::pair<std::string, std::string> cases[] = {
      {FrenchCount(0), "0"},
      {FrenchCount(999), "999"},
      {FrenchCount(1000), "1" + g + "000"},
      {FrenchCount(1234567), "1" + g + "234" + g + "567"},
      {FrenchExpected(123456.4), "123" + g + "456"},
      {FrenchExpected(12.34), "12,3"},
      {FrenchExpected(0), "0,0"},
      {FrenchExpected(0.0024), "0,0024"},
      {FrenchPercent(0.3275), "32,75\u00A0%"},
      {FrenchEuros(-1234.5, 2), "-1" + g + "234,50\u00A0€"},
      {FrenchEuros(-0.001, 2), "0,00\u00A0€"},
      {FrenchDeviation(0.04), "0,0 écart-type"},
      {FrenchDeviation(1.96), "+2,0 écarts-types"},
      {FrenchDeviation(-4.26), "\u22124,3 écarts-types"},
  };
  for (const auto& [got, expected] : cases)
    EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace sorbane
