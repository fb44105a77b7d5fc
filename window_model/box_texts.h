#pragma once

#include <string>

namespace sorbane {

// Texts of the boxes that both front-ends show. UTF-8; line ends "\n".

// The failure's message as the error box shows it: a "." is added when the
// message ends in a character that comes after "." (a letter, a digit...).
std::string ErrorBoxText(const std::string& message);

// What Ctrl+C in a message box puts on the clipboard: rules of 27 hyphens
// around the title, the message and the button captions (without "&", each
// followed by three blanks), each item ending its line.
std::string MessageCopyText(const std::string& title, const std::string& message,
                            const std::string& button_caption);

}  // namespace sorbane
