#include "refresh_budget.h"

#include <algorithm>

namespace sorbane {

RefreshBudget::RefreshBudget(double share) : share_(share) {}

bool RefreshBudget::Allows(std::int64_t now_ns, std::int64_t spent_ns) {
  if (!in_run_) {
    // The run is only beginning: the window still shows what it had before.
    in_run_ = true;
    first_shown_ = false;
    run_start_ns_ = now_ns;
    run_start_spent_ns_ = spent_ns;
    refresh_spent_ns_ = -1;
    return false;
  }
  if (!first_shown_) {
    first_shown_ = true;
    refresh_spent_ns_ = spent_ns;
    return true;
  }
  if (refresh_spent_ns_ >= 0) {
    // What the refresh allowed at the frame before took, with its painting
    // that followed it.
    std::rotate(costs_ns_.begin(), costs_ns_.begin() + 1, costs_ns_.end());
    costs_ns_.back() = spent_ns - refresh_spent_ns_;
  }
  const double affordable = share_ * static_cast<double>(now_ns - run_start_ns_);
  // The price of a refresh: the median of the last three, so that one far
  // costlier, as a first painting or a rescaled chart, is paid back by the
  // frames after it but does not set the price of the next, while costs
  // that stay higher do from the second one. One refresh is asked for now;
  // the other is kept for the run's end.
  std::array<std::int64_t, 3> costs = costs_ns_;
  std::nth_element(costs.begin(), costs.begin() + 1, costs.end());
  const std::int64_t price = costs[1];
  const bool fits = static_cast<double>(spent_ns - run_start_spent_ns_ + 2 * price) <= affordable;
  refresh_spent_ns_ = fits ? spent_ns : -1;
  return fits;
}

}  // namespace sorbane
