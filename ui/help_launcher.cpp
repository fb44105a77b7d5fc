#include "help_launcher.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "help_path.h"

namespace sorbane {

namespace {

// Every compiled help document begins with the signature "ITSF". Anything
// else would go to whatever program the desktop maps to its type (a text
// editor for a truncated or emptied file), not to a help viewer.
bool IsCompiledHelp(const std::string& path) {
  char signature[4] = {};
  std::ifstream file(path, std::ios::binary);
  return file.read(signature, sizeof signature) && std::string(signature, 4) == "ITSF";
}

}  // namespace

void HelpLauncher::ShowHelp() const {
  const std::string path = HelpPathFor(program_path_());
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {  // a folder of that name does not count
    report_(path + " introuvable.");
    return;
  }
  const std::string failure = "Impossible d'afficher le fichier " + path;
  if (!IsCompiledHelp(path)) {
    report_(failure);
    return;
  }
  try {
    open_(path, [report = report_, failure](bool opened) {
      if (!opened)
        report(failure);
    });
  } catch (...) {
    report_(failure);
  }
}

}  // namespace sorbane
