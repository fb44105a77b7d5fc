/*
 * Builds the help page of gains from the engine's gain table. GainPageHtml writes the reading
 * guide, then one GainTableHtml per size from kMinSize to kMaxSize, then the sentence naming the
 * largest gain, and wraps it all in HtmlPage. Each table cell comes from LookUpGain and is
 * formatted by GainHtml, so bold marks the same alert rule the engine uses.
 */
#include "gain_tables.h"

#include "gain_table.h"
#include "gain_text.h"
#include "help_page.h"

namespace sorbane::help {

namespace {

constexpr int kBlueNumbers = 7;

// Singular for 0 and 1 ("0 bleu", "1 bleu"), plural from 2 on.
std::string BlueHeading(int blue) {
  return std::to_string(blue) + (blue > 1 ? " bleus" : " bleu");
}

// The largest gain of all sizes, with where it is found.
std::string LargestGainSentence() {
  const GainCell* best = nullptr;
  int best_size = 0, best_total = 0, best_blue = 0;
  // Totals start at 4 because fewer matches never win. The strict > keeps the first cell found on
  // a tie, in order of size, then total, then blue.
  for (int size = kMinSize; size <= kMaxSize; ++size)
    for (int total = 4; total <= size; ++total)
      for (int blue = 0; blue <= kBlueNumbers; ++blue)
        if (const GainCell* cell = LookUpGain(size, total, blue))
          if (!best || cell->gain > best->gain) {
            best = cell;
            best_size = size, best_total = total, best_blue = blue;
          }
  // The bonus count is the total minus the blue matches: a total of 9 with 7 blue reads "7 bleus
  // et 2 bonus".
  return "<p>Le plus gros gain, " + GainHtml(*best) + ", revient &agrave; " +
         std::to_string(best_size) + " num&eacute;ros jou&eacute;s avec " +
         std::to_string(best_blue) + " bleus et " + std::to_string(best_total - best_blue) +
         " bonus.</p>\n";
}

}  // namespace

std::string GainTableHtml(int size) {
  std::string html =
      "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">\n"
      "<tr><th>Bons num&eacute;ros</th>";
  // One column per possible number of blue matches, 0 to 7, after the row heading column.
  for (int blue = 0; blue <= kBlueNumbers; ++blue)
    html += "<th>" + BlueHeading(blue) + "</th>";
  html += "</tr>\n";
  // One row per winning total from 4 up to the size played: size 7 gives four rows, 4 to 7.
  for (int total = 4; total <= size; ++total) {
    html += "<tr><th>" + std::to_string(total) + "</th>";
    for (int blue = 0; blue <= kBlueNumbers; ++blue) {
      // A pair the table has no cell for gets a centred dash instead of a gain.
      const GainCell* cell = LookUpGain(size, total, blue);
      html += cell ? "<td class=\"gain\" align=\"right\">" + GainHtml(*cell) + "</td>"
                   : std::string("<td align=\"center\">&ndash;</td>");
    }
    html += "</tr>\n";
  }
  return html + "</table>\n";
}

std::string GainPageHtml() {
  std::string body =
      "<p>Un tirage gagne quand la combinaison compte au moins 4 bons num&eacute;ros, "
      "bleus et bonus confondus. Le gain, en euros, d&eacute;pend du nombre de "
      "num&eacute;ros jou&eacute;s, du nombre de bons num&eacute;ros et, parmi eux, du "
      "nombre de bleus.</p>\n"
      "<p>Dans chaque tableau, la ligne donne le nombre de bons num&eacute;ros en tout, "
      "la colonne combien d'entre eux sont bleus&nbsp;; les autres sont des bonus. Un "
      "tiret marque un r&eacute;sultat qu'aucun tirage ne peut donner. Les gains en gras, "
      "de 100&nbsp;&euro; ou plus, d&eacute;clenchent une alerte (voir "
      "<a href=\"arret.html\">Montant d'arr&ecirc;t et alertes</a>).</p>\n";
  for (int size = kMinSize; size <= kMaxSize; ++size)
    body +=
        "<h2>" + std::to_string(size) + " num&eacute;ros jou&eacute;s</h2>\n" + GainTableHtml(size);
  body += LargestGainSentence();
  return HtmlPage("Table des gains", body);
}

}  // namespace sorbane::help
