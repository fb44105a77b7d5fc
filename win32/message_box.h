#pragma once

#include <windows.h>

#include <string>

namespace sorbane {

// The program's modal message box: the application title, the text
// word-wrapped within half the screen's width, one "OK" button that is both
// the default and the cancel button. Its outer top-left corner stands at x, y;
// a negative coordinate keeps the screen-centred value on that axis. Enter,
// Esc, Space and the close box close it; Ctrl+C beeps and copies its content.
// Returns when it is closed.
void ShowMessageBoxAt(HWND owner, const std::string& text, int x, int y);

}  // namespace sorbane
