/*
 * Supplies the Windows side of help opening: it fills a HelpPlatform with functions that give the
 * program path, test for a file, read a file's first bytes and open a path through the shell. It
 * then hands that platform to OpenHelp, which decides what to call and in what order. Failures
 * reach the caller's report callback, and the shell's verdict comes back through the Done
 * callback.
 */
#include "help_launcher.h"

#include <shellapi.h>

#include <vector>

#include "help_opening.h"
#include "wide_text.h"

namespace sorbane {

namespace {

// Same doubling loop as elsewhere: a result equal to the buffer size means the path was truncated,
// so the buffer grows and the call repeats; the result is converted to narrow text.
std::string ProgramPath() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size())
      return Narrow(std::wstring(path.data(), length));
    path.resize(path.size() * 2);
  }
}

// False for a missing path or a folder.
bool IsFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Gives up to count leading bytes of the file. The result is empty when the file cannot be opened
// or the read fails, and shorter than count when the file is shorter.
std::string ReadStart(const std::string& path, std::size_t count) {
  HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return {};
  std::string start(count, '\0');
  DWORD read = 0;
  if (!ReadFile(file, start.data(), static_cast<DWORD>(count), &read, nullptr))
    read = 0;
  CloseHandle(file);
  // The string was sized to count; it is cut to the bytes actually read.
  start.resize(read);
  return start;
}

}  // namespace

void ShowHelp(HWND owner, const std::function<void(const std::string& message)>& report) {
  HelpPlatform platform;
  platform.program_path = ProgramPath;
  platform.separators = "\\/:";
  platform.is_file = IsFile;
  platform.read_start = ReadStart;
  // The lambda keeps a copy of the owner window so the shell can own any window it opens.
  platform.open = [owner](const std::string& path, const HelpPlatform::Done& done) {
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(owner, L"open", Wide(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    done(result > 32);  // 32 and below are the shell's error codes
  };
  platform.report = report;
  OpenHelp(platform);
}

}  // namespace sorbane
