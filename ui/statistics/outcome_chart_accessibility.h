#pragma once

namespace sorbane {

// Lets assistive technology read the outcome chart: its name, and as its
// description each bar's counts, written when they are asked for rather
// than at each frame of a run.
void MakeOutcomeChartsAccessible();

}  // namespace sorbane
