#pragma once

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

#include "form1_controller.h"
#include "form1_keys.h"

namespace sorbane {

// The modifier keys held, as the window's key rules read them.
inline unsigned ModifierKeys(Qt::KeyboardModifiers held) {
  unsigned keys = 0;
  if (held.testFlag(Qt::ShiftModifier))
    keys |= kShiftKey;
  if (held.testFlag(Qt::ControlModifier))
    keys |= kCtrlKey;
  if (held.testFlag(Qt::AltModifier))
    keys |= kAltKey;
  return keys;
}

// A Qt key event as the window's key rules read it; the keypad counts as no
// modifier.
inline KeyPress ToKeyPress(int key, Qt::KeyboardModifiers held) {
  KeyPress press;
  press.modifiers = ModifierKeys(held);
  if (held & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier))
    press.modifiers |= kOtherModifier;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      press.key = Key::kEnter;
      break;
    case Qt::Key_Escape:
      press.key = Key::kEscape;
      break;
    case Qt::Key_Space:
      press.key = Key::kSpace;
      break;
    case Qt::Key_F1:
      press.key = Key::kF1;
      break;
    case Qt::Key_F4:
      press.key = Key::kF4;
      break;
    default:
      if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        press.key = Key::kLetter;
        press.letter = static_cast<char>('A' + (key - Qt::Key_A));
      }
      break;
  }
  return press;
}

inline KeyPress ToKeyPress(const QKeyEvent& event) {
  return ToKeyPress(event.key(), event.modifiers());
}

// Alt+F4, the system's close command, for when no window manager takes it.
inline bool IsCloseCommand(const QKeyEvent& event) {
  return IsCloseCommand(ToKeyPress(event));
}

// A key with no modifier held; the keypad counts as none.
inline bool HasNoModifier(const QKeyEvent& event) {
  return ToKeyPress(event).modifiers == 0;
}

// What has the focus when the key comes, as the key rules need it.
inline KeyFocus FocusOf(const QKeyEvent& event, const QWidget* focus) {
  KeyFocus result;
  result.repeated = event.isAutoRepeat();
  if (auto* button = qobject_cast<const QPushButton*>(focus)) {
    result.kind = FocusKind::kButton;
    result.button = ButtonNamed(button->objectName().toStdString());
  } else if (qobject_cast<const QAbstractButton*>(focus)) {
    result.kind = FocusKind::kCheckBox;
  } else if (focus) {
    result.kind = FocusKind::kTextInput;
  }
  return result;
}

}  // namespace sorbane
