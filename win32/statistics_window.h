#pragma once

#include <windows.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

#include "outcome_chart.h"
#include "statistics_refresh.h"

namespace sorbane {

class Game;

// The statistics window: the draws of the current combination since the
// counters were last zeroed, against the exact odds of the game (figures and
// a table by good numbers). It reads the game when told to refresh and
// changes nothing in it. Opened from the main window's background menu.
class StatisticsWindow {
 public:
  StatisticsWindow(const Game& game, HWND owner);
  ~StatisticsWindow();
  StatisticsWindow(const StatisticsWindow&) = delete;
  StatisticsWindow& operator=(const StatisticsWindow&) = delete;

  // The background menu at a screen point (-1, -1: beside the window, from
  // the keyboard); its one entry opens the window.
  void OfferMenu(int x, int y);
  // Opens the window, or raises it when open.
  void Show();
  // Shows the game's current figures, at the end of an event or before a
  // box; nothing when the window is not shown or the figures have not
  // changed.
  void Refresh();
  // At a frame of a run: shows them, painted at once, when the window's
  // share of the run allows.
  void FollowFrame();

  HWND Handle() const { return window_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
  void Create();
  void ShowContent(const StatisticsContent& content);
  void LayOut();
  // Widens the table's columns to their headers and cells, and shares the
  // rest of its width among them.
  void FitColumns();
  int Scale(int pixels) const { return MulDiv(pixels, dpi_, 96); }

  HWND owner_;
  HWND window_ = nullptr;
  HWND notice_ = nullptr;
  std::array<HWND, kStatisticsFigureCount> captions_{};
  std::array<HWND, kStatisticsFigureCount> values_{};
  // Stressed rows are in bold, two lines high.
  std::array<bool, kStatisticsFigureCount> stressed_{};
  HWND sentence_ = nullptr;
  std::unique_ptr<OutcomeChart> chart_;
  HWND table_ = nullptr;
  HFONT font_ = nullptr;
  HFONT bold_ = nullptr;
  bool font_has_narrow_space_ = true;
  int dpi_ = 96;
  StatisticsRefresh refresh_;
  std::chrono::steady_clock::time_point created_;
  // The time that the refreshes at frames have taken, painting included.
  std::int64_t spent_ns_ = 0;
};

}  // namespace sorbane
