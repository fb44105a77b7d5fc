#pragma once

#include <QString>

namespace sorbane {

// Shows a modal box with the text, without icon, under the application title,
// with one "OK" button, its outer top-left corner at x, y (a negative
// coordinate keeps the screen-centred value on its axis), and returns when the
// user has closed it. Once the program is ending it returns at once.
void ShowMessageAt(const QString& text, int x, int y);

}  // namespace sorbane
