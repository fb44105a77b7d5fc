#pragma once

#include <string>

namespace sorbane {

// Reads an open file descriptor to its end into out, going on after
// interrupted reads; false on a read error (errno tells why).
bool ReadAllFromFd(int fd, std::string& out);

}  // namespace sorbane
