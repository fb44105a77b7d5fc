// Writes the help pages that come from the engine's own gain table, gains.html
// and chances.html, into the folder given as the only argument.

#include <fstream>
#include <iostream>
#include <string>

#include "gain_tables.h"
#include "odds_tables.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_help_tables FOLDER\n";
    return 2;
  }
  const struct {
    const char* name;
    std::string html;
  } pages[] = {{"gains.html", sorbane::help::GainPageHtml()},
               {"chances.html", sorbane::help::OddsPageHtml()}};
  for (const auto& page : pages) {
    const std::string path = std::string(argv[1]) + "/" + page.name;
    std::ofstream out(path, std::ios::binary);
    out << page.html;
    out.close();
    if (!out) {
      std::cerr << "make_help_tables: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
