/*
 * Checks the French texts of the statistics window: numbers grouped by three, rounded and followed
 * by their units; the notice shown before any draw; the eight rows of figures; and the lines of
 * the outcome table. One set of counts holding a single large win feeds the row and table tests,
 * whose values are compared with literal texts or with the sentence helpers that build them.
 */
#include "statistics_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "outcome_counts.h"

namespace sorbane {
namespace {

// Grouping by three with a narrow no-break space, decimal comma, no-break
// space before the units, rounding as the Qt window always showed.
TEST(StatisticsTexts, FrenchNumbers) {
  // The narrow no-break space U+202F groups thousands, while U+00A0, the wider no-break space,
  // comes before "%", "€" and the deviation units.
  const std::string g = "\u202F";
  // Every formatter runs as the array is built; only the comparisons wait for the loop below.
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
      // Exactly halfway rounds away from zero; 9.995 is stored just below.
      {FrenchEuros(0.125, 2), "0,13\u00A0€"},
      {FrenchEuros(2.5, 0), "3\u00A0€"},
      {FrenchEuros(999.5, 0), "1" + g + "000\u00A0€"},
      {FrenchExpected(41.25), "41,3"},
      {FrenchEuros(9.995, 2), "9,99\u00A0€"},
      {FrenchDeviation(0.04), "0,0 écart-type"},
      {FrenchDeviation(1.96), "+2,0 écarts-types"},
      {FrenchDeviation(-4.26), "\u22124,3 écarts-types"},
  };
  // The structured binding pairs each formatted result with the text it must equal.
  for (const auto& [got, expected] : cases)
    EXPECT_EQ(got, expected);
}

// Size 7: 1 234 losing draws with three good numbers and one of seven blue
// matches, which pays 25 000 euros.
DrawStatistics OneLargeWin(std::int64_t losers) {
  OutcomeCounts counts;
  counts.Add(7, 2, 1, losers);
  // This single winning draw makes the total losers + 1, so 1234 losers give the "1 235 tirages"
  // and "1 sur 1 235" checked below, and 0 losers give the singular "1 tirage".
  counts.Add(7, 7, 0);
  return ComputeStatistics(counts);
}

TEST(StatisticsTexts, NoticeOnlyWithoutDraws) {
  EXPECT_EQ(StatisticsNotice(false, 0),
            "Aucune combinaison en jeu : générez une combinaison, puis lancez des tirages pour "
            "comparer leurs résultats aux chances exactes du jeu.");
  // With a combination but no draw the notice changes: it asks for draws rather than for a
  // combination.
  EXPECT_EQ(StatisticsNotice(true, 0),
            "Aucun tirage avec cette combinaison pour l'instant : lancez un tirage ou une série "
            "de tirages pour comparer leurs résultats aux chances exactes du jeu.");
  // Any draw count above zero clears the notice, with or without a combination.
  EXPECT_EQ(StatisticsNotice(true, 1), "");
  EXPECT_EQ(StatisticsNotice(false, 5), "");
}

TEST(StatisticsTexts, FigureRowsInOrderWithTheVerdictsStressed) {
  const DrawStatistics st = OneLargeWin(1234);
  const auto rows = StatisticsFigures(st);
  const char* const captions[] = {
      "Bilan :",        "Gros gains :",    "Combinaison :",           "Tirages gagnants :",
      "Taux de gain :", "Écart du taux :", "Gain moyen par tirage :", "Cumul des gains :"};
  // The rows must match the captions one for one, in this order.
  ASSERT_EQ(rows.size(), std::size(captions));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_STREQ(rows[i].caption, captions[i]);
    // Only the first two rows, the luck and large-win verdicts, are stressed.
    EXPECT_EQ(rows[i].stressed, i < 2) << captions[i];
    EXPECT_FALSE(rows[i].value.empty()) << captions[i];
  }
  EXPECT_EQ(rows[0].value, LuckSentence(st));
  EXPECT_EQ(rows[1].value, LargeWinSentence(st));
  EXPECT_EQ(rows[2].value,
            "7 numéros joués, 1\u202F235 tirages depuis la dernière remise à zéro des compteurs");
  EXPECT_EQ(rows[3].value, "1 sur 1\u202F235");
  // rfind from position 0 only checks that the total gain starts the text.
  EXPECT_EQ(rows[7].value.rfind("25\u202F000\u00A0€ pour ", 0), 0u) << rows[7].value;
  // One draw: "tirage" stays singular.
  EXPECT_EQ(StatisticsFigures(OneLargeWin(0))[2].value,
            "7 numéros joués, 1 tirage depuis la dernière remise à zéro des compteurs");
}

// A losing number of good numbers shows dashes where a winning one shows its
// split and its gain; counts are grouped as the figures are.
TEST(StatisticsTexts, OutcomeTableLines) {
  const DrawStatistics st = OneLargeWin(1234);
  const std::vector<OutcomeTexts> lines = OutcomeLineTexts(st);
  ASSERT_EQ(lines.size(), st.lines.size());
  // Looks a table line up by its first two columns, the good numbers and the blue match.
  const auto find = [&](const std::string& good, const std::string& blue) {
    return std::find_if(lines.begin(), lines.end(), [&](const OutcomeTexts& line) {
      return line[0] == good && line[1] == blue;
    });
  };
  const auto losing = find("3", "–");
  ASSERT_NE(losing, lines.end());
  EXPECT_EQ((*losing)[2], "–");
  // The losing count is grouped like the figures, with U+202F.
  EXPECT_EQ((*losing)[3], "1\u202F234");
  EXPECT_EQ((*losing)[5], "–");
  const auto jackpot = find("7", "7");
  ASSERT_NE(jackpot, lines.end());
  EXPECT_EQ((*jackpot)[2], "0");
  EXPECT_EQ((*jackpot)[3], "1");
  EXPECT_EQ((*jackpot)[5], "25 000\u00A0€");
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i][1] == "–", st.lines[i].blue < 0) << i;
  EXPECT_STREQ(kOutcomeColumns[0], "Bons numéros");
  EXPECT_STREQ(kOutcomeColumns[5], "Gain");
}

}  // namespace
}  // namespace sorbane
