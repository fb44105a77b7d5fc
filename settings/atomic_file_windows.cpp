// The settings' file-system layer on Windows (atomic_file.h), on the wide-
// character API: paths are the program's UTF-8 strings, converted to UTF-16.
//
// - Replacement: the new contents go to a new file beside the target
//   ("." + name + ".tmp-" + six random characters), which is flushed
//   (FlushFileBuffers), closed, and moved over the target by MoveFileExW
//   (MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH), a rename within the
//   folder: the target is always the old file or the new one. The new file
//   takes the old one's hidden, system and archive attributes. A target that
//   another program holds open is waited for (kBusyFileWaitMs), then refused.
// - A read-only file (FILE_ATTRIBUTE_READONLY), a folder or a device at the
//   path refuses, as a folder that may not be written does.
// - A path that is a symbolic link or a junction is followed to its final
//   target (GetFinalPathNameByHandleW), which is replaced; a link whose
//   target is missing refuses.
// - Lock: writers serialise on LockFileEx over a lock file beside the target
//   ("." + name + ".lock", hidden, deleted when its last handle closes, so
//   it is there only while someone writes). The wait is bounded (kLockWaitMs);
//   then the update fails and the file is unchanged.
// - Clean-up: under the lock, every new file of the same target is deleted
//   that its writer no longer holds open. A writer keeps its new file open,
//   without delete sharing, until it has been flushed, and holds the lock
//   until the rename, so what can be deleted is certainly abandoned.
//
// On failure errno tells the cause (EACCES, ENOENT, EISDIR, EINVAL, EBUSY for
// a lock not had in time, EIO for the rest) and GetLastError the system's own.

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "atomic_file.h"

namespace sorbane {

namespace {

// How long a writer waits for another writer's lock, and for a file that
// another program holds open, in milliseconds.
constexpr ULONGLONG kLockWaitMs = 3000;
constexpr ULONGLONG kBusyFileWaitMs = 1000;
constexpr DWORD kPollMs = 10;

// Attributes that the new file carries over from the old one.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;

class Handle {
 public:
  explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Reset(); }
  HANDLE get() const { return h_; }
  bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
  void Reset(HANDLE h = INVALID_HANDLE_VALUE) {
    if (valid()) {
      const DWORD saved = ::GetLastError();
      ::CloseHandle(h_);
      ::SetLastError(saved);
    }
    h_ = h;
  }
  // Closes now and reports the result of CloseHandle.
  bool Close() {
    const HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    return h == INVALID_HANDLE_VALUE || ::CloseHandle(h) != 0;
  }

 private:
  HANDLE h_;
};

// Sets errno from the system's error code and returns false.
bool Fail(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      errno = ENOENT;
      break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT:
      errno = EACCES;
      break;
    case ERROR_LOCK_VIOLATION:
      errno = EBUSY;
      break;
    case ERROR_DIRECTORY:
      errno = EISDIR;
      break;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER:
      errno = EINVAL;
      break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      errno = ENOSPC;
      break;
    default:
      errno = EIO;
      break;
  }
  ::SetLastError(error);
  return false;
}

bool FailWithLastError() {
  return Fail(::GetLastError());
}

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

// Follows a link or junction to the file it names in the end.
bool ResolveTarget(const std::wstring& path, std::wstring& target) {
  target = path;
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    return true;
  }
  Handle h(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!h.valid()) {
    return FailWithLastError();
  }
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD n =
        ::GetFinalPathNameByHandleW(h.get(), buffer.data(), static_cast<DWORD>(buffer.size()), 0);
    if (n == 0) {
      return FailWithLastError();
    }
    if (n < buffer.size()) {
      target.assign(buffer.data(), n);
      return true;
    }
    buffer.resize(n + 1);
  }
}

// The writers' lock of one target. The lock file is opened by every writer
// with full sharing and deleted when the last one closes it; a lock file that
// is being deleted cannot be opened for a moment, which counts as busy.
// Closing the handle at the end of the scope releases the lock.
class WriterLock {
 public:
  bool Acquire(const std::wstring& lock_path) {
    const ULONGLONG deadline = ::GetTickCount64() + kLockWaitMs;
    for (;;) {
      if (!file_.valid()) {
        file_.Reset(::CreateFileW(
            lock_path.c_str(), GENERIC_READ | GENERIC_WRITE,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        if (!file_.valid()) {
          const DWORD error = ::GetLastError();
          if (error != ERROR_ACCESS_DENIED || !BeingDeleted(lock_path)) {
            return Fail(error);  // a folder that may not be written, say
          }
        }
      }
      if (file_.valid()) {
        OVERLAPPED where = {};
        if (::LockFileEx(file_.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                         &where)) {
          return true;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
          return Fail(error);
        }
      }
      if (::GetTickCount64() >= deadline) {
        return Fail(ERROR_LOCK_VIOLATION);
      }
      ::Sleep(kPollMs);
    }
  }

 private:
  // A file pending deletion refuses to be opened but still has attributes
  // or refuses them too; a file that is simply not there was refused creation.
  static bool BeingDeleted(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES ||
           ::GetLastError() == ERROR_ACCESS_DENIED;
  }

  Handle file_;
};

// Deletes the new files of `name` in the folder `dir_prefix` that no writer
// holds open. Called with the lock held.
void RemoveLeftNewFiles(const std::wstring& dir_prefix, const std::wstring& name) {
  const DWORD saved = ::GetLastError();
  const std::wstring prefix = L"." + name + L".tmp-";
  WIN32_FIND_DATAW found;
  const HANDLE search = ::FindFirstFileW((dir_prefix + prefix + L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    ::SetLastError(saved);
    return;
  }
  do {
    const std::wstring entry = found.cFileName;
    if (entry.compare(0, prefix.size(), prefix) == 0 &&
        (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0) {
      (void)::DeleteFileW((dir_prefix + entry).c_str());  // refused while its writer holds it
    }
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  ::SetLastError(saved);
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

  WriterLock lock;
  if (!lock.Acquire(dir_prefix + L"." + name + L".lock")) {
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
