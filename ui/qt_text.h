#pragma once

#include <QString>
#include <string>

namespace sorbane {

// The game's texts are UTF-8.
inline QString FromGame(const std::string& text) {
  return QString::fromStdString(text);
}
inline std::string ToGame(const QString& text) {
  return text.toStdString();
}

// Messages and prompts break their lines with "\r\n"; Qt shows "\n".
inline QString AsLines(const std::string& text) {
  return FromGame(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

}  // namespace sorbane
