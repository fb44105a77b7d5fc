#pragma once

#include <functional>
#include <string>

namespace sorbane {

// The desktop's "open" action on a file, without blocking the event loop:
// asks xdg-mime for the viewer registered for the file's type and, once it
// answers, starts xdg-open on the file without waiting for the viewer. Then
// done(true); done(false) when no viewer is registered for the type or a
// program could not be started. done runs from the event loop, or at once
// when xdg-mime cannot be started. The query belongs to the application
// object: done may come after the window that asked has gone.
void ShellOpen(const std::string& path, std::function<void(bool opened)> done);

}  // namespace sorbane
