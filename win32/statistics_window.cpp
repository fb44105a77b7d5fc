/*
 * Runs the statistics window, created on first Show beside its owner: a notice, rows of captions
 * and values, a bold sentence, an outcome chart and a report list view. Refresh and FollowFrame
 * ask the StatisticsRefresh member for content, and ShowContent writes it into the controls,
 * changing only texts that differ. LayOut stacks the controls and FitColumns sizes the table; both
 * run again on WM_SIZE, and LayOut also runs when a row's stress changes. Closing and Esc only
 * hide the window, so its controls and fonts last until the destructor.
 */
#include "statistics_window.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "application.h"
#include "box_class.h"
#include "dpi.h"
#include "statistics_texts.h"
#include "vector_state.h"
#include "wide_text.h"

namespace sorbane {

namespace {

constexpr wchar_t kClassName[] = L"TStatisticsForm";
// The menu entry's command id; it must not be 0, which TrackPopupMenu with TPM_RETURNCMD returns
// when the menu is dismissed.
constexpr UINT kShowCommand = 1;
constexpr int kFigureRows = static_cast<int>(kStatisticsFigureCount);

// Sets the text only when it differs from the shown one, so unchanged figures repaint nothing; a
// text of 1024 characters or more never matches the truncated copy and is set every time.
void SetText(HWND control, const std::string& text) {
  const std::wstring wide = Wide(text);
  wchar_t current[1024] = {};
  GetWindowTextW(control, current, 1024);
  if (wide != current)
    SetWindowTextW(control, wide.c_str());
}

void SetCell(HWND table, int row, int column, const std::string& text) {
  std::wstring wide = Wide(text);
  wchar_t current[256] = {};
  ListView_GetItemText(table, row, column, current, 256);
  if (wide != current)
    ListView_SetItemText(table, row, column, wide.data());
}

// Whether the font has a glyph of its own for the character.
bool FontHas(HFONT font, wchar_t character) {
  // GGI_MARK_NONEXISTING_GLYPHS gives 0xFFFF for a missing character instead of the default glyph;
  // the old object is selected back before the screen DC is released.
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  WORD glyph = 0xFFFF;
  const bool found =
      GetGlyphIndicesW(dc, &character, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 &&
      glyph != 0xFFFF;
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return found;
}

}  // namespace

// The window goes first, taking its child controls with it, since WM_SETFONT left them using the
// fonts; before Create all three handles are null and nothing is freed.
StatisticsWindow::~StatisticsWindow() {
  if (window_)
    DestroyWindow(window_);
  for (HFONT font : {font_, bold_}) {
    if (font)
      DeleteObject(font);
  }
}

void StatisticsWindow::OfferMenu(int x, int y) {
  // (-1, -1) is the keyboard's menu request; the menu then opens 40 pixels in from the owner's
  // top-left corner.
  if (x == -1 && y == -1) {
    RECT r;
    GetWindowRect(owner_, &r);
    x = r.left + 40;
    y = r.top + 40;
  }
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, kShowCommand, L"&Statistiques…");
  // TPM_RETURNCMD returns the chosen id instead of posting WM_COMMAND, so the menu can be
  // destroyed at once and the choice acted on here.
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, x, y, 0, owner_, nullptr));
  DestroyMenu(menu);
  if (chosen == kShowCommand)
    Show();
}

void StatisticsWindow::Show() {
  if (!window_) {
    Create();
    Application::Instance().AddModeless(window_);
  }
  ShowWindow(window_, SW_SHOWNORMAL);
  SetForegroundWindow(window_);
  // Refresh comes after ShowWindow because it does nothing while the window is hidden.
  Refresh();
}

void StatisticsWindow::Create() {
  HINSTANCE instance = Application::Instance().Handle();
  RegisterBoxClass(kClassName, WindowProc);

  // Read before any Scale call, since Scale multiplies by dpi_; the window takes its owner's DPI.
  dpi_ = WindowDpi(owner_);
  RECT owner;
  GetWindowRect(owner_, &owner);
  // this is the creation parameter that WindowProc stores at WM_NCCREATE; the window opens at the
  // owner's right edge, level with its top.
  window_ =
      CreateWindowExW(0, kClassName, L"Statistiques – Sorbane", WS_OVERLAPPEDWINDOW, owner.right,
                      owner.top, Scale(620), Scale(640), owner_, nullptr, instance, this);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  // The regular font is the system's message font; the bold one is the same with only the weight
  // changed.
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  font_ = CreateFontIndirectW(&metrics.lfMessageFont);
  metrics.lfMessageFont.lfWeight = FW_BOLD;
  bold_ = CreateFontIndirectW(&metrics.lfMessageFont);
  // Digits grouped with a character the font has (Wine's stand-in for the
  // system font lacks U+202F, Segoe UI has it).
  font_has_narrow_space_ = FontHas(font_, L'\u202F');
  refresh_.SetFontHasNarrowSpace(font_has_narrow_space_);

  // Statics start hidden and zero-sized: ShowContent decides which show and LayOut places them;
  // SS_NOPREFIX keeps an '&' in the game's texts literal.
  const auto make_static = [&](const wchar_t* text, DWORD style) {
    HWND control = CreateWindowExW(0, L"STATIC", text, WS_CHILD | SS_NOPREFIX | style, 0, 0, 0, 0,
                                   window_, nullptr, instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return control;
  };
  notice_ = make_static(L"", SS_LEFT);
  for (int row = 0; row < kFigureRows; ++row) {
    captions_[row] = make_static(L"", SS_RIGHT);
    values_[row] = make_static(L"", SS_LEFT);
  }
  sentence_ = make_static(L"", SS_LEFT);
  SendMessageW(sentence_, WM_SETFONT, reinterpret_cast<WPARAM>(bold_), FALSE);

  chart_ = std::make_unique<OutcomeChart>(window_, instance);
  chart_->SetFont(font_, font_has_narrow_space_);

  table_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                           WS_CHILD | WS_TABSTOP | LVS_REPORT | LVS_NOSORTHEADER, 0, 0, 0, 0,
                           window_, nullptr, instance, nullptr);
  SendMessageW(table_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  ListView_SetExtendedListViewStyle(table_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  // The first three columns are centred, the rest right-aligned; the width of 80 holds only until
  // FitColumns.
  for (int column = 0; column < static_cast<int>(kOutcomeColumnCount); ++column) {
    std::wstring title = Wide(kOutcomeColumns[static_cast<std::size_t>(column)]);
    LVCOLUMNW info{};
    info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    info.fmt = column < 3 ? LVCFMT_CENTER : LVCFMT_RIGHT;
    info.cx = Scale(80);
    info.pszText = title.data();
    ListView_InsertColumn(table_, column, &info);
  }
  LayOut();
}

// Figures on top, each caption right-aligned before its value, the sentence
// below them, then the chart and the table sharing the rest, a third and two
// thirds, the chart never lower than its legend, scale and axis need.
void StatisticsWindow::LayOut() {
  RECT client;
  GetClientRect(window_, &client);
  const int margin = Scale(10);
  const int line = Scale(20);
  const int caption_width = Scale(150);
  const int width = client.right - 2 * margin;
  // The notice takes the figures' place, four lines high, since ShowContent shows either it or the
  // figures, never both.
  SetWindowPos(notice_, nullptr, margin, margin, width, 4 * line, SWP_NOZORDER);
  int top = margin;
  for (int row = 0; row < kFigureRows; ++row) {
    const int height = stressed_[static_cast<std::size_t>(row)] ? 2 * line : line;
    SetWindowPos(captions_[row], nullptr, margin, top, caption_width, height, SWP_NOZORDER);
    SetWindowPos(values_[row], nullptr, margin + caption_width + Scale(8), top,
                 width - caption_width - Scale(8), height, SWP_NOZORDER);
    top += height;
  }
  SetWindowPos(sentence_, nullptr, margin, top, width, 2 * line, SWP_NOZORDER);
  top += 2 * line;
  const int rest = std::max(0, static_cast<int>(client.bottom) - top - margin);
  // A third of the rest, at least 170 scaled pixels but never more than the rest: at 96 DPI a rest
  // of 600 gives 200, 300 gives 170, 120 gives 120.
  const int chart_height = std::min(rest, std::max(Scale(170), rest / 3));
  SetWindowPos(chart_->Handle(), nullptr, margin, top, width, chart_height, SWP_NOZORDER);
  top += chart_height + Scale(6);
  SetWindowPos(table_, nullptr, margin, top, width,
               std::max(0, static_cast<int>(client.bottom) - top - margin), SWP_NOZORDER);
  FitColumns();
}

void StatisticsWindow::FitColumns() {
  constexpr int kColumns = static_cast<int>(kOutcomeColumnCount);
  std::array<int, kOutcomeColumnCount> widths{};
  // A column's header, and its cells, with the room that the list view
  // leaves around a text.
  for (int column = 0; column < kColumns; ++column) {
    const std::wstring title = Wide(kOutcomeColumns[static_cast<std::size_t>(column)]);
    int need = ListView_GetStringWidth(table_, title.c_str()) + Scale(16);
    for (int row = 0; row < ListView_GetItemCount(table_); ++row) {
      wchar_t text[256] = {};
      ListView_GetItemText(table_, row, column, text, 256);
      need = std::max(need, ListView_GetStringWidth(table_, text) + Scale(14));
    }
    widths[static_cast<std::size_t>(column)] = need;
  }
  // The width inside the frame, a vertical scroll bar's width kept for when
  // the rows outgrow the view.
  RECT frame;
  GetWindowRect(table_, &frame);
  const int inside =
      frame.right - frame.left - 2 * GetSystemMetrics(SM_CXEDGE) - GetSystemMetrics(SM_CXVSCROLL);
  int total = 0;
  for (int width : widths)
    total += width;
  // Spare width is shared evenly, the remainder going to the last column: four columns and 70
  // spare pixels give 17, 17, 17 and 19. Needs above the inside width leave spare at 0.
  const int spare = std::max(0, inside - total);
  for (int column = 0; column < kColumns; ++column) {
    int width = widths[static_cast<std::size_t>(column)] + spare / kColumns;
    if (column == kColumns - 1)
      width += spare % kColumns;
    if (ListView_GetColumnWidth(table_, column) != width)
      ListView_SetColumnWidth(table_, column, width);
  }
}

// The window is not created here; created_ is the origin of the elapsed time that FollowFrame
// passes to AtFrame.
StatisticsWindow::StatisticsWindow(const Game& game, HWND owner)
    : owner_(owner), refresh_(game), created_(std::chrono::steady_clock::now()) {}

void StatisticsWindow::Refresh() {
  if (!window_ || !IsWindowVisible(window_))
    return;
  if (const std::optional<StatisticsContent> content = refresh_.AtEventEnd())
    ShowContent(*content);
}

void StatisticsWindow::FollowFrame() {
  if (!window_ || !IsWindowVisible(window_))
    return;
  const auto start = std::chrono::steady_clock::now();
  const auto ns = [](std::chrono::steady_clock::duration d) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
  };
  // AtFrame gets the time since construction and the time these refreshes have spent so far, the
  // two measures the window's share of the run is judged by.
  const std::optional<StatisticsContent> content =
      refresh_.AtFrame(ns(start - created_), spent_ns_);
  if (!content)
    return;
  ShowContent(*content);
  // Painted now, not when the run next gives way to messages, so that the
  // refresh's time is known with its painting.
  RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  // The system's painting can leave the processor's wide registers half in
  // use, which would slow the run's every draw until the next frame.
  ClearUpperVectorState();
  spent_ns_ += ns(std::chrono::steady_clock::now() - start);
}

void StatisticsWindow::ShowContent(const StatisticsContent& content) {
  // A non-empty notice replaces everything else; an empty one means figures. SW_SHOWNA shows a
  // control without activating anything.
  const bool figures = content.notice.empty();
  ShowWindow(notice_, figures ? SW_HIDE : SW_SHOWNA);
  for (int row = 0; row < kFigureRows; ++row) {
    ShowWindow(captions_[row], figures ? SW_SHOWNA : SW_HIDE);
    ShowWindow(values_[row], figures ? SW_SHOWNA : SW_HIDE);
  }
  ShowWindow(chart_->Handle(), figures ? SW_SHOWNA : SW_HIDE);
  ShowWindow(table_, figures ? SW_SHOWNA : SW_HIDE);
  if (!figures) {
    ShowWindow(sentence_, SW_HIDE);
    SetText(notice_, content.notice);
    return;
  }
  const auto& rows = content.figures;
  bool relayout = false;
  // content.figures may hold at most kStatisticsFigureCount rows, the size of the arrays indexed
  // here.
  for (std::size_t row = 0; row < rows.size(); ++row) {
    SetText(captions_[row], rows[row].caption);
    SetText(values_[row], rows[row].value);
    // A stress change swaps the value's font and its row's height, so the layout runs once after
    // the loop.
    if (stressed_[row] != rows[row].stressed) {
      stressed_[row] = rows[row].stressed;
      SendMessageW(values_[row], WM_SETFONT,
                   reinterpret_cast<WPARAM>(rows[row].stressed ? bold_ : font_), TRUE);
      relayout = true;
    }
  }
  if (relayout)
    LayOut();
  SetText(sentence_, content.sentence);
  ShowWindow(sentence_, content.sentence.empty() ? SW_HIDE : SW_SHOWNA);

  chart_->SetCounts(content.statistics.good_numbers);

  const std::vector<OutcomeTexts>& lines = content.lines;
  const int count = static_cast<int>(lines.size());
  // The list is trimmed or extended at its end to the line count, then SetCell fills each cell.
  while (ListView_GetItemCount(table_) > count)
    ListView_DeleteItem(table_, ListView_GetItemCount(table_) - 1);
  while (ListView_GetItemCount(table_) < count) {
    LVITEMW item{};
    item.iItem = ListView_GetItemCount(table_);
    ListView_InsertItem(table_, &item);
  }
  for (int row = 0; row < count; ++row)
    for (std::size_t column = 0; column < kOutcomeColumnCount; ++column)
      SetCell(table_, row, static_cast<int>(column), lines[static_cast<std::size_t>(row)][column]);
  FitColumns();
}

LRESULT CALLBACK StatisticsWindow::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  // this is stored at WM_NCCREATE; messages that come before it find no pointer, hence the null
  // checks below.
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(
        window, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
  }
  auto* self = reinterpret_cast<StatisticsWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_SIZE:
      if (self && self->table_)
        self->LayOut();
      break;
    case WM_COMMAND:
      // Esc, through the dialog keys of the message loop.
      if (LOWORD(w) == IDCANCEL)
        ShowWindow(window, SW_HIDE);
      return 0;
    case WM_CLOSE:
      ShowWindow(window, SW_HIDE);
      return 0;
    case WM_CTLCOLORSTATIC:
      // Only the sentence is dark red; every static draws transparently over the returned
      // button-face brush.
      if (self && reinterpret_cast<HWND>(l) == self->sentence_)
        SetTextColor(reinterpret_cast<HDC>(w), RGB(160, 0, 0));
      SetBkMode(reinterpret_cast<HDC>(w), TRANSPARENT);
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    default:
      break;
  }
  return DefWindowProcW(window, message, w, l);
}

}  // namespace sorbane
