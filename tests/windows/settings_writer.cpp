// A program for the setup test alone, installed under the program's name: it
// writes the settings file in the folder where it was started, as the
// program does, so that the test sees which folder the shortcut starts in.
// Then, while a file named "hold" stands in that folder, it keeps running,
// so that the test sees what the uninstaller does while the program runs.
// It is never shipped.
#include <windows.h>

namespace {

bool WriteSettings() {
  const HANDLE file = ::CreateFileW(L".\\SorbaneV310.ini", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return false;
  }
  static const char kContents[] = "[TForm1]\r\nFormVersion=0\r\n";
  DWORD written = 0;
  const BOOL ok = ::WriteFile(file, kContents, sizeof kContents - 1, &written, nullptr);
  return ::CloseHandle(file) && ok;
}

// Returns once no file "hold" stands in the current folder.
bool WaitWhileHeld() {
  const HANDLE change = ::FindFirstChangeNotificationW(L".", FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
  if (change == INVALID_HANDLE_VALUE) {
    return false;
  }
  bool ok = true;
  while (ok && ::GetFileAttributesW(L".\\hold") != INVALID_FILE_ATTRIBUTES) {
    ok = ::WaitForSingleObject(change, INFINITE) == WAIT_OBJECT_0 &&
         ::FindNextChangeNotification(change);
  }
  ::FindCloseChangeNotification(change);
  return ok;
}

}  // namespace

int main() {
  return WriteSettings() && WaitWhileHeld() ? 0 : 1;
}
