// Where an update writes: the path followed through its links to the file
// that they name in the end.
#include <aclapi.h>

#include <vector>

#include "atomic_file_windows_steps.h"

namespace sorbane::atomic_file_steps {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool NotFound(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// The path of the file behind h, every link on the way resolved.
bool FinalPath(HANDLE h, std::wstring& out) {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD n =
        ::GetFinalPathNameByHandleW(h, buffer.data(), static_cast<DWORD>(buffer.size()), 0);
    if (n == 0) {
      return false;
    }
    if (n < buffer.size()) {
      out.assign(buffer.data(), n);
      return true;
    }
    buffer.resize(n + 1);
  }
}

// The owner of the file or folder opened with READ_CONTROL at `path` (with
// `flags`), in `sd`, which must be freed with LocalFree.
PSID OwnerOf(const std::wstring& path, DWORD flags, PSECURITY_DESCRIPTOR& sd) {
  sd = nullptr;
  Handle h(::CreateFileW(path.c_str(), READ_CONTROL, kShareAll, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr));
  PSID owner = nullptr;
  if (!h.valid() || ::GetSecurityInfo(h.get(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                                      nullptr, nullptr, nullptr, &sd) != ERROR_SUCCESS) {
    sd = nullptr;
    return nullptr;
  }
  return owner;
}

bool IsProcessUser(PSID sid) {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
    return false;
  }
  const Handle token_guard(token);
  DWORD size = 0;
  ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<BYTE> user(size);
  return size != 0 && ::GetTokenInformation(token, TokenUser, user.data(), size, &size) &&
         ::EqualSid(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, sid);
}

// The rule that POSIX's protected_symlinks gives links in shared folders,
// where Windows can tell it: a link is followed only when it belongs to the
// process's user, to the administrators or the system, who could write its
// target themselves, or to its folder's owner. Else another user's link in a
// folder that others may write would lead the write to a file of this user's.
bool MayFollowLink(const std::wstring& path) {
  PSECURITY_DESCRIPTOR link_sd = nullptr;
  const PSID owner = OwnerOf(path, FILE_FLAG_OPEN_REPARSE_POINT, link_sd);
  if (owner == nullptr) {
    return false;
  }
  bool may = IsProcessUser(owner) || ::IsWellKnownSid(owner, WinBuiltinAdministratorsSid) ||
             ::IsWellKnownSid(owner, WinLocalSystemSid);
  if (!may) {
    // The folder: up to the last separator, which a drive's root keeps.
    const std::size_t sep = path.find_last_of(L"\\/");
    std::wstring folder = L".";
    if (sep != std::wstring::npos) {
      folder = path.substr(0, sep > 0 && path[sep - 1] == L':' ? sep + 1 : sep);
    }
    PSECURITY_DESCRIPTOR folder_sd = nullptr;
    const PSID folder_owner = OwnerOf(folder, 0, folder_sd);
    may = folder_owner != nullptr && ::EqualSid(owner, folder_owner);
    ::LocalFree(folder_sd);
  }
  ::LocalFree(link_sd);
  return may;
}

}  // namespace

// A symbolic link or a junction is seen as itself by opening it with
// FILE_FLAG_OPEN_REPARSE_POINT; its final target by opening the path without
// it. Wine shows no link as a reparse point (it follows a Unix symbolic link
// as the system does, and shows a dangling one as a missing file), but its
// final path is the link's target: so every existing file is replaced at its
// final path.
bool ResolveTarget(const std::wstring& path, std::wstring& target) {
  target = path;
  bool is_link = false;
  {
    Handle link(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!link.valid()) {
      const DWORD error = ::GetLastError();
      return NotFound(error) || Fail(error);  // a missing file is created
    }
    FILE_ATTRIBUTE_TAG_INFO tag = {};
    is_link =
        ::GetFileInformationByHandleEx(link.get(), FileAttributeTagInfo, &tag, sizeof tag) &&
        (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
        (tag.ReparseTag == IO_REPARSE_TAG_SYMLINK || tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT);
    if (is_link && !MayFollowLink(path)) {
      return Fail(ERROR_ACCESS_DENIED);
    }
  }
  Handle file(::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid()) {
    // A link whose target is missing refuses: writing at the path would
    // replace the link by a plain file.
    return FailWithLastError();
  }
  if (!FinalPath(file.get(), target)) {
    if (is_link) {
      return FailWithLastError();
    }
    target = path;  // a volume without a name that Win32 can show
  }
  return true;
}

}  // namespace sorbane::atomic_file_steps
