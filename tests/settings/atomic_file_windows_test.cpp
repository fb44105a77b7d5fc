// The file-system layer on Windows: replacement, refusals, the writers' lock
// and its bounded wait, the clean-up of abandoned new files.

#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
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

TEST(AtomicFileWindows, ALinkIsFollowedToItsTarget) {
  TempDir dir;
  const std::string target = dir.File("real.ini");
  const std::string link = dir.File("link.ini");
  WriteBytes(target, "old");
  // Windows makes links only with developer mode or the privilege, and Wine 8
  // not at all (its CreateSymbolicLinkW makes nothing yet says it did).
  if (!::CreateSymbolicLinkW(Wide(link).c_str(), Wide(target).c_str(), 0) ||
      Attributes(link) == INVALID_FILE_ATTRIBUTES ||
      (Attributes(link) & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    GTEST_SKIP() << "no symbolic link can be made here";
  }
  ASSERT_TRUE(WriteFileAtomically(link, "new"));
  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_NE(Attributes(link) & FILE_ATTRIBUTE_REPARSE_POINT, 0u) << "the link stays a link";
  EXPECT_EQ(dir.Names(), (Names{"link.ini", "real.ini"}));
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
