// Reads what the setup program left as Windows does, for the setup test:
//
//   setup_probe version FILE     the version information of an executable,
//                                as its properties show it: one "Name=value"
//                                line for each string, in UTF-8; exit status
//                                1 when the file has none
//   setup_probe uninstall ROOT   runs the QuietUninstallString of Sorbane's
//                                Add/Remove Programs entry under ROOT (HKCU
//                                or HKLM) as a deployment tool does: that
//                                command line as it stands, and waits for its
//                                process; exits with its exit code, or 100
//                                when there is no such entry
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string result(size > 0 ? size - 1 : 0, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
  return result;
}

int PrintVersion(const wchar_t* file) {
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(file, &ignored);
  std::vector<unsigned char> block(size);
  if (size == 0 || !::GetFileVersionInfoW(file, 0, size, block.data())) {
    return 1;
  }
  struct Translation {
    WORD language;
    WORD code_page;
  };
  Translation* translations = nullptr;
  UINT length = 0;
  if (!::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translations), &length) ||
      length < sizeof(Translation)) {
    return 1;
  }
  for (const wchar_t* name : {L"CompanyName", L"FileDescription", L"FileVersion", L"LegalCopyright",
                              L"ProductName", L"ProductVersion"}) {
    wchar_t path[128];
    std::swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translations->language,
                  translations->code_page, name);
    wchar_t* value = nullptr;
    if (::VerQueryValueW(block.data(), path, reinterpret_cast<void**>(&value), &length) &&
        length > 0) {
      std::printf("%s=%s\n", Utf8(name).c_str(), Utf8(value).c_str());
    }
  }
  return 0;
}

int RunQuietUninstall(const wchar_t* root) {
  const HKEY key = std::wstring(root) == L"HKLM" ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  wchar_t command[2048];
  DWORD size = sizeof command;
  if (::RegGetValueW(key, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Sorbane",
                     L"QuietUninstallString", RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr,
                     command, &size) != ERROR_SUCCESS) {
    return 100;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
    return 101;
  }
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 102;
  ::GetExitCodeProcess(process.hProcess, &status);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return static_cast<int>(status);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc == 3 ? argv[1] : L"";
  if (command == L"version") {
    return PrintVersion(argv[2]);
  }
  if (command == L"uninstall") {
    return RunQuietUninstall(argv[2]);
  }
  std::fputs("usage: setup_probe version FILE | uninstall HKCU|HKLM\n", stderr);
  return 2;
}
