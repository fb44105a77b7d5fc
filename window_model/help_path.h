#pragma once

#include <string>
#include <string_view>

namespace sorbane {

// The help document of a program: its path with the extension replaced by
// ".chm". The extension starts at the last "." of the file name, which begins
// after the last of the separators (a "." in a folder name does not count); a
// name without one gets ".chm" appended. On Windows the separators are "\",
// "/" and ":" (after a drive letter).
std::string HelpPathFor(const std::string& program_path, std::string_view separators = "/");

}  // namespace sorbane
