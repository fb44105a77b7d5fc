// The file-system layer on Windows: replacement, refusals, the writers' lock
// and its bounded wait, the clean-up of abandoned new files.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "atomic_file.h"
#include "ini_file.h"
#include "test_files.h"

namespace sorbane {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using Names = std::vector<std::string>;

std::wstring Wide(const std::string& utf8) {
  const int n =
      ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &out[0], n);
  return out;
}

DWORD Attributes(const std::string& path) {
  return ::GetFileAttributesW(Wide(path).c_str());
}

// Another writer of `file` holding the lock, as the layer takes it.
class HeldLock {
 public:
  HeldLock(const TempDir& dir, const std::string& name) {
    handle_ =
        ::CreateFileW(Wide(dir.File("." + name + ".lock")).c_str(), GENERIC_READ | GENERIC_WRITE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                      FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    OVERLAPPED where = {};
    locked_ =
        handle_ != INVALID_HANDLE_VALUE &&
        ::LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where);
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  ~HeldLock() { Release(); }
  bool locked() const { return locked_; }
  void Release() {
    if (handle_ != INVALID_HANDLE_VALUE) {
      ::CloseHandle(handle_);
      handle_ = INVALID_HANDLE_VALUE;
    }
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool locked_ = false;
};

TEST(AtomicFileWindows, CreatesAndReplacesLeavingNothingElse) {
  TempDir dir;
  const std::string file = dir.File("f.ini");
  ASSERT_TRUE(WriteFileAtomically(file, "one\r\n"));
  EXPECT_EQ(ReadBytes(file), "one\r\n");

  std::string seen = "not called";
  ASSERT_TRUE(UpdateFileAtomically(file, [&](const std::string* current) {
    seen = current != nullptr ? *current : "no file";
    return std::string("two\r\n");
  }));
  EXPECT_EQ(seen, "one\r\n");
  EXPECT_EQ(ReadBytes(file), "two\r\n");
  EXPECT_EQ(dir.Names(), Names{"f.ini"}) << "the lock file and the new file are gone";

  std::string read;
  ASSERT_TRUE(ReadRegularFile(file, read));
  EXPECT_EQ(read, "two\r\n");
}

TEST(AtomicFileWindows, WideCharacterPaths) {
  TempDir dir;
  const std::string folder = dir.File("Réglages €");
  ASSERT_TRUE(::CreateDirectoryW(Wide(folder).c_str(), nullptr));
  const std::string file = folder + "\\Sorbane é.ini";
  ASSERT_TRUE(WriteFileAtomically(file, "x"));
  std::string read;
  ASSERT_TRUE(ReadRegularFile(file, read));
  EXPECT_EQ(read, "x");
  EXPECT_NE(Attributes(file), INVALID_FILE_ATTRIBUTES);
}

TEST(AtomicFileWindows, RefusesWhatCannotBeWritten) {
  TempDir dir;
  const std::string read_only = dir.File("ro.ini");
  WriteBytes(read_only, "old");
  ASSERT_TRUE(::SetFileAttributesW(Wide(read_only).c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(::CreateDirectoryW(Wide(dir.File("folder")).c_str(), nullptr));

  const struct {
    const char* name;
    std::string path;
    int error;
  } kCases[] = {
      {"read-only file", read_only, EACCES},
      {"a folder", dir.File("folder"), EISDIR},
      {"missing folder", dir.File("missing\\f.ini"), ENOENT},
      {"empty name", "", ENOENT},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    bool called = false;
    errno = 0;
    EXPECT_FALSE(UpdateFileAtomically(c.path, [&](const std::string*) {
      called = true;
      return std::string("new");
    }));
    EXPECT_EQ(errno, c.error);
    EXPECT_FALSE(called);
  }
  EXPECT_EQ(ReadBytes(read_only), "old");
  EXPECT_EQ(dir.Names(), (Names{"folder", "ro.ini"}));
}

// Makes in `dir` the symbolic link `name` to the relative path `target`.
// Windows makes links only with developer mode or the privilege. Wine 8's
// CreateSymbolicLinkW makes nothing yet says it did; but Wine starts a Unix
// program as any other, and a Unix link is what Wine would make: ln makes it,
// and the test waits for it (Wine gives no handle to wait on).
bool MakeLink(const TempDir& dir, const std::string& name, const std::string& target) {
  const std::wstring link = Wide(dir.File(name));
  if (::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") == nullptr) {
    return ::CreateSymbolicLinkW(link.c_str(), Wide(target).c_str(),
                                 SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
           (::GetFileAttributesW(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  }
  std::string unix_target = target;
  std::replace(unix_target.begin(), unix_target.end(), '\\', '/');
  std::wstring command = L"ln -s " + Wide(unix_target) + L" " + Wide(name);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!::CreateProcessW(L"Z:\\bin\\ln", &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                        Wide(dir.Path()).c_str(), &startup, &process)) {
    return false;
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  for (int waited = 0; waited < 5000; waited += 10) {
    if (::GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES) {
      return true;
    }
    ::Sleep(10);
  }
  return false;
}

// A link, or a chain of them, leads the write to the final target, in another
// folder here: the new file is made there and replaces the target, and the
// links stay links (a write to the target shows through them).
TEST(AtomicFileWindows, ALinkIsFollowedToItsTarget) {
  TempDir dir;
  // The folder's recursive removal crashes on links with this C++ library:
  // the test removes them first.
  struct Links {
    const TempDir& dir;
    ~Links() {
      for (const char* name : {"chain.ini", "link.ini"}) {
        ::DeleteFileW(Wide(dir.File(name)).c_str());
      }
    }
  } links{dir};
  ASSERT_TRUE(::CreateDirectoryW(Wide(dir.File("sub")).c_str(), nullptr));
  const std::string target = dir.File("sub\\real.ini");
  WriteBytes(target, "old");
  if (!MakeLink(dir, "link.ini", "sub\\real.ini") || !MakeLink(dir, "chain.ini", "link.ini")) {
    GTEST_SKIP() << "no symbolic link can be made here";
  }
  for (const char* name : {"link.ini", "chain.ini"}) {
    SCOPED_TRACE(name);
    const std::string link = dir.File(name);
    ASSERT_TRUE(WriteFileAtomically(link, std::string("new through ") + name));
    EXPECT_EQ(ReadBytes(target), std::string("new through ") + name);
    WriteBytes(target, "the target's own");
    EXPECT_EQ(ReadBytes(link), "the target's own") << "the link stays a link";
  }
  EXPECT_EQ(dir.Names(), (Names{"chain.ini", "link.ini", "sub"}));
  Names in_sub;
  for (const auto& entry : std::filesystem::directory_iterator(Wide(dir.File("sub")))) {
    in_sub.push_back(entry.path().filename().u8string());
  }
  EXPECT_EQ(in_sub, Names{"real.ini"}) << "the lock file and the new file are gone";
}

TEST(AtomicFileWindows, ReadsOnlyRegularFiles) {
  TempDir dir;
  std::string out;
  EXPECT_FALSE(ReadRegularFile(dir.Path(), out));
  EXPECT_FALSE(ReadRegularFile(dir.File("missing.ini"), out));
  EXPECT_FALSE(ReadRegularFile("NUL", out));
  EXPECT_FALSE(ReadRegularFile("", out));
}

TEST(AtomicFileWindows, KeepsTheHiddenAttribute) {
  TempDir dir;
  const std::string file = dir.File("f.ini");
  WriteBytes(file, "old");
  ASSERT_TRUE(::SetFileAttributesW(Wide(file).c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(WriteFileAtomically(file, "new"));
  EXPECT_EQ(ReadBytes(file), "new");
  EXPECT_NE(Attributes(file) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

TEST(AtomicFileWindows, AHeldLockFailsTheWriteAfterABoundedWait) {
  TempDir dir;
  const std::string file = dir.File("SorbaneV310.ini");
  WriteBytes(file, "old");
  HeldLock other(dir, "SorbaneV310.ini");
  ASSERT_TRUE(other.locked());

  // The settings file object reports it as any failed write.
  TIniFile ini(file);
  ini.WriteString("TForm1", "FormVersion", "0");
  try {
    ini.UpdateFile();
    FAIL() << "no exception";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(std::string(e.what()), "Impossible d'écrire dans " + file);
  }
  EXPECT_EQ(errno, EBUSY);
  EXPECT_EQ(ReadBytes(file), "old") << "nothing is read or changed without the lock";

  other.Release();
  ini.WriteString("TForm1", "FormVersion", "0");
  ini.UpdateFile();
  EXPECT_EQ(ReadBytes(file), "old\r\n[TForm1]\r\nFormVersion=0\r\n");
  EXPECT_EQ(dir.Names(), Names{"SorbaneV310.ini"});
}

// Windows (and Wine) refuse to rename over a file that is open, even only
// for reading with every sharing right: the write waits a bounded time, then
// fails as any other, leaving the old file and nothing else.
TEST(AtomicFileWindows, AFileHeldOpenByAnotherProgramIsWaitedForThenRefused) {
  TempDir dir;
  const std::string file = dir.File("f.ini");
  WriteBytes(file, "old");
  const HANDLE reader = ::CreateFileW(Wide(file).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  errno = 0;
  EXPECT_FALSE(WriteFileAtomically(file, "new"));
  EXPECT_EQ(errno, EACCES);
  ::CloseHandle(reader);
  EXPECT_EQ(ReadBytes(file), "old");
  EXPECT_EQ(dir.Names(), Names{"f.ini"});
  EXPECT_TRUE(WriteFileAtomically(file, "new"));
  EXPECT_EQ(ReadBytes(file), "new");
}

TEST(AtomicFileWindows, WritersInTurnLoseNoChange) {
  TempDir dir;
  const std::string file = dir.File("count.ini");
  constexpr int kPerWriter = 40;
  auto writer = [&] {
    for (int i = 0; i < kPerWriter; ++i) {
      ASSERT_TRUE(UpdateFileAtomically(file, [](const std::string* current) {
        return std::to_string((current != nullptr ? std::stoi(*current) : 0) + 1);
      }));
    }
  };
  std::thread a(writer);
  std::thread b(writer);
  a.join();
  b.join();
  EXPECT_EQ(ReadBytes(file), std::to_string(2 * kPerWriter));
  EXPECT_EQ(dir.Names(), Names{"count.ini"});
}

TEST(AtomicFileWindows, RemovesOnlyTheNewFilesThatNoWriterHolds) {
  TempDir dir;
  const std::string file = dir.File("f.ini");
  WriteBytes(file, "old");
  WriteBytes(dir.File(".f.ini.tmp-abcdef"), "left by a killed writer");
  WriteBytes(dir.File(".g.ini.tmp-abcdef"), "another file's");
  const std::string held = dir.File(".f.ini.tmp-123456");
  WriteBytes(held, "a writer at work");
  const HANDLE writer = ::CreateFileW(Wide(held).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);

  EXPECT_TRUE(WriteFileAtomically(file, "new"));
  ::CloseHandle(writer);
  EXPECT_EQ(ReadBytes(file), "new");
  EXPECT_EQ(dir.Names(), (Names{".f.ini.tmp-123456", ".g.ini.tmp-abcdef", "f.ini"}));
}

}  // namespace
}  // namespace sorbane
