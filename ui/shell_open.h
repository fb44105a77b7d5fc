#pragma once

#include <string>

namespace sorbane {

// The desktop's "open" action on a file: starts the viewer registered for the
// file's type and returns at once, without waiting for it. False when no
// viewer is registered for the type or the opener could not be started.
bool ShellOpen(const std::string& path);

}  // namespace sorbane
