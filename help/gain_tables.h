#pragma once

#include <string>

namespace sorbane::help {

// The gain table of one size (7 to 9 numbers played) as an HTML table: a row
// per number of matches, a column per number of blue matches among them; the
// gains that raise an alert in bold.
std::string GainTableHtml(int size);

// The page "Table des gains": the three tables and how to read them.
std::string GainPageHtml();

}  // namespace sorbane::help
