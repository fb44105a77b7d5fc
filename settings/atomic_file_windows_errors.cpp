// The system's error codes as errno values, for the callers of atomic_file.h.
#include <cerrno>

#include "atomic_file_windows_steps.h"

namespace sorbane::atomic_file_steps {

// Always returns false, so callers can write return Fail(code); codes not listed become EIO, and
// the code is put back as the last error so that GetLastError still reports it after errno is set.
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

// Reads the code first, before any other call can overwrite it.
bool FailWithLastError() {
  return Fail(::GetLastError());
}

}  // namespace sorbane::atomic_file_steps
