/*
 * Swaps the path's extension for ".chm", or appends it.
 */
#include "help_path.h"

namespace sorbane {

std::string HelpPathFor(const std::string& program_path, std::string_view separators) {
  const std::size_t slash = program_path.find_last_of(separators);
  const std::size_t dot = program_path.rfind('.');
  // A dot before the last separator belongs to a folder: "a.b/prog" gives "a.b/prog.chm".
  const bool has_extension =
      dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (has_extension ? program_path.substr(0, dot) : program_path) + ".chm";
}

}  // namespace sorbane
