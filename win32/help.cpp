/*
 * Finds the help document beside the program by passing the program's own path and the separators
 * "\\/:" to HelpPathFor. It checks that a regular file is there and that the file starts with the
 * "ITSF" signature, then asks the shell to open it. Each failure goes to the caller's report
 * callback as a French message naming the path.
 */
#include "help.h"

#include <shellapi.h>

#include <vector>

#include "help_path.h"
#include "wide_text.h"

namespace sorbane {

namespace {

// Returns the full path of the running program, growing the buffer until the path fits.
std::wstring ProgramPath() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A result equal to the buffer size means the path was cut short, so the buffer doubles (260,
    // 520, 1040 …) and the call is made again; a shorter result is the whole path.
    if (length < path.size())
      return std::wstring(path.data(), length);
    path.resize(path.size() * 2);
  }
}

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // A missing path and a folder both count as no file.
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Every compiled help document begins with "ITSF". Anything else would go to
// whatever program the system maps to its type, not to the help viewer.
bool IsCompiledHelp(const std::wstring& path) {
  // Sharing read and write lets the check open a document that another program holds open.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return false;
  char signature[4] = {};
  DWORD read = 0;
  // A file shorter than four bytes, or a failed read, counts as no help document.
  const bool ok = ReadFile(file, signature, sizeof signature, &read, nullptr) && read == 4 &&
                  std::string(signature, 4) == "ITSF";
  CloseHandle(file);
  return ok;
}

}  // namespace

void ShowHelp(HWND owner, const std::function<void(const std::string& message)>& report) {
  const std::string path = HelpPathFor(Narrow(ProgramPath()), "\\/:");
  const std::wstring wide_path = Wide(path);
  if (!IsFile(wide_path)) {
    report(path + " introuvable.");
    return;
  }
  // A file that is not compiled help is never handed to the shell; its null result is treated like
  // a shell error code.
  const auto result = reinterpret_cast<INT_PTR>(
      IsCompiledHelp(wide_path)
          ? ShellExecuteW(owner, L"open", wide_path.c_str(), nullptr, nullptr, SW_SHOWNORMAL)
          : nullptr);
  // ShellExecuteW returns a value above 32 on success, so 32 and below, including the null above,
  // mean failure.
  if (result <= 32)
    report("Impossible d'afficher le fichier " + path);
}

}  // namespace sorbane
