#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "gain_tables.h"
#include "odds.h"
#include "odds_tables.h"

namespace sorbane::help {
namespace {

// The texts of the cells of one class, in page order.
std::vector<std::string> CellTexts(const std::string& html, const std::string& cell_class) {
  const std::regex cell("<td class=\"" + cell_class + "\"[^>]*>([^<]*)</td>");
  std::vector<std::string> texts;
  for (std::sregex_iterator it(html.begin(), html.end(), cell), end; it != end; ++it)
    texts.push_back((*it)[1]);
  return texts;
}

int Occurrences(const std::string& html, const std::string& text) {
  int count = 0;
  for (auto at = html.find(text); at != std::string::npos; at = html.find(text, at + 1))
    ++count;
  return count;
}

// A number as the pages print it: "1&nbsp;184&nbsp;040", "0,0000845&nbsp;%".
std::string PlainNumber(std::string text) {
  text = std::regex_replace(text, std::regex("&nbsp;|%"), "");
  for (char& c : text)
    if (c == ',')
      c = '.';
  return text;
}

// The cells of one row of a gain table as read on screen: "2 € | 2 € | ... | –".
std::string GainRow(const std::string& html, int total) {
  std::smatch row;
  const std::regex row_pattern("<tr><th>" + std::to_string(total) + "</th>(.*)</tr>");
  if (!std::regex_search(html, row, row_pattern))
    return "no row";
  std::string text = std::regex_replace(row[1].str(), std::regex("</td><td[^>]*>"), " | ");
  text = std::regex_replace(text, std::regex("<[^>]*>"), "");
  text = std::regex_replace(text, std::regex("&nbsp;"), " ");
  text = std::regex_replace(text, std::regex("&euro;"), "€");
  return std::regex_replace(text, std::regex("&ndash;"), "–");
}

TEST(OddsTables, TheOddsOfEachSizeSumToOne) {
  for (int size = 7; size <= 9; ++size) {
    SCOPED_TRACE(size);
    const std::string html = OddsTableHtml(size);
    std::int64_t draws = 0;
    for (const std::string& cell : CellTexts(html, "tirages"))
      draws += std::stoll(PlainNumber(cell));
    EXPECT_EQ(draws, kDrawOutcomes);
    // Each probability is shown to three significant digits, so off by at
    // most half a percent of itself.
    double percent = 0;
    for (const std::string& cell : CellTexts(html, "probabilite"))
      percent += std::stod(PlainNumber(cell));
    EXPECT_NEAR(percent, 100.0, 0.5);
  }
}

TEST(GainTables, ShowEveryCellInItsPlaceAndTheAlertsInBold) {
  const struct {
    int size;
    int cells, alerts;
    int total;
    const char* row;
  } cases[] = {
      {7, 23, 7, 4, "2 € | 2 € | 2 € | 2 € | 5 € | – | – | –"},
      {8, 28, 14, 6, "– | 48 € | 48 € | 48 € | 68 € | 190 € | 1 240 € | –"},
      {9, 32, 23, 9, "– | – | – | – | 3 650 € | 3 940 € | 5 895 € | 36 340 €"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const std::string html = GainTableHtml(c.size);
    EXPECT_EQ(Occurrences(html, "<td class=\"gain\""), c.cells);
    EXPECT_EQ(Occurrences(html, "<b>"), c.alerts);
    EXPECT_EQ(GainRow(html, c.total), c.row);
  }
}

}  // namespace
}  // namespace sorbane::help
