#pragma once

#include <string>

namespace sorbane::help {

// A whole page of the help document, head included, in the same frame as the
// hand-written pages.
std::string HtmlPage(const std::string& title, const std::string& body);

}  // namespace sorbane::help
