// The replacement itself: the old file read under the writers' lock, the new
// contents written to a new file beside it, flushed, and moved over it; and
// the reading of a whole file. Paths are the program's UTF-8 strings,
// converted to UTF-16.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>

#include "atomic_file.h"
#include "atomic_file_windows_steps.h"

namespace sorbane {

using atomic_file_steps::Fail;
using atomic_file_steps::FailWithLastError;
using atomic_file_steps::Handle;
using atomic_file_steps::kPollMs;
using atomic_file_steps::RemoveLeftNewFiles;
using atomic_file_steps::ResolveTarget;
using atomic_file_steps::TakeWritersLock;

namespace {

// How long a writer waits for a file that another program holds open, in
// milliseconds (the lock's wait is kFolderLockWaitMs).
constexpr ULONGLONG kBusyFileWaitMs = 1000;

// Attributes that the new file carries over from the old one.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;

bool Widen(const std::string& utf8, std::wstring& out) {
  out.clear();
  if (utf8.empty()) {
    return true;
  }
  const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                      static_cast<int>(utf8.size()), nullptr, 0);
  if (n <= 0) {
    return false;
  }
  out.resize(static_cast<std::size_t>(n));
  return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                               static_cast<int>(utf8.size()), &out[0], n) == n;
}

// The index just past the folder part of a path (0 when it has none):
// after the last "\", "/" or the ":" of a drive.
std::size_t NameStart(const std::wstring& path) {
  const std::size_t sep = path.find_last_of(L"\\/:");
  return sep == std::wstring::npos ? 0 : sep + 1;
}

// Six characters for the name of a new file, different at every call.
std::wstring RandomSuffix() {
  static std::uint64_t counter = 0;
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  std::uint64_t x = static_cast<std::uint64_t>(now.QuadPart) ^
                    (static_cast<std::uint64_t>(::GetCurrentProcessId()) << 32) ^
                    (++counter * 0x9E3779B97F4A7C15ULL);
  // splitmix64 finaliser
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBULL;
  x ^= x >> 31;
  static const wchar_t kChars[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::wstring s;
  for (int i = 0; i < 6; ++i) {
    s += kChars[x % 62];
    x /= 62;
  }
  return s;
}

// Renames the new file over the target. Windows refuses to replace a file
// that another program holds open, even only to read it (a second copy of
// the program, a virus scanner, an indexer): such a hold is short, so the
// rename is tried again for a bounded time.
bool MoveOver(const std::wstring& from, const std::wstring& to) {
  const ULONGLONG deadline = ::GetTickCount64() + kBusyFileWaitMs;
  for (;;) {
    if (::MoveFileExW(from.c_str(), to.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return true;
    }
    const DWORD error = ::GetLastError();
    if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) ||
        ::GetTickCount64() >= deadline) {
      return Fail(error);
    }
    ::Sleep(kPollMs);
  }
}

bool ReadAll(HANDLE h, std::string& out) {
  out.clear();
  char buffer[65536];
  for (;;) {
    DWORD n = 0;
    if (!::ReadFile(h, buffer, sizeof buffer, &n, nullptr)) {
      return FailWithLastError();
    }
    if (n == 0) {
      return true;
    }
    out.append(buffer, n);
  }
}

bool WriteAll(HANDLE h, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size() - done, 1u << 20));
    DWORD n = 0;
    if (!::WriteFile(h, data.data() + done, chunk, &n, nullptr)) {
      return FailWithLastError();
    }
    if (n == 0) {
      return Fail(ERROR_WRITE_FAULT);
    }
    done += n;
  }
  return true;
}

// Opens an existing regular file for reading; false (errno set) for a
// missing file, a folder or a device.
bool OpenForReading(const std::wstring& path, Handle& h) {
  h.Reset(::CreateFileW(path.c_str(), GENERIC_READ,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h.valid()) {
    return FailWithLastError();
  }
  if (::GetFileType(h.get()) != FILE_TYPE_DISK) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (!::GetFileInformationByHandle(h.get(), &info)) {
    return FailWithLastError();
  }
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return Fail(ERROR_DIRECTORY);
  }
  return true;
}

}  // namespace

bool UpdateFileAtomically(
    const std::string& path,
    const std::function<std::string(const std::string* current)>& make_contents) {
  std::wstring wide;
  if (path.empty()) {
    return Fail(ERROR_FILE_NOT_FOUND);
  }
  if (!Widen(path, wide)) {
    return Fail(ERROR_INVALID_NAME);
  }
  std::wstring target;
  if (!ResolveTarget(wide, target)) {
    return false;
  }
  const std::size_t name_start = NameStart(target);
  const std::wstring dir_prefix = target.substr(0, name_start);
  const std::wstring name = target.substr(name_start);
  if (name.empty() || name == L"." || name == L"..") {
    return Fail(ERROR_DIRECTORY);
  }

  Handle lock;  // holds the writers' lock until the end
  if (!TakeWritersLock(dir_prefix + L"." + name + L".lock", lock)) {
    return false;
  }
  RemoveLeftNewFiles(dir_prefix, name);

  // The old file: contents and attributes.
  bool exists = false;
  DWORD old_attributes = 0;
  std::string current;
  {
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
      exists = true;
      old_attributes = attributes;
      if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return Fail(ERROR_DIRECTORY);
      }
      if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return Fail(ERROR_ACCESS_DENIED);
      }
      Handle in;
      if (!OpenForReading(target, in) || !ReadAll(in.get(), current)) {
        return false;
      }
    } else if (::GetLastError() != ERROR_FILE_NOT_FOUND) {
      return FailWithLastError();
    }
  }

  const std::string contents = make_contents(exists ? &current : nullptr);

  // The new file beside the old one, held without delete sharing until it is
  // flushed, so that no other writer's clean-up removes it meanwhile.
  const std::wstring prefix = dir_prefix + L"." + name + L".tmp-";
  const DWORD new_attributes = exists && (old_attributes & kKeptAttributes) != 0
                                   ? old_attributes & kKeptAttributes
                                   : FILE_ATTRIBUTE_NORMAL;
  std::wstring temp;
  Handle out;
  for (int attempt = 0; attempt < 100 && !out.valid(); ++attempt) {
    temp = prefix + RandomSuffix();
    out.Reset(::CreateFileW(temp.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                            new_attributes, nullptr));
    if (!out.valid() && ::GetLastError() != ERROR_FILE_EXISTS) {
      return FailWithLastError();
    }
  }
  if (!out.valid()) {
    return FailWithLastError();
  }

  bool ok = WriteAll(out.get(), contents);
  ok = ok && (::FlushFileBuffers(out.get()) || FailWithLastError());
  ok = (out.Close() || FailWithLastError()) && ok;
  ok = ok && MoveOver(temp, target);
  if (!ok) {
    const int saved_errno = errno;
    const DWORD saved = ::GetLastError();
    ::DeleteFileW(temp.c_str());
    ::SetLastError(saved);
    errno = saved_errno;
    return false;
  }
  return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& contents) {
  return UpdateFileAtomically(path, [&](const std::string*) { return contents; });
}

bool ReadRegularFile(const std::string& path, std::string& out) {
  std::wstring wide;
  if (path.empty() || !Widen(path, wide)) {
    return Fail(ERROR_FILE_NOT_FOUND);
  }
  Handle in;
  return OpenForReading(wide, in) && ReadAll(in.get(), out);
}

}  // namespace sorbane
