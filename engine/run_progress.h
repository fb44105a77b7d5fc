#pragma once

#include <cstdint>

namespace sorbane {

// How far the run of draws going on has gone: the draws that it was asked
// for and those that it has made. None asked for when no run is going on.
struct RunProgress {
  std::int32_t planned = 0;
  std::int32_t done = 0;
};

}  // namespace sorbane
