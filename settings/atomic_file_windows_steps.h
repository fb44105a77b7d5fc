#pragma once

// The steps of replacing a file atomically on Windows, on the wide-character
// API, one file each, as on POSIX:
// - atomic_file_windows_links.cpp: a path that is a symbolic link or a
//   junction is followed to its final target (GetFinalPathNameByHandleW),
//   which is replaced; a link whose target is missing refuses, and so does a
//   link that belongs neither to the process's user, nor to the
//   administrators or the system, nor to its folder's owner (EACCES).
// - atomic_file_windows_lock.cpp: writers serialise on LockFileEx over a lock
//   file beside the target ("." + name + ".lock", hidden, deleted when its
//   last handle closes, so it is there only while someone writes). The wait
//   is bounded (kFolderLockWaitMs); then the update fails and the file is
//   unchanged.
// - atomic_file_windows_cleanup.cpp: under the lock, every new file of the
//   same target is deleted that its writer no longer holds open. A writer
//   keeps its new file open, without delete sharing, until it has been
//   flushed, and holds the lock until the rename, so what can be deleted is
//   certainly abandoned.
// - atomic_file_windows_update.cpp: the new contents go to a new file beside
//   the target ("." + name + ".tmp-" + six random characters), which is
//   flushed (FlushFileBuffers), closed, and moved over the target by
//   MoveFileExW (MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH), a rename
//   within the folder: the target is always the old file or the new one. The
//   new file takes the old one's hidden, system and archive attributes. A
//   target that another program holds open is waited for (kBusyFileWaitMs),
//   then refused. A read-only file (FILE_ATTRIBUTE_READONLY), a folder or a
//   device at the path refuses, as a folder that may not be written does.
//
// On failure errno tells the cause (EACCES, ENOENT, EISDIR, EINVAL, EBUSY for
// a lock not had in time, EIO for the rest) and GetLastError the system's own:
// atomic_file_windows_errors.cpp.

#include <windows.h>

#include <string>

namespace sorbane::atomic_file_steps {

// How often a writer tries again while it waits, in milliseconds.
inline constexpr DWORD kPollMs = 10;

// Closes a handle at the end of a scope, keeping GetLastError as it was.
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
bool Fail(DWORD error);
bool FailWithLastError();

// Follows a link or junction to the file it names in the end, where another
// user's link does not lead.
bool ResolveTarget(const std::wstring& path, std::wstring& target);

// Takes the writers' lock of one target on the lock file at lock_path,
// waiting at most kFolderLockWaitMs; lock_file holds it until it closes.
bool TakeWritersLock(const std::wstring& lock_path, Handle& lock_file);

// Deletes the new files of `name` in the folder `dir_prefix` that no writer
// holds open. Called with the lock held.
void RemoveLeftNewFiles(const std::wstring& dir_prefix, const std::wstring& name);

}  // namespace sorbane::atomic_file_steps
