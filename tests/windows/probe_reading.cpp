#include "probe_reading.h"

#include <cstdio>
#include <string>

#include "form1_table.h"

namespace {

std::string Utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

std::wstring TextOf(HWND window) {
  wchar_t text[1024] = {};
  SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                      5000, nullptr);
  return text;
}

bool IsStatic(HWND window) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  return lstrcmpiW(name, L"Static") == 0;
}

// The name as Active Accessibility documents it: a button's, a check box's
// or a picture's own text without its "&"; for a text field or a drop-down
// list, the text of the static control found going back in the order of the
// windows, a search that stops at a control that starts a group of tab stops.
std::wstring DocumentedName(HWND control, const sorbane::ControlSpec& entry) {
  if (entry.kind != sorbane::ControlKind::kEdit && entry.kind != sorbane::ControlKind::kComboBox) {
    std::wstring name;
    for (wchar_t c : TextOf(control)) {
      if (c != L'&')
        name += c;
    }
    return name;
  }
  for (HWND before = GetWindow(control, GW_HWNDPREV); before;
       before = GetWindow(before, GW_HWNDPREV)) {
    if (IsStatic(before))
      return TextOf(before);
    const LONG_PTR style = GetWindowLongPtrW(before, GWL_STYLE);
    if ((style & (WS_GROUP | WS_TABSTOP)) == (WS_GROUP | WS_TABSTOP))
      break;
  }
  return L"";
}

}  // namespace

// One line a control: its component name and the documented name, separated
// by a tab; then "tabs" and the controls that take the focus in the order of
// the windows, which is the order of Tab. (Wine's oleacc gives no
// IAccessible of another process's controls, E_NOINTERFACE, so the name is
// found here as Windows documents it.)
int PrintControlNames(HWND form) {
  const auto& table = sorbane::Form1ControlTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const sorbane::ControlSpec& entry = table[i];
    if (entry.tab_order == sorbane::kNoTabStop && entry.kind != sorbane::ControlKind::kPicture)
      continue;
    HWND control = GetDlgItem(form, 1000 + static_cast<int>(i));
    if (!control)
      return 1;
    std::printf("%s\t%s\n", entry.name, Utf8(DocumentedName(control, entry).c_str()).c_str());
  }
  std::printf("tabs");
  for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const int i = GetDlgCtrlID(child) - 1000;
    if ((GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP) && i >= 0 &&
        i < sorbane::kForm1ControlCount)
      std::printf(" %s", table[static_cast<std::size_t>(i)].name);
  }
  std::printf("\n");
  return 0;
}
