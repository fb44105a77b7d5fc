#include "help_launcher.h"

#include <filesystem>
#include <system_error>

#include "help_path.h"

namespace sorbane {

void HelpLauncher::ShowHelp() const {
  const std::string path = HelpPathFor(program_path_());
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {  // a folder of that name does not count
    report_(path + " introuvable.");
    return;
  }
  bool opened = false;
  try {
    opened = open_(path);
  } catch (...) {
    opened = false;
  }
  if (!opened)
    report_("Impossible d'afficher le fichier " + path);
}

}  // namespace sorbane
