// The writers' lock: flock on the target's folder, with a bounded wait.
#include <fcntl.h>
#include <sys/file.h>
#include <time.h>

#include <algorithm>
#include <cerrno>

#include "atomic_file.h"
#include "atomic_file_posix_steps.h"

namespace sorbane::atomic_file_steps {

FolderLock TakeWritersLock(const std::string& dir, FdGuard& dir_fd) {
  dir_fd.Reset(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir_fd.get() < 0) {
    return FolderLock::kNone;
  }
  struct timespec now;
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  // Deadline in milliseconds on the monotonic clock, so a change of the wall clock neither
  // shortens nor stretches the wait; e.g. 5 s and 250000000 ns give 5250 plus kFolderLockWaitMs.
  const long long deadline_ms = now.tv_sec * 1000LL + now.tv_nsec / 1000000 + kFolderLockWaitMs;
  long pause_ms = 1;
  for (;;) {
    if (::flock(dir_fd.get(), LOCK_EX | LOCK_NB) == 0) {
      return FolderLock::kHeld;
    }
    // EINTR tries again; any other error, such as a file system that refuses flock, means going on
    // without the lock.
    if (errno != EWOULDBLOCK && errno != EINTR) {
      return FolderLock::kNone;
    }
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const long long left_ms = deadline_ms - (now.tv_sec * 1000LL + now.tv_nsec / 1000000);
    if (left_ms <= 0) {
      errno = EWOULDBLOCK;
      return FolderLock::kBusy;
    }
    const long sleep_ms = static_cast<long>(std::min<long long>(pause_ms, left_ms));
    const struct timespec pause = {sleep_ms / 1000, (sleep_ms % 1000) * 1000000};
    ::nanosleep(&pause, nullptr);  // a signal only makes the next try sooner
    // Pauses grow 1, 2, 4, 8, 16, 32 ms, then stay at 50, each cut to the time left.
    pause_ms = std::min(pause_ms * 2, 50L);
  }
}

}  // namespace sorbane::atomic_file_steps
