// Where an update writes: the path followed through a link or junction.
#include <vector>

#include "atomic_file_windows_steps.h"

namespace sorbane::atomic_file_steps {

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

}  // namespace sorbane::atomic_file_steps
