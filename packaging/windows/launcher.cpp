// sorbane-start.exe, the target of the Start-menu shortcut: starts
// sorbane.exe, which stands beside it, in the user's own folder
// %APPDATA%\Sorbane, made first when it is missing. The program keeps its
// settings file in the folder it starts in, and an install for all users
// cannot make that folder for accounts that have never signed in.
//
// Started elevated (by the finish page of a setup run as administrator), it
// asks the desktop's shell to start it again, with kFromDesktop so that it
// does so once, and the program runs as the signed-in user and not as
// administrator.
#include <exdisp.h>
#include <shldisp.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <windows.h>

#include <string>

namespace {

// The desktop's top-level browser service, which Windows' SDK names
// SID_STopLevelBrowser and MinGW-w64 does not declare.
constexpr GUID kTopLevelBrowser = {
    0x4C96BE40, 0x915C, 0x11CF, {0x99, 0xD3, 0x00, 0xAA, 0x00, 0x4A, 0xE8, 0x37}};

constexpr wchar_t kFromDesktop[] = L"/desktop";

// Releases a COM interface when the scope ends.
template <typename T>
class ComPointer {
 public:
  ComPointer() = default;
  ComPointer(const ComPointer&) = delete;
  ComPointer& operator=(const ComPointer&) = delete;
  ~ComPointer() {
    if (pointer_ != nullptr) {
      pointer_->Release();
    }
  }
  T* operator->() const { return pointer_; }
  T** Out() { return &pointer_; }
  void** OutVoid() { return reinterpret_cast<void**>(&pointer_); }

 private:
  T* pointer_ = nullptr;
};

bool IsElevated() {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
    return false;
  }
  TOKEN_ELEVATION elevation{};
  DWORD size = 0;
  const bool elevated =
      ::GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size) &&
      elevation.TokenIsElevated != 0;
  ::CloseHandle(token);
  return elevated;
}

// Starts `file` through the shell of the desktop, which runs as the signed-in
// user without elevation; false when there is no such shell.
bool StartAsDesktopUser(const std::wstring& file) {
  ComPointer<IShellWindows> windows;
  if (FAILED(::CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_IShellWindows,
                                windows.OutVoid()))) {
    return false;
  }
  VARIANT location{};
  VARIANT root{};
  long desktop_window = 0;
  ComPointer<IDispatch> desktop;
  if (windows->FindWindowSW(&location, &root, SWC_DESKTOP, &desktop_window, SWFO_NEEDDISPATCH,
                            desktop.Out()) != S_OK) {
    return false;
  }
  ComPointer<IServiceProvider> services;
  ComPointer<IShellBrowser> browser;
  ComPointer<IShellView> view;
  ComPointer<IDispatch> background;
  ComPointer<IShellFolderViewDual> folder_view;
  ComPointer<IDispatch> application;
  ComPointer<IShellDispatch2> shell;
  if (FAILED(desktop->QueryInterface(IID_IServiceProvider, services.OutVoid())) ||
      FAILED(services->QueryService(kTopLevelBrowser, IID_IShellBrowser, browser.OutVoid())) ||
      FAILED(browser->QueryActiveShellView(view.Out())) ||
      FAILED(view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, background.OutVoid())) ||
      FAILED(background->QueryInterface(IID_IShellFolderViewDual, folder_view.OutVoid())) ||
      FAILED(folder_view->get_Application(application.Out())) ||
      FAILED(application->QueryInterface(IID_IShellDispatch2, shell.OutVoid()))) {
    return false;
  }
  BSTR name = ::SysAllocString(file.c_str());
  VARIANT arguments{};
  arguments.vt = VT_BSTR;
  arguments.bstrVal = ::SysAllocString(kFromDesktop);
  VARIANT none{};
  const bool started = name != nullptr && arguments.bstrVal != nullptr &&
                       SUCCEEDED(shell->ShellExecute(name, arguments, none, none, none));
  ::SysFreeString(arguments.bstrVal);
  ::SysFreeString(name);
  return started;
}

std::wstring OwnPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path;
}

// %APPDATA%\Sorbane, made when missing; empty when it cannot be.
std::wstring SettingsFolder() {
  PWSTR roaming = nullptr;
  if (FAILED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &roaming))) {
    return {};
  }
  std::wstring folder = std::wstring(roaming) + L"\\Sorbane";
  ::CoTaskMemFree(roaming);
  if (!::CreateDirectoryW(folder.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
    return {};
  }
  return folder;
}

bool StartProgram(const std::wstring& program, const std::wstring& folder) {
  // The shortcut's show state (normal, minimised, maximised) goes on, and
  // so does the shortcut itself, by which the taskbar knows the program's
  // window as the one that shortcut starts.
  STARTUPINFOW own{};
  own.cb = sizeof own;
  ::GetStartupInfoW(&own);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = own.dwFlags & (STARTF_USESHOWWINDOW | STARTF_TITLEISLINKNAME);
  startup.wShowWindow = own.wShowWindow;
  if ((own.dwFlags & STARTF_TITLEISLINKNAME) != 0) {
    startup.lpTitle = own.lpTitle;
  }
  std::wstring command_line = L"\"" + program + L"\"";
  PROCESS_INFORMATION process{};
  // The program's window may come to the front, as if the shell had started it.
  ::AllowSetForegroundWindow(ASFW_ANY);
  if (!::CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &process)) {
    return false;
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return true;
}

void ReportFailure(const wchar_t* what) {
  const DWORD error = ::GetLastError();
  std::wstring text = what;
  wchar_t* reason = nullptr;
  if (::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                           FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&reason), 0, nullptr) != 0) {
    text += L"\n\n";
    text += reason;
    ::LocalFree(reason);
  }
  ::MessageBoxW(nullptr, text.c_str(), L"Sorbane", MB_OK | MB_ICONERROR);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
  const bool com = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  const std::wstring own_path = OwnPath();
  const std::wstring folder = own_path.substr(0, own_path.find_last_of(L'\\'));
  // A desktop whose own shell runs elevated (User Account Control off) would
  // hand the start back for ever.
  const bool from_desktop = std::wstring(arguments) == kFromDesktop;
  int status = 0;
  if (!from_desktop && IsElevated() && StartAsDesktopUser(own_path)) {
    status = 0;
  } else if (const std::wstring settings = SettingsFolder(); settings.empty()) {
    ReportFailure(L"Le dossier des réglages de Sorbane n'a pas pu être créé.");
    status = 1;
  } else if (!StartProgram(folder + L"\\sorbane.exe", settings)) {
    ReportFailure(L"Sorbane n'a pas pu être démarré.");
    status = 1;
  }
  if (com) {
    ::CoUninitialize();
  }
  return status;
}
