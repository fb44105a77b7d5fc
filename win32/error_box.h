#pragma once

#include <windows.h>

#include <string>

namespace sorbane {

// The standard message box with the application title, the error icon and
// the failure's message (a "." added after a letter or a digit), placed by
// the system and shown until the user closes it.
void ExecErrorBox(HWND owner, const std::string& message);

// The error box of a failure that escaped a handler. Once the program is
// ending it closes at once.
void ShowErrorBox(HWND owner, const std::string& message);

}  // namespace sorbane
