// The writers' lock of one target: LockFileEx on a lock file beside it, with
// a bounded wait.
#include "atomic_file.h"
#include "atomic_file_windows_steps.h"

namespace sorbane::atomic_file_steps {

namespace {

// A file pending deletion refuses to be opened but still has attributes
// or refuses them too; a file that is simply not there was refused creation.
bool BeingDeleted(const std::wstring& path) {
  return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES ||
         ::GetLastError() == ERROR_ACCESS_DENIED;
}

}  // namespace

// The lock file is opened by every writer with full sharing and deleted when
// the last one closes it; a lock file that is being deleted cannot be opened
// for a moment, which counts as busy.
bool TakeWritersLock(const std::wstring& lock_path, Handle& lock_file) {
  const ULONGLONG deadline = ::GetTickCount64() + kFolderLockWaitMs;
  for (;;) {
    if (!lock_file.valid()) {
      lock_file.Reset(::CreateFileW(
          lock_path.c_str(), GENERIC_READ | GENERIC_WRITE,
          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
          FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
      if (!lock_file.valid()) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_ACCESS_DENIED || !BeingDeleted(lock_path)) {
          return Fail(error);  // a folder that may not be written, say
        }
      }
    }
    if (lock_file.valid()) {
      OVERLAPPED where = {};
      if (::LockFileEx(lock_file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1,
                       0, &where)) {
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

}  // namespace sorbane::atomic_file_steps
