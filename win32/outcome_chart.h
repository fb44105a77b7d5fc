#pragma once

#include <windows.h>

#include <vector>

#include "chart_scale.h"
#include "draw_statistics.h"

namespace sorbane {

// The statistics window's chart: bars of the draws observed and expected by
// number of good numbers on the shared logarithmic scale (chart_scale.h),
// with the band of the winning outcomes, the decades, the axes and a legend,
// painted with GDI through a bitmap, so that a run's frames do not flicker.
class OutcomeChart {
 public:
  OutcomeChart(HWND parent, HINSTANCE instance);
  OutcomeChart(const OutcomeChart&) = delete;
  OutcomeChart& operator=(const OutcomeChart&) = delete;

  HWND Handle() const { return window_; }
  // The font of its texts, and whether that font has the narrow no-break
  // space that groups the decades' digits.
  void SetFont(HFONT font, bool has_narrow_space);
  void SetCounts(const std::vector<GoodNumbersCount>& counts);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
  void Paint(HDC dc, const RECT& area) const;
  int Scale(int pixels) const;

  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  bool has_narrow_space_ = true;
  std::vector<GoodNumbersCount> counts_;
  ChartScale scale_;
};

}  // namespace sorbane
