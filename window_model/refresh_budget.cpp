#include "refresh_budget.h"

#include <algorithm>

namespace sorbane {

RefreshBudget::RefreshBudget(double share) : share_(share) {}

void RefreshBudget::Begin(std::int64_t now_ns, std::int64_t spent_ns, const RunProgress& run) {
  in_run_ = true;
  shown_ = false;
  run_start_ns_ = now_ns;
  run_start_spent_ns_ = spent_ns;
  run_start_done_ = run.done;
  refresh_spent_ns_ = -1;
}

bool RefreshBudget::Allows(std::int64_t now_ns, std::int64_t spent_ns, const RunProgress& run) {
  const bool begins = !in_run_ || run.done < run_start_done_;
  if (begins) {
    Begin(now_ns, spent_ns, run);
  } else if (refresh_spent_ns_ >= 0) {
    // What the refresh allowed at the frame before took, with its painting
    // that followed it.
    std::rotate(costs_ns_.begin(), costs_ns_.begin() + 1, costs_ns_.end());
    costs_ns_.back() = spent_ns - refresh_spent_ns_;
    costs_measured_ = std::min(costs_measured_ + 1, 3);
  }
  const std::int64_t run_spent_ns = spent_ns - run_start_spent_ns_;
  // The run's own time so far, the window's taken out.
  const double drawing_ns = static_cast<double>(now_ns - run_start_ns_ - run_spent_ns);
  if (run.done > run_start_done_)
    draw_ns_ = drawing_ns / (run.done - run_start_done_);
  bool fits;
  if (!begins && !shown_) {
    // The second frame refreshes, so that the run shows from then on.
    fits = true;
  } else if (begins && draw_ns_ <= 0) {
    // The pace of the draws is not known yet: the window's first run.
    fits = false;
  } else {
    const double to_come = draw_ns_ * std::max(0, run.planned - run.done);
    const double affordable = share_ * (drawing_ns + to_come);
    // The price of a refresh: the median of the last three, so that one far
    // costlier, as a first painting or a rescaled chart, is paid back by the
    // frames after it but does not set the price of the next, while costs
    // that stay higher do from the second one; until three are known, the
    // dearest of those known.
    std::array<std::int64_t, 3> costs = costs_ns_;
    std::nth_element(costs.begin(), costs.begin() + 1, costs.end());
    const std::int64_t price =
        costs_measured_ < 3 ? *std::max_element(costs.begin(), costs.end()) : costs[1];
    // One refresh is asked for now; another is kept for the run's end. The
    // run's first frame has next to nothing new to show, and its refresh is
    // the dearest, on top of the main window's first painting of the run:
    // it is taken only when two more fit after it, so that a costly window
    // shows the run under way rather than its first draw.
    fits = static_cast<double>(run_spent_ns + (begins ? 4 : 2) * price) <= affordable;
  }
  shown_ = shown_ || fits;
  refresh_spent_ns_ = fits ? spent_ns : -1;
  return fits;
}

}  // namespace sorbane
