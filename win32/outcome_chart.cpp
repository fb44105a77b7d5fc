/*
 * Draws the statistics chart in its own child window. SetCounts stores new counts, advances scale_
 * through ChartScale::Next and invalidates, but does nothing when the counts are unchanged.
 * WM_PAINT draws into an off-screen bitmap through Paint and copies it whole to the window. Paint
 * derives every position from the client area, the font's line height and the window's resolution:
 * legend on top, a log-scale plot with a grid line per decade, paired bars per number of good
 * numbers, a band over the winning outcomes, and captions under the axis.
 */
#include "outcome_chart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dpi.h"
#include "statistics_texts.h"
#include "wide_text.h"

namespace sorbane {

namespace {

constexpr wchar_t kClassName[] = L"SorbaneOutcomeChart";
// Fill of the observed-draws bars and their legend box.
constexpr COLORREF kObserved = RGB(38, 98, 170);
// Fill of the expected-draws bars, drawn outlined.
constexpr COLORREF kExpected = RGB(214, 214, 214);
constexpr COLORREF kOutline = RGB(120, 120, 120);
// Background band behind the winning outcomes, and the colour of its caption.
constexpr COLORREF kWinningBand = RGB(232, 246, 232);
constexpr COLORREF kWinningText = RGB(40, 110, 40);
// Colour of the horizontal line at each decade.
constexpr COLORREF kGrid = RGB(225, 225, 225);

void Fill(HDC dc, const RECT& r, COLORREF colour) {
  SetBkColor(dc, colour);
  // ExtTextOutW with ETO_OPAQUE and no text fills the rectangle with the background colour. That
  // colour is left set on the device context.
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

// A rectangle with a one-pixel outline inside its edge.
void Outlined(HDC dc, const RECT& r, COLORREF fill) {
  // The whole rectangle takes the outline colour, then the inside takes the fill. A rectangle
  // 10×20 gets an 8×18 fill, and one 2 pixels wide or high stays all outline.
  Fill(dc, r, kOutline);
  if (r.right - r.left > 2 && r.bottom - r.top > 2)
    Fill(dc, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, fill);
}

void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour) {
  // A pen is made and deleted around every single line.
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  SelectObject(dc, old);
  DeleteObject(pen);
}

int TextWidth(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

void Text(HDC dc, RECT r, const std::wstring& text, UINT format, COLORREF colour) {
  SetTextColor(dc, colour);
  // DT_NOCLIP lets text run past its rectangle rather than being cut.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
            format | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
}

}  // namespace

OutcomeChart::OutcomeChart(HWND parent, HINSTANCE instance) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = kClassName;
  // The class is registered on every construction.
  RegisterClassExW(&window_class);
  // Its text is the name that a screen reader reads.
  window_ = CreateWindowExW(0, kClassName, Wide(kChartName).c_str(), WS_CHILD, 0, 0, 0, 0, parent,
                            nullptr, instance, this);
}

void OutcomeChart::SetFont(HFONT font, bool has_narrow_space) {
  // The font is only borrowed: nothing here deletes it.
  font_ = font;
  has_narrow_space_ = has_narrow_space;
  InvalidateRect(window_, nullptr, FALSE);
}

void OutcomeChart::SetCounts(const std::vector<GoodNumbersCount>& counts) {
  // Counts equal in number and in every observed and expected value leave the chart, and the
  // scale, as they were.
  bool same = counts.size() == counts_.size();
  for (std::size_t i = 0; same && i < counts.size(); ++i)
    same = counts[i].observed == counts_[i].observed && counts[i].expected == counts_[i].expected;
  if (same)
    return;
  counts_ = counts;
  // The scale is advanced from the previous one with the new counts before the repaint.
  scale_ = scale_.Next(counts);
  InvalidateRect(window_, nullptr, FALSE);
}

int OutcomeChart::Scale(int pixels) const {
  // Reads the window's current resolution on each call, so sizes follow the monitor the window is
  // on: 12 at 144 dpi gives 18.
  return MulDiv(pixels, WindowDpi(window_), 96);
}

// The legend on top, the plot under it with the decades on its left, the
// numbers of good numbers and their caption below.
void OutcomeChart::Paint(HDC dc, const RECT& area) const {
  Fill(dc, area, GetSysColor(COLOR_WINDOW));
  // With no counts the chart shows only its background.
  if (counts_.empty())
    return;
  HGDIOBJ old_font = SelectObject(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int line = metrics.tmHeight;
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  const auto decade_text = [&](int d) {
    return Wide(GroupedForFont(DecadeText(d), has_narrow_space_));
  };

  int axis_width = 0;
  // The axis is as wide as the widest decade label plus a 12-pixel gap, scaled.
  for (int d = scale_.Low(); d <= scale_.High(); ++d)
    axis_width = std::max(axis_width, TextWidth(dc, decade_text(d)) + Scale(12));
  const int legend_height = line + Scale(8);
  // Below the plot sit two text lines, the numbers of good numbers and the caption, with scaled
  // gaps; 10 scaled pixels stay free on the right.
  const RECT plot{axis_width, legend_height + Scale(4), area.right - Scale(10),
                  area.bottom - 2 * line - Scale(14)};
  const int plot_height = plot.bottom - plot.top;
  // A plot under 20 scaled pixels on either side is not drawn; only the background shows.
  if (plot.right - plot.left < Scale(20) || plot_height < Scale(20)) {
    SelectObject(dc, old_font);
    return;
  }
  const int categories = static_cast<int>(counts_.size());
  // Slots are fractional, and each left edge is truncated, so the slots tile the plot without
  // gaps. A 500-pixel plot with 7 categories gives slots of 71.43, and slot 3 starts 214 pixels
  // in.
  const double slot = static_cast<double>(plot.right - plot.left) / categories;
  const auto slot_left = [&](int good) { return plot.left + static_cast<int>(good * slot); };

  // The winning outcomes on a light band.
  constexpr int kWinning = ChartScale::kWinningGoodNumbers;
  // The band runs from the first winning slot to the right edge and appears only when the counts
  // reach that many good numbers.
  if (categories > kWinning) {
    const RECT band{slot_left(kWinning), plot.top, plot.right, plot.bottom};
    Fill(dc, band, kWinningBand);
    Text(dc, RECT{band.left, band.top + Scale(2), band.right - Scale(4), band.top + line},
         L"gagnants", DT_RIGHT | DT_TOP, kWinningText);
  }

  for (int d = scale_.Low(); d <= scale_.High(); ++d) {
    // Each decade's grid line sits at the scale's height for 10 to that power.
    const int y = plot.bottom - static_cast<int>(scale_.Height(std::pow(10.0, d), plot_height));
    Line(dc, plot.left, y, plot.right, y, kGrid);
    // The scale decides whether a decade's label fits among its neighbours at this plot height and
    // line height.
    if (scale_.Labelled(d, plot_height, line))
      Text(dc, RECT{0, y - line / 2, axis_width - Scale(6), y - line / 2 + line}, decade_text(d),
           DT_RIGHT | DT_VCENTER, text);
  }

  // Each bar takes 36% of a slot, never under 2 pixels. The observed and expected bars stand side
  // by side, centred: a 71.43 slot gives bars of 25 and a 10-pixel offset.
  const int bar = std::max(2, static_cast<int>(slot * 0.36));
  for (int good = 0; good < categories; ++good) {
    const int x = slot_left(good) + static_cast<int>((slot - 2 * bar) / 2);
    const auto top = [&](double v) {
      return plot.bottom - static_cast<int>(std::lround(scale_.Height(v, plot_height)));
    };
    const int observed = top(static_cast<double>(counts_[good].observed));
    const int expected = top(counts_[good].expected);
    // A value whose height rounds to zero draws no bar.
    if (observed < plot.bottom)
      Fill(dc, RECT{x, observed, x + bar, plot.bottom}, kObserved);
    if (expected < plot.bottom)
      Outlined(dc, RECT{x + bar, expected, x + 2 * bar, plot.bottom + 1}, kExpected);
    // Each slot's number of good numbers is centred under it.
    Text(dc, RECT{slot_left(good), plot.bottom + Scale(2), slot_left(good + 1), plot.bottom + line},
         std::to_wstring(good), DT_CENTER | DT_TOP, text);
  }
  Line(dc, plot.left, plot.bottom, plot.right, plot.bottom, text);
  Line(dc, plot.left, plot.bottom, plot.left, plot.top, text);
  Text(
      dc,
      RECT{plot.left, plot.bottom + line + Scale(4), plot.right, plot.bottom + 2 * line + Scale(4)},
      L"Bons numéros", DT_CENTER | DT_TOP, text);

  // The legend.
  const int box = line - Scale(4);
  // The legend starts at the plot's left and advances past each box and caption.
  int x = plot.left;
  const auto legend = [&](COLORREF colour, const wchar_t* caption) {
    Outlined(dc, RECT{x, Scale(6), x + box, Scale(6) + box}, colour);
    x += box + Scale(4);
    Text(dc, RECT{x, Scale(4), x + TextWidth(dc, caption), Scale(4) + line}, caption, DT_LEFT,
         text);
    x += TextWidth(dc, caption) + Scale(16);
  };
  legend(kObserved, L"Tirages observés");
  legend(kExpected, L"Tirages attendus");
  // The scale note follows the last legend entry and may be cut by the right edge.
  Text(dc, RECT{x, Scale(4), area.right, Scale(4) + line}, L"(échelle logarithmique)", DT_LEFT,
       text);
  SelectObject(dc, old_font);
}

LRESULT CALLBACK OutcomeChart::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(
        window, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
  }
  const auto* self = reinterpret_cast<OutcomeChart*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_ERASEBKGND:
      // Skipping the erase avoids a blank frame before the bitmap is copied.
      return 1;  // the painting covers it all
    case WM_SIZE:
      // The layout depends on the size, so every resize repaints the whole chart.
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT area;
      GetClientRect(window, &area);
      // Through a bitmap: the window shows each frame whole.
      HDC buffer = CreateCompatibleDC(dc);
      // At least 1×1, so a zero-sized client still gets a bitmap.
      HBITMAP bitmap =
          CreateCompatibleBitmap(dc, std::max<LONG>(1, area.right), std::max<LONG>(1, area.bottom));
      HGDIOBJ old = SelectObject(buffer, bitmap);
      if (self)
        self->Paint(buffer, area);
      // The finished frame reaches the window in one copy, so no half-drawn state is ever shown.
      BitBlt(dc, 0, 0, area.right, area.bottom, buffer, 0, 0, SRCCOPY);
      SelectObject(buffer, old);
      DeleteObject(bitmap);
      DeleteDC(buffer);
      EndPaint(window, &paint);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(window, message, w, l);
}

}  // namespace sorbane
