#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace sorbane {

// What opening the help document needs of the platform.
struct HelpPlatform {
  // Asks the desktop to open a file without waiting for the viewer, and calls
  // done once it knows: true when a viewer was started, false when none could
  // be. done may be called before the opener returns, or later.
  using Done = std::function<void(bool opened)>;

  // The full path of the program's own file, UTF-8.
  std::function<std::string()> program_path;
  // What ends the folder part of a path ("/" here, "\\/:" on Windows).
  std::string separators;
  // Whether a file (not a folder) is at the path.
  std::function<bool(const std::string& path)> is_file;
  // The first `count` bytes of the file, fewer when it is shorter or cannot
  // be read.
  std::function<std::string(const std::string& path, std::size_t count)> read_start;
  std::function<void(const std::string& path, Done done)> open;
  // Tells the user, in a message box.
  std::function<void(const std::string& message)> report;
};

// Opens the help document beside the program (its path with ".chm" for
// extension), or tells the user why it cannot: the path and " introuvable."
// when no file is there; "Impossible d'afficher le fichier " and the path
// when the file is no compiled help document or the desktop cannot open it,
// whether it says so, at once or later, or fails with an exception.
void OpenHelp(const HelpPlatform& platform);

}  // namespace sorbane
