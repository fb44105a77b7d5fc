#include "help_opening.h"

#include "help_path.h"

namespace sorbane {

namespace {

// Every compiled help document begins with the signature "ITSF". Anything
// else would go to whatever program the desktop maps to its type (a text
// editor for a truncated or emptied file), not to a help viewer.
constexpr char kCompiledHelpSignature[] = "ITSF";
constexpr std::size_t kSignatureLength = sizeof kCompiledHelpSignature - 1;

}  // namespace

void OpenHelp(const HelpPlatform& platform) {
  const std::string path = HelpPathFor(platform.program_path(), platform.separators);
  if (!platform.is_file(path)) {
    platform.report(path + " introuvable.");
    return;
  }
  const std::string failure = "Impossible d'afficher le fichier " + path;
  if (platform.read_start(path, kSignatureLength) != kCompiledHelpSignature) {
    platform.report(failure);
    return;
  }
  try {
    // The answer may come after this call has returned.
    platform.open(path, [report = platform.report, failure](bool opened) {
      if (!opened)
        report(failure);
    });
  } catch (...) {
    platform.report(failure);
  }
}

}  // namespace sorbane
