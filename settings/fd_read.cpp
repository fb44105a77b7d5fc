/*
 * Reads a whole file into a string: ReadRegularFile opens the path, checks with fstat that it is a
 * regular file, and hands the descriptor to ReadAllFromFd, which reads until end of file.
 */
#include "fd_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "atomic_file.h"

namespace sorbane {

bool ReadAllFromFd(int fd, std::string& out) {
  out.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      out.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      return true;
    } else if (errno != EINTR) {
      return false;
    }
  }
}

bool ReadRegularFile(const std::string& path, std::string& out) {
  // O_NONBLOCK: opening a pipe must not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    return false;
  }
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    // st_size only sizes the buffer. Reading goes on to the real end, so a file that changes
    // length meanwhile is read as it is then.
    out.reserve(static_cast<std::size_t>(st.st_size));
    ok = ReadAllFromFd(fd, out);
  }
  ::close(fd);
  return ok;
}

}  // namespace sorbane
