/*
 * Decodes and encodes single UTF-8 sequences and uses both to repair text. DecodeUtf8 picks a
 * length from the lead byte and rejects short, broken, overlong or out-of-range sequences.
 * AppendUtf8 picks the form from the code point's range. ValidUtf8 copies well-formed sequences
 * and replaces the rest.
 */
#include "utf8_codec.h"

namespace sorbane {

std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp, bool allow_surrogates) {
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  // The caller must pass i < text.size(); only the bytes after the lead are checked against the
  // end.
  const unsigned char b0 = at(i);
  std::size_t len;
  char32_t min;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    min = 0x80;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    min = 0x800;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    min = 0x10000;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (text.size() - i < len) {
    return 0;
  }
  for (std::size_t k = 1; k < len; ++k) {
    if ((at(i + k) & 0xC0) != 0x80) {
      return 0;
    }
    cp = (cp << 6) | (at(i + k) & 0x3F);
  }
  // The min value rejects overlong forms: C0 80 builds 0, which is below 0x80, so it fails. On
  // failure, cp is left holding a partial value.
  if (cp < min || cp > 0x10FFFF || (!allow_surrogates && cp >= 0xD800 && cp <= 0xDFFF)) {
    return 0;
  }
  return len;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    const std::size_t len = DecodeUtf8(text, i, cp, /*allow_surrogates=*/true);
    if (len == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) {
      AppendUtf8(out, 0xFFFD);
      // An encoded surrogate is replaced whole by one U+FFFD. A broken sequence costs one byte at
      // a time, so a truncated E2 82 gives two.
      i += len == 0 ? 1 : len;
    } else {
      out.append(text.substr(i, len));
      i += len;
    }
  }
  return out;
}

}  // namespace sorbane
