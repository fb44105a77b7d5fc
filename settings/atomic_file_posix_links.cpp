// Where an update writes: the path followed through its symbolic links.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "atomic_file_posix_steps.h"

namespace sorbane::atomic_file_steps {

namespace {

constexpr int kMaxSymlinkHops = 40;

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

}  // namespace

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

}  // namespace sorbane::atomic_file_steps
