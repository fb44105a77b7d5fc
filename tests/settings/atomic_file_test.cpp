#include "atomic_file.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "private_profile.h"
#include "test_files.h"
#include "writer_machine.h"

namespace sorbane {
namespace {

using testing::Exists;
using testing::ModeOf;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

bool IsSymlink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

ino_t InodeOf(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(AtomicFile, CreatesAMissingFileWithTheUmask) {
  TempDir dir;
  const std::string file = dir.File("new.ini");
  const mode_t old_mask = ::umask(027);
  const bool ok = WriteFileAtomically(file, "abc");
  ::umask(old_mask);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ReadBytes(file), "abc");
  EXPECT_EQ(ModeOf(file), 0640u);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"new.ini"});
}

TEST(AtomicFile, ReplacesTheFileByRename) {
  TempDir dir;
  const std::string file = dir.File("f.ini");
  WriteBytes(file, "old contents");
  const ino_t before = InodeOf(file);
  // A reader that holds the old file keeps seeing it whole.
  const int reader = ::open(file.c_str(), O_RDONLY);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(WriteFileAtomically(file, "new"));
  EXPECT_EQ(ReadBytes(file), "new");
  EXPECT_NE(InodeOf(file), before);
  char buffer[64] = {};
  EXPECT_EQ(::pread(reader, buffer, sizeof buffer, 0), 12);
  EXPECT_EQ(std::string(buffer), "old contents");
  ::close(reader);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"f.ini"});
}

TEST(AtomicFile, UpdateSeesTheCurrentContents) {
  TempDir dir;
  const std::string file = dir.File("f.ini");
  bool called = false;
  ASSERT_TRUE(UpdateFileAtomically(file, [&](const std::string* current) {
    called = true;
    EXPECT_EQ(current, nullptr);
    return std::string("1");
  }));
  EXPECT_TRUE(called);
  ASSERT_TRUE(UpdateFileAtomically(file, [&](const std::string* current) {
    EXPECT_NE(current, nullptr);
    return current == nullptr ? std::string() : *current + "2";
  }));
  EXPECT_EQ(ReadBytes(file), "12");
}

TEST(AtomicFile, KeepsThePermissions) {
  const mode_t modes[] = {0600, 0640, 0644, 0660, 0666, 0700, 0755, 0200, 0620};
  for (const mode_t mode : modes) {
    SCOPED_TRACE(mode);
    TempDir dir;
    const std::string file = dir.File("f.ini");
    WriteBytes(file, "[S]\r\nk=1\r\n");
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    if (geteuid() != 0 && (mode & 0400) == 0) {
      continue;  // a file that its owner may not read cannot be updated
    }
    ASSERT_TRUE(WriteProfileString("S", "k", "2", file));
    EXPECT_EQ(ModeOf(file), mode);
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(ReadBytes(file), "[S]\r\nk=2\r\n");
  }
}

TEST(AtomicFile, KeepsOwnerAndGroupWhenAllowed) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs the right to give a file away";
  }
  TempDir dir;
  const std::string file = dir.File("f.ini");
  WriteBytes(file, "x");
  ASSERT_EQ(::chown(file.c_str(), 12345, 23456), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
  ASSERT_TRUE(WriteFileAtomically(file, "y"));
  struct stat st;
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 12345u);
  EXPECT_EQ(st.st_gid, 23456u);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
}

TEST(AtomicFile, AFileWithoutWritePermissionRefuses) {
  // Whether or not the process is the super-user, whom access() lets write.
  const mode_t modes[] = {0444, 0400, 0555, 0000};
  for (const mode_t mode : modes) {
    SCOPED_TRACE(mode);
    TempDir dir;
    const std::string file = dir.File("f.ini");
    WriteBytes(file, "[S]\r\nk=1\r\n");
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    errno = 0;
    EXPECT_FALSE(WriteFileAtomically(file, "new"));
    EXPECT_NE(errno, 0);
    EXPECT_FALSE(WriteProfileString("S", "k", "2", file));
    EXPECT_EQ(ModeOf(file), mode);
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(ReadBytes(file), "[S]\r\nk=1\r\n");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"f.ini"});
  }
}

TEST(AtomicFile, WritesThroughASymbolicLink) {
  TempDir dir;
  ASSERT_EQ(::mkdir(dir.File("real").c_str(), 0755), 0);
  const std::string target = dir.File("real/settings.ini");
  WriteBytes(target, "[S]\r\nk=1\r\n");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  // A relative link to a relative link.
  ASSERT_EQ(::symlink("real/settings.ini", dir.File("link1").c_str()), 0);
  ASSERT_EQ(::symlink("link1", dir.File("link2").c_str()), 0);

  ASSERT_TRUE(WriteProfileString("S", "k", "2", dir.File("link2")));
  EXPECT_TRUE(IsSymlink(dir.File("link1")));
  EXPECT_TRUE(IsSymlink(dir.File("link2")));
  EXPECT_EQ(ReadBytes(target), "[S]\r\nk=2\r\n");
  EXPECT_EQ(ModeOf(target), 0640u);
  // The new file was made beside the target, and nothing is left over.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"link1", "link2", "real"}));

  // An absolute link.
  ASSERT_EQ(::symlink(target.c_str(), dir.File("abs").c_str()), 0);
  ASSERT_TRUE(WriteProfileString("S", "k", "3", dir.File("abs")));
  EXPECT_TRUE(IsSymlink(dir.File("abs")));
  EXPECT_EQ(ReadProfileString("S", "k", "", target), "3");
}

TEST(AtomicFile, ALinkToAReadOnlyFileRefuses) {
  TempDir dir;
  const std::string target = dir.File("target.ini");
  WriteBytes(target, "[S]\r\nk=1\r\n");
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  ASSERT_EQ(::symlink("target.ini", dir.File("link").c_str()), 0);
  EXPECT_FALSE(WriteProfileString("S", "k", "2", dir.File("link")));
  EXPECT_TRUE(IsSymlink(dir.File("link")));
  EXPECT_EQ(ReadBytes(target), "[S]\r\nk=1\r\n");
}

TEST(AtomicFile, ADanglingLinkCreatesItsTarget) {
  TempDir dir;
  ASSERT_EQ(::symlink("target.ini", dir.File("link").c_str()), 0);
  ASSERT_TRUE(WriteProfileString("S", "k", "v", dir.File("link")));
  EXPECT_TRUE(IsSymlink(dir.File("link")));
  EXPECT_EQ(ReadBytes(dir.File("target.ini")), "[S]\r\nk=v\r\n");
}

TEST(AtomicFile, ALinkLoopRefuses) {
  TempDir dir;
  ASSERT_EQ(::symlink("b", dir.File("a").c_str()), 0);
  ASSERT_EQ(::symlink("a", dir.File("b").c_str()), 0);
  errno = 0;
  EXPECT_FALSE(WriteFileAtomically(dir.File("a"), "x"));
  EXPECT_EQ(errno, ELOOP);
}

TEST(AtomicFile, OnlyRegularFilesAreReplaced) {
  TempDir dir;
  ASSERT_EQ(::mkdir(dir.File("folder").c_str(), 0755), 0);
  EXPECT_FALSE(WriteFileAtomically(dir.File("folder"), "x"));
  EXPECT_FALSE(WriteFileAtomically(dir.File("folder/"), "x"));
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0666), 0);
  EXPECT_FALSE(WriteFileAtomically(dir.File("pipe"), "x"));  // and does not wait
  EXPECT_FALSE(WriteFileAtomically("", "x"));
  EXPECT_FALSE(WriteFileAtomically(dir.File("missing/f.ini"), "x"));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"folder", "pipe"}));
}

// The super-user may write in any folder, so the writes are made by a child
// process that has given up its rights (to the usual "nobody", 65534).
TEST(AtomicFile, AFolderThatMayNotBeWrittenRefuses) {
  TempDir dir;
  const std::string file = dir.File("f.ini");
  WriteBytes(file, "old");
  ASSERT_EQ(::chmod(file.c_str(), 0666), 0);  // the file itself may be written
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(2);
    const bool refused =
        !WriteFileAtomically(file, "new") && !WriteFileAtomically(dir.File("other.ini"), "new");
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a write went through; 2: could not give up rights";
  ::chmod(dir.Path().c_str(), 0755);
  EXPECT_EQ(ReadBytes(file), "old");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"f.ini"});
}

// A write that runs out of room in the middle (here the file size limit, as a
// full disk would) leaves the old file whole and nothing beside it.
TEST(AtomicFile, AWriteCutShortLeavesTheOldFile) {
  TempDir dir;
  const std::string file = dir.File("f.ini");
  const std::string old_contents = "[S]\r\nk=1\r\n" + std::string(1000, 'o') + "\r\n";
  WriteBytes(file, old_contents);

  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  if (saved.rlim_cur != RLIM_INFINITY && saved.rlim_cur < 100000) {
    GTEST_SKIP() << "file size already limited";
  }
  void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limited = saved;
  limited.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  errno = 0;
  const bool ok = WriteProfileString("S", "big", std::string(100000, 'n'), file);
  const int error = errno;
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(ok);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(ReadBytes(file), old_contents);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"f.ini"});
}

// Copies of the program writing the same file each keep the keys they wrote:
// no write is lost between another's read and rename.
TEST(AtomicFile, ConcurrentWritersLoseNoKey) {
  TempDir dir;
  const std::string file = dir.File("SorbaneV310.ini");
  constexpr int kWriters = 4;
  constexpr int kKeys = 30;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      for (int k = 0; k < kKeys; ++k) {
        const std::string key = "w" + std::to_string(w) + "_" + std::to_string(k);
        ok = WriteProfileString("TForm1", key, std::to_string(k), file) && ok;
        ok = WriteProfileString("TForm1", "Shared", key, file) && ok;
      }
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  for (int w = 0; w < kWriters; ++w) {
    for (int k = 0; k < kKeys; ++k) {
      const std::string key = "w" + std::to_string(w) + "_" + std::to_string(k);
      EXPECT_EQ(ReadProfileString("TForm1", key, "missing", file), std::to_string(k)) << key;
    }
  }
  const std::string shared = ReadProfileString("TForm1", "Shared", "", file);
  EXPECT_EQ(shared.substr(shared.find('_')), "_" + std::to_string(kKeys - 1));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"SorbaneV310.ini"});
}

}  // namespace
}  // namespace sorbane

namespace sorbane {
namespace {

// Runs `work` in a child process that has given up root's rights (to the
// usual "nobody", 65534) and returns its exit status: 0 when work() held.
int AsNobody(const std::function<bool()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0)
      ::_exit(2);
    ::_exit(work() ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

// A link planted in a shared folder by another user (12345) must not lead
// the write elsewhere; links of the writer or of the folder's owner, and
// links in folders that are not shared, are followed as before.
TEST(AtomicFile, LinksInASharedFolderAreFollowedAsTheKernelWould) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "needs the right to plant a link as another user";
  const struct {
    const char* name;
    mode_t folder_mode;
    uid_t link_owner;
    bool dangling;
    bool followed;
  } kCases[] = {
      {"another user's link in a sticky world-writable folder", 01777, 12345, false, false},
      {"another user's dangling link there", 01777, 12345, true, false},
      {"the writer's own link there", 01777, 65534, false, true},
      {"the folder owner's link there", 01777, 0, false, true},
      {"another user's link in a folder that is not sticky", 0777, 12345, false, true},
      {"another user's link in a sticky folder that is not world-writable", 01775, 12345, false,
       true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
    const std::string victim = dir.File("victim");
    if (!c.dangling) {
      WriteBytes(victim, "secret\n");
      ASSERT_EQ(::chmod(victim.c_str(), 0666), 0);
    }
    const std::string shared = dir.File("shared");
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(shared.c_str(), c.folder_mode), 0);
    ASSERT_EQ(::chown(shared.c_str(), 0, 65534), 0);  // nobody may write a 0775 folder
    const std::string link = shared + "/SorbaneV310.ini";
    ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), c.link_owner, c.link_owner), 0);

    const int status =
        AsNobody([&] { return WriteProfileString("TForm1", "Edit3_Text", "1 2 3", link); });
    EXPECT_EQ(status, c.followed ? 0 : 1);
    EXPECT_TRUE(IsSymlink(link));
    if (c.followed) {
      EXPECT_EQ(ReadProfileString("TForm1", "Edit3_Text", "", victim), "1 2 3");
    } else if (c.dangling) {
      EXPECT_FALSE(Exists(victim));
    } else {
      EXPECT_EQ(ReadBytes(victim), "secret\n");
    }
  }
}

std::vector<std::string> NewFilesIn(const TempDir& dir) {
  std::vector<std::string> names;
  for (const std::string& name : dir.Names())
    if (name.find(".tmp-") != std::string::npos)
      names.push_back(name);
  return names;
}

// Writers killed while their new file is being written leave it behind; the
// next write in the folder removes every one, and the file is whole.
TEST(AtomicFile, NewFilesOfKilledWritersGoAtTheNextWrite) {
  TempDir dir;
  const std::string file = dir.File("SorbaneV310.ini");
  const std::string big(512 * 1024, 'x');
  ASSERT_TRUE(WriteProfileString("TForm1", "Big", big, file));
  int left = 0;
  for (int round = 0; round < 12; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int n = 0;; ++n)
        WriteProfileString("TForm1", "Big", big + std::to_string(n), file);
    }
    // Kill it as soon as a new file of its own shows.
    const std::string own = ".tmp-" + WriterMachine() + "-" + std::to_string(child) + "-";
    bool seen = false;
    for (int i = 0; i < 20000 && !seen; ++i) {
      for (const std::string& name : NewFilesIn(dir))
        seen = seen || name.find(own) != std::string::npos;
      if (!seen)
        ::usleep(100);
    }
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    left = static_cast<int>(NewFilesIn(dir).size());
  }
  EXPECT_GT(left, 0) << "no writer was caught in the middle of a write";

  ASSERT_TRUE(WriteProfileString("TForm1", "Edit3_Text", "1 2 3", file));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"SorbaneV310.ini"});
  const std::string bytes = ReadBytes(file);
  const std::size_t at = bytes.find("Big=" + big);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(bytes.substr(0, at), "[TForm1]\r\n");
  EXPECT_NE(bytes.find("\r\nEdit3_Text=1 2 3\r\n"), std::string::npos);
}

// When the process named by a new file started, in clock ticks after boot.
std::string StartTimeOf(pid_t pid) {
  const std::string stat = ReadBytes("/proc/" + std::to_string(pid) + "/stat");
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  std::string field;
  for (int n = 3; n <= 22; ++n)
    fields >> field;
  return field;
}

// Sets a file's modification time to `seconds` ago.
void AgeBy(const std::string& path, long seconds) {
  const struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

constexpr long kTwoDays = 2 * 24 * 60 * 60;

// Only what is certainly abandoned goes. A new file named for this machine
// goes once its writer no longer runs, and so does one of an earlier boot of
// this machine; a file of another machine (a home on NFS) or PID namespace (a
// container) stays, since its writer cannot be seen from here; names of
// earlier builds, which tell no machine or no host, go only when they are the
// user's own and old, or not at all.
TEST(AtomicFile, OnlyCertainlyAbandonedNewFilesGo) {
  const std::string machine = WriterMachine();
  const WriterMachineParts parts = SplitWriterMachine(machine);
  ASSERT_FALSE(parts.host.empty()) << machine;
  const auto other = [](std::string hex) {
    hex[0] = hex[0] == 'a' ? 'b' : 'a';
    return hex;
  };
  const std::string other_machine = other(parts.host) + "." + parts.boot + "." + parts.pid_space;
  const std::string earlier_boot =
      parts.host + "." + other(parts.boot) + "." + other(parts.pid_space);
  const std::string other_host_boot =
      other(parts.host) + "." + other(parts.boot) + "." + parts.pid_space;
  const std::string container = parts.host + "." + parts.boot + "." + other(parts.pid_space);
  const std::string earlier_build = parts.boot;  // one hash of the three

  TempDir dir;
  const std::string file = dir.File("f.ini");
  const pid_t sleeper = ::fork();
  ASSERT_GE(sleeper, 0);
  if (sleeper == 0) {
    ::pause();
    ::_exit(0);
  }
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0)
    ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  const std::string running = std::to_string(sleeper) + "-" + StartTimeOf(sleeper);
  const std::string dead = std::to_string(gone) + "-" + StartTimeOf(::getpid());
  const bool root = ::geteuid() == 0;

  const struct {
    std::string name;
    long age;
    bool removed;
  } kCases[] = {
      {".f.ini.tmp-" + machine + "-" + dead + "-abc123", 0, true},
      // The same process id, since gone to another process.
      {".f.ini.tmp-" + machine + "-" + std::to_string(sleeper) + "-1-abc123", 0, true},
      {".f.ini.tmp-" + machine + "-" + running + "-abc123", kTwoDays, false},
      {".f.ini.tmp-" + other_machine + "-" + dead + "-abc123", kTwoDays, false},
      {".f.ini.tmp-" + other_machine + "-" + std::to_string(sleeper) + "-1-abc123", 0, false},
      // This machine before it last booted, even with a process id that runs now.
      {".f.ini.tmp-" + earlier_boot + "-" + running + "-abc124", 0, true},
      {".f.ini.tmp-" + other_host_boot + "-" + dead + "-abc124", kTwoDays, false},
      {".f.ini.tmp-" + container + "-" + dead + "-abc124", kTwoDays, false},
      {".f.ini.tmp-" + earlier_build + "-" + dead + "-abc124", kTwoDays, false},
      {".f.ini.tmp-Ab3dE9", kTwoDays, true},
      {".f.ini.tmp-Ab3dE8", 60, false},  // too young to judge
      {".f.ini.tmp-" + dead + "-Ab3dE9", kTwoDays, true},
      {".f.ini.tmp-" + dead + "-Ab3dE8", 60, false},
      {".f.ini.tmp-notours", kTwoDays, false},
      {".other.ini.tmp-" + machine + "-" + dead + "-abc123", 0, false},  // another file's
  };
  std::vector<std::string> expected = {"f.ini"};
  for (const auto& c : kCases) {
    WriteBytes(dir.File(c.name), "partial");
    AgeBy(dir.File(c.name), c.age);
    if (!c.removed)
      expected.push_back(c.name);
  }
  // Another user's old file of an earlier build, where one can be made.
  if (root) {
    const std::string name = ".f.ini.tmp-Xy7wV5";
    WriteBytes(dir.File(name), "partial");
    ASSERT_EQ(::chown(dir.File(name).c_str(), 12345, 12345), 0);
    AgeBy(dir.File(name), kTwoDays);
    expected.push_back(name);
  }

  ASSERT_TRUE(WriteFileAtomically(file, "new"));
  ::kill(sleeper, SIGKILL);
  ::waitpid(sleeper, nullptr, 0);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.Names(), expected);
}

// flock fails on some NFS mounts: the write goes on without the lock, and
// without it nothing is removed.
bool fail_flock = false;

TEST(AtomicFile, WithoutTheLockNothingIsRemoved) {
  TempDir dir;
  const std::string file = dir.File("f.ini");
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0)
    ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  const std::string left =
      ".f.ini.tmp-" + WriterMachine() + "-" + std::to_string(gone) + "-1-abc123";
  WriteBytes(dir.File(left), "partial");

  fail_flock = true;
  const bool ok = WriteFileAtomically(file, "new");
  fail_flock = false;
  ASSERT_TRUE(ok);
  EXPECT_EQ(ReadBytes(file), "new");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{left, "f.ini"}));

  ASSERT_TRUE(WriteFileAtomically(file, "newer"));  // with the lock
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"f.ini"});
}

// Anyone who may read the folder may hold its lock: the wait for it ends, and
// the write fails as a write that cannot be made.
TEST(AtomicFile, AHeldLockIsWaitedForOnlySoLong) {
  TempDir dir;
  const std::string file = dir.File("f.ini");
  WriteBytes(file, "[S]\r\nk=1\r\n");
  const int holder = ::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  struct timespec before, after;
  ::clock_gettime(CLOCK_MONOTONIC, &before);
  errno = 0;
  EXPECT_FALSE(WriteProfileString("S", "k", "2", file));
  EXPECT_EQ(errno, EWOULDBLOCK);
  ::clock_gettime(CLOCK_MONOTONIC, &after);
  ::close(holder);
  const long long waited_ms =
      (after.tv_sec - before.tv_sec) * 1000LL + (after.tv_nsec - before.tv_nsec) / 1000000;
  EXPECT_GE(waited_ms, kFolderLockWaitMs - 1) << "it gave up before the bound";
  EXPECT_EQ(ReadBytes(file), "[S]\r\nk=1\r\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"f.ini"});
}

}  // namespace
}  // namespace sorbane

// The C library's flock, unless a test makes it fail as NFS may.
extern "C" int flock(int fd, int operation) noexcept {
  if (sorbane::fail_flock) {
    errno = ENOLCK;
    return -1;
  }
  using Flock = int (*)(int, int);
  static const auto real = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
  return real(fd, operation);
}
