#pragma once

#include <string>
#include <vector>

#include "draw_statistics.h"

namespace sorbane {

// The scale of the statistics window's chart, for both front-ends: bars of
// the draws observed and expected by number of good numbers, on a
// logarithmic scale so that the rare top outcomes show beside the common
// ones. The scale spans eight decades under a top decade set by the largest
// value shown, with a decade of room above it; it keeps its top while the
// largest value stays within its two upper decades, so that a run, whose
// counts grow, rescales the chart once a hundredfold, not at each tenfold or
// each decade that its rarest expected counts cross.
class ChartScale {
 public:
  static constexpr int kDecades = 8;
  // The top decade of the largest counts that runs reach.
  static constexpr int kMostDecade = 10;
  // The outcomes from this number of good numbers up win; they stand on a
  // band of their own.
  static constexpr int kWinningGoodNumbers = 4;

  // The scale for these counts, given the scale shown so far.
  ChartScale Next(const std::vector<GoodNumbersCount>& counts) const;

  int Low() const { return high_ - kDecades; }
  int High() const { return high_; }

  // The height of v above the bottom of a plot so high; 0 for values below
  // the scale, the plot's height for those above it.
  double Height(double v, double plot_height) const;

  // Which decades bear a label, down from the top: every one, or every
  // second or third where a decade is lower than a line of text.
  static int LabelEvery(double decade_height, double text_height);
  bool Labelled(int decade, double plot_height, double text_height) const;

 private:
  int high_ = 1;
};

// What a screen reader announces of the chart.
inline constexpr const char* kChartName =
    "Diagramme des tirages observés et attendus par nombre de bons numéros, échelle "
    "logarithmique";

// 10 to the power d as the chart's axis shows it: "1 000", "1", "0,01"; the
// digits grouped as the statistics window's texts are.
std::string DecadeText(int d);

}  // namespace sorbane
