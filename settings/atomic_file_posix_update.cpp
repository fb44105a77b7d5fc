// The replacement itself: the old file read under the writers' lock, the new
// contents written to a new file beside it, flushed, and renamed over it.
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

#include "atomic_file.h"
#include "atomic_file_posix_steps.h"
#include "fd_read.h"

namespace sorbane {

using atomic_file_steps::FdGuard;
using atomic_file_steps::FolderLock;
using atomic_file_steps::RemoveLeftNewFiles;
using atomic_file_steps::ResolveTarget;
using atomic_file_steps::SplitPath;
using atomic_file_steps::TakeWritersLock;
using atomic_file_steps::WriterTag;

namespace {

bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0) {
      errno = EIO;
      return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

// Six characters for the name of a new file, different at every call.
std::string RandomSuffix() {
  static std::atomic<std::uint64_t> counter{0};
  struct timespec ts;
  ::clock_gettime(CLOCK_REALTIME, &ts);
  std::uint64_t x = static_cast<std::uint64_t>(ts.tv_nsec) ^
                    (static_cast<std::uint64_t>(ts.tv_sec) << 30) ^
                    (static_cast<std::uint64_t>(::getpid()) << 20) ^
                    (counter.fetch_add(1) * 0x9E3779B97F4A7C15ULL);
  // splitmix64 finaliser
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBULL;
  x ^= x >> 31;
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string s;
  for (int i = 0; i < 6; ++i) {
    s += kChars[x % 62];
    x /= 62;
  }
  return s;
}

}  // namespace

bool UpdateFileAtomically(
    const std::string& path,
    const std::function<std::string(const std::string* current)>& make_contents) {
  if (path.empty()) {
    errno = ENOENT;
    return false;
  }
  std::string target;
  if (!ResolveTarget(path, target)) {
    return false;
  }
  std::string dir, base;
  SplitPath(target, dir, base);
  if (base.empty() || base == "." || base == "..") {
    errno = EISDIR;
    return false;
  }

  FdGuard dir_fd;  // holds the folder's lock until the end
  switch (TakeWritersLock(dir, dir_fd)) {
    case FolderLock::kHeld:
      RemoveLeftNewFiles(dir_fd.get(), base);
      break;
    case FolderLock::kNone:
      break;
    case FolderLock::kBusy:
      return false;
  }

  // The old file: contents, mode and owner.
  bool exists = false;
  struct stat old_st {};
  std::string current;
  {
    // O_NONBLOCK: opening a pipe must not wait for a writer.
    // O_NOFOLLOW: a link put in place of the file since it was resolved
    // refuses.
    FdGuard fd(::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
    if (fd.get() >= 0) {
      exists = true;
      if (::fstat(fd.get(), &old_st) != 0) {
        return false;
      }
      if (!S_ISREG(old_st.st_mode)) {
        errno = S_ISDIR(old_st.st_mode) ? EISDIR : EINVAL;
        return false;
      }
      // A file without write permission refuses, super-user or not.
      if (::access(target.c_str(), W_OK) != 0) {
        return false;
      }
      if ((old_st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        errno = EACCES;
        return false;
      }
      if (!ReadAllFromFd(fd.get(), current)) {
        return false;
      }
    } else if (errno != ENOENT) {
      return false;
    }
  }

  const std::string contents = make_contents(exists ? &current : nullptr);

  // The new file beside the old one.
  // The name tells its writer, so that the next writer can remove it if this
  // one is killed before the rename.
  const std::string prefix = (dir == "/" ? "" : dir) + "/." + base + ".tmp-" + WriterTag() + "-";
  std::string temp;
  FdGuard out;
  for (int attempt = 0; attempt < 100 && out.get() < 0; ++attempt) {
    temp = prefix + RandomSuffix();
    // 0666 less the umask for a new file; an old file's mode is set below.
    out.Reset(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                     exists ? 0600 : 0666));
    if (out.get() < 0 && errno != EEXIST) {
      return false;
    }
  }
  if (out.get() < 0) {
    return false;
  }

  bool ok = true;
  if (exists) {
    // Owner and group first (fchown may clear the set-id bits), then the mode.
    // Setting the owner needs privileges that the process may not have; the
    // file then belongs to the process, as any file it creates.
    struct stat new_st;
    if (::fstat(out.get(), &new_st) == 0 &&
        (new_st.st_uid != old_st.st_uid || new_st.st_gid != old_st.st_gid)) {
      if (::fchown(out.get(), old_st.st_uid, old_st.st_gid) != 0) {
        // At least the group, which the owner may set to one of its groups.
        (void)::fchown(out.get(), static_cast<uid_t>(-1), old_st.st_gid);
      }
    }
    ok = ::fchmod(out.get(), old_st.st_mode & 07777) == 0;
  }
  ok = ok && WriteAll(out.get(), contents);
  ok = ok && ::fsync(out.get()) == 0;
  ok = out.Close() && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return false;
  }
  if (dir_fd.get() >= 0) {
    (void)::fsync(dir_fd.get());  // the rename itself reaches the disk
  }
  return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& contents) {
  return UpdateFileAtomically(path, [&](const std::string*) { return contents; });
}

}  // namespace sorbane
