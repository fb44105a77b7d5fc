// Reads what the setup program left as Windows does, for the setup test:
//
//   setup_probe version FILE     the version information of an executable,
//                                as its properties show it: one "Name=value"
//                                line for each string, in UTF-8; exit status
//                                1 when the file has none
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

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc == 3 ? argv[1] : L"";
  if (command == L"version") {
    return PrintVersion(argv[2]);
  }
  std::fputs("usage: setup_probe version FILE\n", stderr);
  return 2;
}
