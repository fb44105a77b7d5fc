#pragma once

#include <string>

namespace sorbane {

// The game's texts are UTF-8; the window system's are UTF-16.
std::wstring Wide(const std::string& text);
std::string Narrow(const std::wstring& text);

// The line ends of the window system: every "\n", alone or after "\r", as "\r\n".
std::string WithCrLf(const std::string& text);

}  // namespace sorbane
