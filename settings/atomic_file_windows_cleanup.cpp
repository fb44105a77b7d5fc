// The new files that writers killed before their rename left beside the target.
#include "atomic_file_windows_steps.h"

namespace sorbane::atomic_file_steps {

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

}  // namespace sorbane::atomic_file_steps
