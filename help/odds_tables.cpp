/*
 * Builds the help page of odds and mean gains from the exact counts in odds.cpp and the gain
 * table. OddsPageHtml writes an introduction with the number of possible draws and a summary table
 * of every size. It then adds one detailed table per size from OddsTableHtml, each listing the
 * pairs from PossibleMatches. All probabilities divide an outcome count by kDrawOutcomes. Gains
 * are formatted by the same GainHtml as the gain page, so both pages agree on amounts and bold
 * alerts.
 */
#include "odds_tables.h"

#include <algorithm>

#include "gain_table.h"
#include "gain_text.h"
#include "help_page.h"
#include "number_format.h"
#include "odds.h"

namespace sorbane::help {

namespace {

constexpr int kBlueNumbers = 7;
constexpr int kBonusNumbers = 5;

// The share of all draws that win, as a percentage.
std::string WinText(int size) {
  return PercentText(WinningOutcomes(size), kDrawOutcomes);
}

// The expected gain of one draw: the sum of gains over all outcomes divided by their number,
// rounded to the cent.
std::string MeanGainText(int size) {
  return EurosText(GainOverAllOutcomes(size), kDrawOutcomes);
}

std::string SummaryTableHtml() {
  std::string html =
      "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">\n"
      "<tr><th>Num&eacute;ros jou&eacute;s</th><th>Probabilit&eacute; de gagner</th>"
      "<th>Soit</th><th>Gain moyen par tirage</th></tr>\n";
  // One row per size: win probability, the same odds as "1 sur N", and the mean gain.
  for (int size = kMinSize; size <= kMaxSize; ++size)
    html += "<tr><td align=\"center\">" + std::to_string(size) + "</td><td align=\"right\">" +
            WinText(size) + "</td><td>" + OneInText(WinningOutcomes(size), kDrawOutcomes) +
            "</td><td align=\"right\">" + MeanGainText(size) + "</td></tr>\n";
  return html + "</table>\n";
}

}  // namespace

// Lists pairs from the most matches down and, within a total, from the most blue down. Blue starts
// at min(total, 7), and the loop stops once the bonus would exceed 5. For size 7 and total 7 it
// runs from 7 blue and 0 bonus down to 2 blue and 5 bonus. Pairs no draw can give count 0 and are
// dropped.
std::vector<MatchOdds> PossibleMatches(int size) {
  std::vector<MatchOdds> matches;
  for (int total = size; total >= 0; --total)
    for (int blue = std::min(total, kBlueNumbers); blue >= 0 && total - blue <= kBonusNumbers;
         --blue)
      if (const std::int64_t outcomes = MatchOutcomes(size, blue, total - blue); outcomes > 0)
        matches.push_back({blue, total - blue, outcomes});
  return matches;
}

std::string OddsTableHtml(int size) {
  std::string html =
      "<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">\n"
      "<tr><th>Bons num&eacute;ros</th><th>Bleus</th><th>Bonus</th><th>Gain</th><th>Tirages</th>"
      "<th>Probabilit&eacute;</th><th>Soit</th></tr>\n";
  for (const MatchOdds& m : PossibleMatches(size)) {
    // Rows are only possible results, so a missing cell here means a result with no gain; its gain
    // column shows a dash.
    const GainCell* cell = LookUpGain(size, m.blue + m.bonus, m.blue);
    html += "<tr><td align=\"center\">" + std::to_string(m.blue + m.bonus) +
            "</td><td align=\"center\">" + std::to_string(m.blue) + "</td><td align=\"center\">" +
            std::to_string(m.bonus) + "</td>" +
            (cell ? "<td align=\"right\">" + GainHtml(*cell) + "</td>"
                  : std::string("<td align=\"center\">&ndash;</td>")) +
            "<td class=\"tirages\" align=\"right\">" + GroupedInteger(m.outcomes) +
            "</td><td class=\"probabilite\" align=\"right\">" +
            PercentText(m.outcomes, kDrawOutcomes) + "</td><td>" +
            OneInText(m.outcomes, kDrawOutcomes) + "</td></tr>\n";
  }
  html += "</table>\n";
  // Under each table, the size's win probability and mean gain are repeated from the summary.
  html += "<p>Probabilit&eacute; de gagner&nbsp;: <b>" + WinText(size) + "</b>, soit " +
          OneInText(WinningOutcomes(size), kDrawOutcomes) +
          ".<br>\nGain moyen par tirage&nbsp;: <b>" + MeanGainText(size) + "</b>.</p>\n";
  return html;
}

// The introduction states the total number of draws, grouped. The summary table comes before the
// per-size tables so it can be read first.
std::string OddsPageHtml() {
  std::string body =
      "<p>Un tirage choisit 7 num&eacute;ros bleus parmi les 28, puis 5 num&eacute;ros "
      "bonus parmi les 21 qui restent&nbsp;: il y a " +
      GroupedInteger(kDrawOutcomes) +
      " tirages possibles, tous &eacute;galement probables. Les probabilit&eacute;s "
      "ci-dessous en sont d&eacute;duites exactement, puis arrondies &agrave; trois "
      "chiffres.</p>\n"
      "<p>Pour chaque nombre de num&eacute;ros jou&eacute;s, un tableau donne chaque "
      "r&eacute;sultat possible (bons num&eacute;ros bleus et bonus), son gain, le nombre "
      "de tirages qui le donnent et sa probabilit&eacute;. Le gain moyen par tirage est la "
      "somme des gains de tous les tirages possibles divis&eacute;e par leur nombre&nbsp;: "
      "c'est ce que rapporte un tirage en moyenne, sur un tr&egrave;s grand nombre de "
      "tirages.</p>\n"
      "<h2>En r&eacute;sum&eacute;</h2>\n" +
      SummaryTableHtml();
  for (int size = kMinSize; size <= kMaxSize; ++size)
    body +=
        "<h2>" + std::to_string(size) + " num&eacute;ros jou&eacute;s</h2>\n" + OddsTableHtml(size);
  return HtmlPage("Probabilit&eacute;s et gain moyen", body);
}

}  // namespace sorbane::help
