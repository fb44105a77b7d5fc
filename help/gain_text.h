#pragma once

#include <string>

#include "gain_table.h"

namespace sorbane::help {

// A cell's gain in euros, in bold when it raises an alert: "1&nbsp;240&nbsp;&euro;".
std::string GainHtml(const GainCell& cell);

}  // namespace sorbane::help
