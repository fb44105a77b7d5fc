#include "gain_text.h"

namespace sorbane::help {

std::string GainHtml(const GainCell& cell) {
  std::string amount;
  for (char c : cell.text)
    amount += c == ' ' ? std::string("&nbsp;") : std::string(1, c);
  amount += "&nbsp;&euro;";
  return cell.RaisesAlert() ? "<b>" + amount + "</b>" : amount;
}

}  // namespace sorbane::help
