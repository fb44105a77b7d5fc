#include "refresh_budget.h"

namespace sorbane {

RefreshBudget::RefreshBudget(double share, std::int64_t pause_ns)
    : share_(share), pause_ns_(pause_ns) {}

bool RefreshBudget::Allows(std::int64_t now_ns, std::int64_t spent_ns) {
  if (last_frame_ns_ < 0 || now_ns - last_frame_ns_ > pause_ns_) {
    run_start_ns_ = now_ns;
    run_start_spent_ns_ = spent_ns;
  } else if (refresh_spent_ns_ >= 0) {
    // What the refresh allowed at the frame before took, with its painting
    // that followed it.
    cost_before_ns_ = last_cost_ns_;
    last_cost_ns_ = spent_ns - refresh_spent_ns_;
  }
  last_frame_ns_ = now_ns;
  const double affordable = share_ * static_cast<double>(now_ns - run_start_ns_);
  // The price of the next refresh: the mean of the last two, so that one
  // far costlier, as a first painting or a rescaled chart, is paid back by
  // the frames after it but counts only by half in the price of the next.
  const std::int64_t price = (last_cost_ns_ + cost_before_ns_) / 2;
  const bool fits = static_cast<double>(spent_ns - run_start_spent_ns_ + price) <= affordable;
  refresh_spent_ns_ = fits ? spent_ns : -1;
  return fits;
}

}  // namespace sorbane
