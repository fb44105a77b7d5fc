#include "box_texts.h"

#include <algorithm>

namespace sorbane {

std::string ErrorBoxText(const std::string& message) {
  // The last byte of a character beyond ASCII is above "." as the character is.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
    return message + '.';
  return message;
}

std::string MessageCopyText(const std::string& title, const std::string& message,
                            const std::string& button_caption) {
  const std::string rule = std::string(27, '-') + '\n';
  std::string captions = button_caption;
  captions.erase(std::remove(captions.begin(), captions.end(), '&'), captions.end());
  return rule + title + '\n' + rule + message + '\n' + rule + captions + "   \n" + rule;
}

}  // namespace sorbane
