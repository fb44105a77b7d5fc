#include "window_keys.h"

namespace sorbane {

// The modifier keys held at the time of the message being handled.
unsigned HeldModifiers() {
  unsigned held = 0;
  if (GetKeyState(VK_SHIFT) < 0)
    held |= kShiftKey;
  if (GetKeyState(VK_CONTROL) < 0)
    held |= kCtrlKey;
  if (GetKeyState(VK_MENU) < 0)
    held |= kAltKey;
  if (GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0)
    held |= kOtherModifier;
  return held;
}

KeyPress ToKeyPress(const MSG& msg) {
  const WPARAM virtual_key = msg.wParam;
  KeyPress key;
  key.modifiers = HeldModifiers();
  // Alt with a key, Ctrl not held: the system's unless the window uses it up.
  key.to_system = msg.message == WM_SYSKEYDOWN;
  if (virtual_key >= 'A' && virtual_key <= 'Z') {
    key.key = Key::kLetter;
    key.letter = static_cast<char>(virtual_key);
    return key;
  }
  switch (virtual_key) {
    case VK_RETURN:
      key.key = Key::kEnter;
      break;
    case VK_ESCAPE:
      key.key = Key::kEscape;
      break;
    case VK_SPACE:
      key.key = Key::kSpace;
      break;
    case VK_F1:
      key.key = Key::kF1;
      break;
    case VK_F4:
      key.key = Key::kF4;
      break;
    default:
      break;
  }
  return key;
}

KeyFocus FocusOf(const Form1Controls& controls, const MSG& msg) {
  KeyFocus focus;
  focus.repeated = (msg.lParam & (1 << 30)) != 0;
  focus.list_open = SendMessageW(controls.Get("ComboBox1"), CB_GETDROPPEDSTATE, 0, 0) != 0;
  HWND control = GetFocus();
  if (!control)
    return focus;
  // The size selector's text field is a child of the selector.
  if (!controls.Has(control) && controls.Has(GetParent(control)))
    control = GetParent(control);
  if (!controls.Has(control))
    return focus;
  const ControlSpec& entry = controls.Entry(control);
  switch (entry.kind) {
    case ControlKind::kButton:
      focus.kind = FocusKind::kButton;
      focus.button = ButtonNamed(entry.name);
      break;
    case ControlKind::kCheckBox:
      focus.kind = FocusKind::kCheckBox;
      break;
    default:
      focus.kind = FocusKind::kTextInput;
      break;
  }
  return focus;
}

}  // namespace sorbane
