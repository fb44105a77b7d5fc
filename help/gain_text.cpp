/*
 * Formats a cell's gain as grouped euros, bold when it raises an alert.
 */
#include "gain_text.h"

#include "number_format.h"

namespace sorbane::help {

std::string GainHtml(const GainCell& cell) {
  const std::string amount = GroupedInteger(cell.gain) + "&nbsp;&euro;";
  return cell.RaisesAlert() ? "<b>" + amount + "</b>" : amount;
}

}  // namespace sorbane::help
