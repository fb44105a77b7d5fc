/*
 * Splits and builds the text forms of stored positions. Fields are cut at blanks and commas, read
 * back one at a time with a default, and written as four integers joined by commas.
 */
#include "position_text.h"

#include "text_int.h"

namespace sorbane {

namespace {

bool IsSeparator(char c) {
  return c == ' ' || c == ',';
}

}  // namespace

std::vector<std::string> PositionFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsSeparator(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && !IsSeparator(text[i]))
      ++i;
    // For " 10,,20": the blank is skipped, "10" is taken, ",," is skipped, then "20" is taken.
    fields.push_back(text.substr(start, i - start));
  }
  return fields;
}

std::int32_t PositionField(const std::vector<std::string>& fields, std::size_t n,
                           std::int32_t default_value) {
  if (n >= fields.size())
    return default_value;
  std::int32_t value = 0;
  // With fields {"10"}, n = 1 gives the default, and so does a field that TryTextToInt rejects.
  return TryTextToInt(fields[n], value) ? value : default_value;
}

std::string PositionText(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  return IntToText(a) + "," + IntToText(b) + "," + IntToText(c) + "," + IntToText(d);
}

std::string ScreenSuffix(int width, int height) {
  // For example, 1920 and 1080 give "(1920x1080)".
  return "(" + std::to_string(width) + "x" + std::to_string(height) + ")";
}

}  // namespace sorbane
