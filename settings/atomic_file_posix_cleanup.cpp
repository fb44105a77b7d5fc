// The new files that writers killed before their rename left beside the
// target: how they are named, and when one is certainly abandoned.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "atomic_file_posix_steps.h"
#include "writer_machine.h"

namespace sorbane::atomic_file_steps {

namespace {

// A new file whose name tells no machine is left alone for a day.
constexpr long kOldNewFileSeconds = 24 * 60 * 60;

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
// writer this process cannot see (but a file of this machine's name from an
// earlier boot goes); a name that tells no machine, unless the file is this
// user's own and older than any write; a name not of ours.
bool Abandoned(const std::string& tag, const struct stat& st) {
  if (IsNameWithoutMachine(tag)) {
    return st.st_uid == ::geteuid() && ::time(nullptr) - st.st_mtime > kOldNewFileSeconds;
  }
  // "<machine>-<pid>-<start time>-<random>"
  const std::string machine = WriterMachine();
  const std::size_t dash = tag.find('-');
  if (machine.empty() || dash == std::string::npos) {
    return false;
  }
  const std::string writer = tag.substr(0, dash);
  if (writer != machine) {
    // This machine before its latest boot: every process of that boot is gone.
    const WriterMachineParts mine = SplitWriterMachine(machine);
    const WriterMachineParts theirs = SplitWriterMachine(writer);
    return !theirs.host.empty() && theirs.host == mine.host && theirs.boot != mine.boot;
  }
  const std::string rest = tag.substr(dash + 1);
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

}  // namespace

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

}  // namespace sorbane::atomic_file_steps
