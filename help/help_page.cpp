/*
 * Wraps a body in a complete UTF-8 HTML document, using the title as both the window title and the
 * h1 heading. Title and body go in unescaped, so they must already be HTML.
 */
#include "help_page.h"

namespace sorbane::help {

std::string HtmlPage(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html>\n"
         "<html lang=\"fr\">\n"
         "<head>\n"
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
         "<title>" +
         title +
         "</title>\n"
         "</head>\n"
         "<body>\n"
         "<h1>" +
         title + "</h1>\n" + body +
         "</body>\n"
         "</html>\n";
}

}  // namespace sorbane::help
