#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace sorbane {

// Opens the compiled help document beside the program (its own path with
// ".chm" for extension) with the shell's "open" action, owned by the window,
// or tells why it cannot: the path and " introuvable." when no file is there
// (a folder does not count), "Impossible d'afficher le fichier " and the path
// when the file is no compiled help document (no "ITSF" signature) or the
// shell cannot open it.
void ShowHelp(HWND owner, const std::function<void(const std::string& message)>& report);

}  // namespace sorbane
