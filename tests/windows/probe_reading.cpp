#include "probe_reading.h"

#include <commctrl.h>

#include <cstdio>
#include <string>

#include "form1_table.h"
#include "statistics_texts.h"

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

namespace {

HWND ChildOf(HWND parent, const wchar_t* window_class) {
  return FindWindowExW(parent, nullptr, window_class, nullptr);
}

// The system's message font, which the statistics window uses, in a device
// context of the screen.
class MessageFont {
 public:
  MessageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    font_ = CreateFontIndirectW(&metrics.lfMessageFont);
    dc_ = GetDC(nullptr);
    old_ = SelectObject(dc_, font_);
  }
  ~MessageFont() {
    SelectObject(dc_, old_);
    ReleaseDC(nullptr, dc_);
    DeleteObject(font_);
  }
  MessageFont(const MessageFont&) = delete;
  MessageFont& operator=(const MessageFont&) = delete;

  int Width(const std::wstring& text) const {
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  }
  bool Has(wchar_t character) const {
    WORD glyph = 0xFFFF;
    return GetGlyphIndicesW(dc_, &character, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 &&
           glyph != 0xFFFF;
  }

 private:
  HFONT font_;
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace

// "chart LEFT TOP RIGHT BOTTOM" on the screen, or "chart none" when it is not
// shown; "table HSCROLL INSIDE" with 1 when the table scrolls sideways and
// the width inside its frame; then "column WIDTH TITLE_WIDTH TITLE" for each
// column, the title's width in the window's font; "font_has_narrow_space 1"
// when that font has U+202F, else 0.
int PrintStatisticsLayout(HWND statistics) {
  const MessageFont font;
  HWND chart = ChildOf(statistics, L"SorbaneOutcomeChart");
  if (chart && IsWindowVisible(chart)) {
    RECT r;
    GetWindowRect(chart, &r);
    std::printf("chart %ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
  } else {
    std::printf("chart none\n");
  }
  HWND table = ChildOf(statistics, WC_LISTVIEWW);
  if (!table)
    return 1;
  RECT inside;
  GetClientRect(table, &inside);
  std::printf("table %d %ld\n", (GetWindowLongPtrW(table, GWL_STYLE) & WS_HSCROLL) != 0,
              inside.right);
  for (std::size_t column = 0; column < sorbane::kOutcomeColumns.size(); ++column) {
    const char* title = sorbane::kOutcomeColumns[column];
    const int length = MultiByteToWideChar(CP_UTF8, 0, title, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, title, -1, wide.data(), length);
    wide.pop_back();
    const LRESULT width = SendMessageW(table, LVM_GETCOLUMNWIDTH, column, 0);
    std::printf("column %ld %d %s\n", static_cast<long>(width), font.Width(wide), title);
  }
  std::printf("font_has_narrow_space %d\n", font.Has(L'\u202F'));
  return 0;
}
