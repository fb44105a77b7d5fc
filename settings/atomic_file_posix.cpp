#include "atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "fd_read.h"
#include "writer_machine.h"

namespace sorbane {

namespace {

constexpr int kMaxSymlinkHops = 40;
// A new file whose name tells no machine is left alone for a day.
constexpr long kOldNewFileSeconds = 24 * 60 * 60;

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
void SplitPath(const std::string& path, std::string& dir, std::string& base) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    dir = ".";
    base = path;
  } else {
    dir = slash == 0 ? "/" : path.substr(0, slash);
    base = path.substr(slash + 1);
  }
}

// The kernel's rule for links in shared folders (protected_symlinks): in a
// folder that is both sticky and world-writable, such as /tmp, a link is
// followed only when it belongs to the process or to the folder's owner.
// Resolving links by hand must not bypass it, or another user's link would
// lead the write to any file that the process may write.
bool MayFollowLink(const std::string& link_path, const struct stat& link_st) {
  if (link_st.st_uid == ::geteuid()) {
    return true;
  }
  std::string dir, base;
  SplitPath(link_path, dir, base);
  struct stat dir_st;
  if (::stat(dir.c_str(), &dir_st) != 0) {
    return false;
  }
  const bool shared = (dir_st.st_mode & S_ISVTX) != 0 && (dir_st.st_mode & S_IWOTH) != 0;
  return !shared || link_st.st_uid == dir_st.st_uid;
}

// Follows the path through symbolic links to the file that they name in the
// end, which need not exist.
bool ResolveTarget(const std::string& path, std::string& target) {
  target = path;
  for (int hop = 0;; ++hop) {
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0) {
      return errno == ENOENT;  // a missing file is created
    }
    if (!S_ISLNK(st.st_mode)) {
      return true;
    }
    if (hop == kMaxSymlinkHops) {
      errno = ELOOP;
      return false;
    }
    if (!MayFollowLink(target, st)) {
      errno = EACCES;
      return false;
    }
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 256), '\0');
    for (;;) {
      const ssize_t n = ::readlink(target.c_str(), &link[0], link.size());
      if (n < 0) {
        return false;
      }
      if (static_cast<std::size_t>(n) < link.size()) {
        link.resize(static_cast<std::size_t>(n));
        break;
      }
      link.resize(link.size() * 2);  // the link changed size meanwhile
    }
    if (link.empty()) {
      errno = ENOENT;
      return false;
    }
    if (link[0] != '/') {
      std::string dir, base;
      SplitPath(target, dir, base);
      link = (dir == "/" ? "" : dir) + "/" + link;
    }
    target = link;
  }
}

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

// Whether a process runs, and when it started: clock ticks after boot, field
// 22 of /proc/<pid>/stat, or 0 where /proc does not tell. A zombie, which
// writes no more, does not run.
bool ProcessRuns(pid_t pid, unsigned long long& start_time) {
  start_time = 0;
  if (pid <= 0) {
    return false;
  }
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  if (in && std::getline(in, stat)) {
    // The name, field 2, stands between parentheses and may hold anything.
    const std::size_t paren = stat.rfind(')');
    if (paren == std::string::npos) {
      return false;
    }
    std::istringstream fields(stat.substr(paren + 1));
    std::string state;
    std::string field;
    fields >> state;
    for (int n = 4; n <= 22 && fields >> field; ++n) {
    }
    if (!fields || state == "Z" || state == "X") {
      return false;
    }
    start_time = std::strtoull(field.c_str(), nullptr, 10);
    return true;
  }
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

bool AllOf(const std::string& s, bool (*accept)(char)) {
  for (const char c : s) {
    if (!accept(c)) {
      return false;
    }
  }
  return !s.empty();
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsNameChar(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Names that tell no machine: earlier builds named a new file by six random
// characters, or by "<pid>-<start time>-" and six, and their writer may have
// run on another machine that shares the folder.
bool IsNameWithoutMachine(const std::string& tag) {
  if (tag.size() == 6 && AllOf(tag, IsNameChar)) {
    return true;
  }
  const std::size_t first = tag.find('-');
  const std::size_t second = first == std::string::npos ? first : tag.find('-', first + 1);
  return second != std::string::npos && AllOf(tag.substr(0, first), IsDigit) &&
         AllOf(tag.substr(first + 1, second - first - 1), IsDigit) &&
         tag.size() - second - 1 == 6 && AllOf(tag.substr(second + 1), IsNameChar);
}

// Whether a new file, by the part of its name after ".tmp-" and by its
// status, was certainly left by a writer that is gone. Anything this cannot
// be sure of stays: a file of another machine (or PID namespace), whose
// writer this process cannot see; a name that tells no machine, unless the
// file is this user's own and older than any write; a name not of ours.
bool Abandoned(const std::string& tag, const struct stat& st) {
  if (IsNameWithoutMachine(tag)) {
    return st.st_uid == ::geteuid() && ::time(nullptr) - st.st_mtime > kOldNewFileSeconds;
  }
  // "<machine>-<pid>-<start time>-<random>"
  const std::string machine = WriterMachine();
  if (machine.empty() || tag.compare(0, machine.size() + 1, machine + "-") != 0) {
    return false;
  }
  const std::string rest = tag.substr(machine.size() + 1);
  const std::size_t first = rest.find('-');
  const std::size_t second = first == std::string::npos ? first : rest.find('-', first + 1);
  if (second == std::string::npos) {
    return false;
  }
  const std::string pid = rest.substr(0, first);
  const std::string start = rest.substr(first + 1, second - first - 1);
  if (!AllOf(pid, IsDigit) || !AllOf(start, IsDigit) ||
      !AllOf(rest.substr(second + 1), IsNameChar) || pid.size() > 9 || start.size() > 19) {
    return false;
  }
  unsigned long long running_since = 0;
  if (!ProcessRuns(static_cast<pid_t>(std::stol(pid)), running_since)) {
    return true;
  }
  // The same number may since have gone to another process.
  const unsigned long long started = std::stoull(start);
  return started != 0 && running_since != 0 && started != running_since;
}

// Removes the new files for `base` that writers killed in the middle of a
// replacement left in the folder. Only with the folder's lock held: the
// writers that go through this file take it before they create a new file.
void RemoveLeftNewFiles(int dir_fd, const std::string& base) {
  const int fd = ::dup(dir_fd);
  DIR* const dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
  if (dir == nullptr) {
    if (fd >= 0) {
      ::close(fd);
    }
    return;
  }
  const int saved = errno;
  const std::string prefix = "." + base + ".tmp-";
  while (const struct dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    struct stat st;
    if (name.compare(0, prefix.size(), prefix) != 0 ||
        ::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        !Abandoned(name.substr(prefix.size()), st)) {
      continue;
    }
    (void)::unlinkat(dir_fd, name.c_str(), 0);
  }
  ::closedir(dir);
  errno = saved;
}

// "<machine>-<pid>-<start time>" of this process, for the names of its new
// files; worked out again in a child made by fork(), which is another writer.
std::string WriterTag() {
  static pid_t tagged = 0;
  static std::string tag;
  const pid_t pid = ::getpid();
  if (pid != tagged) {
    unsigned long long start_time = 0;
    ProcessRuns(pid, start_time);
    const std::string machine = WriterMachine();
    tag = (machine.empty() ? "unknown" : machine) + "-" + std::to_string(pid) + "-" +
          std::to_string(start_time);
    tagged = pid;
  }
  return tag;
}

enum class FolderLock { kHeld, kNone, kBusy };

// Takes flock(LOCK_EX) on the folder, waiting at most kFolderLockWaitMs for
// another writer to let it go: kBusy then. kNone when the folder cannot be
// opened or the file system refuses the lock (flock on some NFS mounts); the
// write then goes on without it.
FolderLock LockFolder(const std::string& dir, FdGuard& dir_fd) {
  dir_fd.Reset(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir_fd.get() < 0) {
    return FolderLock::kNone;
  }
  struct timespec now;
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const long long deadline_ms = now.tv_sec * 1000LL + now.tv_nsec / 1000000 + kFolderLockWaitMs;
  long pause_ms = 1;
  for (;;) {
    if (::flock(dir_fd.get(), LOCK_EX | LOCK_NB) == 0) {
      return FolderLock::kHeld;
    }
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
    pause_ms = std::min(pause_ms * 2, 50L);
  }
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
  switch (LockFolder(dir, dir_fd)) {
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
