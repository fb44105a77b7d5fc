#pragma once

#include <QString>

namespace sorbane {

// The failure's message as the error box shows it: a "." is added when the
// message ends in a character that comes after "." (a letter, a digit...).
QString ErrorBoxText(const QString& message);

// The standard message box with the application title, the error icon and the
// message, shown until the user closes it.
void ExecErrorBox(const QString& message);

// The error box of a failure that escaped a handler. Once the program is
// ending it closes at once.
void ShowErrorBox(const QString& message);

}  // namespace sorbane
