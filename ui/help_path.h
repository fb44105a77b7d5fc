#pragma once

#include <string>

namespace sorbane {

// The help document of a program: its path with the extension replaced by
// ".chm". The extension starts at the last "." of the file name (a "." in a
// folder name does not count); a name without one gets ".chm" appended.
std::string HelpPathFor(const std::string& program_path);

}  // namespace sorbane
