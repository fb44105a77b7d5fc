// A program for the setup test alone, installed under the program's name: it
// writes the settings file in the folder where it was started, as the
// program does, so that the test sees which folder the shortcut starts in.
// It is never shipped.
#include <windows.h>

int main() {
  const HANDLE file = ::CreateFileW(L".\\SorbaneV310.ini", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return 1;
  }
  static const char kContents[] = "[TForm1]\r\nFormVersion=0\r\n";
  DWORD written = 0;
  const BOOL ok = ::WriteFile(file, kContents, sizeof kContents - 1, &written, nullptr);
  return ::CloseHandle(file) && ok ? 0 : 1;
}
