#pragma once

#include <cstdint>
#include <string>

namespace sorbane::help {

// Numbers as the help pages print them, in French: digits grouped by three
// with a non-breaking space, a decimal comma. The texts are HTML.

// n >= 0: "24&nbsp;094&nbsp;029&nbsp;960"
std::string GroupedInteger(std::int64_t n);

// count / total (0 < count <= total) as a percentage with three significant
// digits: "32,8&nbsp;%", "0,0000845&nbsp;%".
std::string PercentText(std::int64_t count, std::int64_t total);

// The same odds as "1 sur N", N with three significant digits and whole from
// 100 on: "1 sur 3,05", "1 sur 1&nbsp;184&nbsp;040".
std::string OneInText(std::int64_t count, std::int64_t total);

// numerator / denominator euros (both positive) rounded to the cent:
// "1,35&nbsp;&euro;".
std::string EurosText(std::int64_t numerator, std::int64_t denominator);

}  // namespace sorbane::help
