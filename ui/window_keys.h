#pragma once

#include <QKeyEvent>

namespace sorbane {

// Alt+F4, the system's close command, for when no window manager takes it.
inline bool IsCloseCommand(const QKeyEvent& event) {
  return event.key() == Qt::Key_F4 && event.modifiers() == Qt::AltModifier;
}

// A key with no modifier held; the keypad counts as none.
inline bool HasNoModifier(const QKeyEvent& event) {
  return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace sorbane
