#pragma once

// The steps of replacing a file atomically on POSIX, one file each:
// atomic_file_posix_links.cpp follows the path's links to the file to replace,
// atomic_file_posix_lock.cpp takes the writers' lock of its folder,
// atomic_file_posix_cleanup.cpp removes the new files that killed writers left
// there, and atomic_file_posix_update.cpp replaces the file (atomic_file.h).

#include <unistd.h>

#include <cerrno>
#include <string>

namespace sorbane::atomic_file_steps {

// Closes a descriptor at the end of a scope, keeping errno as it was.
class FdGuard {
 public:
  explicit FdGuard(int fd = -1) : fd_(fd) {}
  FdGuard(const FdGuard&) = delete;
  FdGuard& operator=(const FdGuard&) = delete;
  ~FdGuard() { Reset(); }
  int get() const { return fd_; }
  void Reset(int fd = -1) {
    if (fd_ >= 0) {
      const int saved = errno;
      ::close(fd_);
      errno = saved;
    }
    fd_ = fd;
  }
  // Closes now and reports the result of close().
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Splits a path into its folder ("." when there is none) and its last name.
void SplitPath(const std::string& path, std::string& dir, std::string& base);

// Follows the path through symbolic links to the file that they name in the
// end, which need not exist. Refuses (EACCES) a link that the kernel's
// protected_symlinks rule would not follow, and a chain of more than 40 links
// (ELOOP).
bool ResolveTarget(const std::string& path, std::string& target);

enum class FolderLock { kHeld, kNone, kBusy };

// Takes flock(LOCK_EX) on the folder, waiting at most kFolderLockWaitMs for
// another writer to let it go: kBusy then. kNone when the folder cannot be
// opened or the file system refuses the lock (flock on some NFS mounts); the
// write then goes on without it. dir_fd holds the lock until it closes.
FolderLock TakeWritersLock(const std::string& dir, FdGuard& dir_fd);

// "<machine>-<pid>-<start time>" of this process, for the names of its new
// files, which tell RemoveLeftNewFiles whether their writer still runs;
// worked out again in a child made by fork(), which is another writer.
std::string WriterTag();

// Removes the new files for `base` that writers killed in the middle of a
// replacement left in the folder. Only with the folder's lock held: the
// writers that go through UpdateFileAtomically take it before they create a
// new file.
void RemoveLeftNewFiles(int dir_fd, const std::string& base);

}  // namespace sorbane::atomic_file_steps
