#include "cp1252.h"

#include <cstdint>

#include "utf8_codec.h"

namespace sorbane {

namespace {

// Code points of the bytes 0x80-0x9F. The five undefined bytes map to the C1
// control of the same number.
constexpr char32_t kHighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t ByteToCodePoint(unsigned char b) {
  if (b >= 0x80 && b < 0xA0) {
    return kHighTable[b - 0x80];
  }
  return b;
}

// The Windows-1252 byte of a code point, or -1 when it has none.
int CodePointToByte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
    return static_cast<int>(cp);
  }
  for (int i = 0; i < 32; ++i) {
    if (kHighTable[i] == cp) {
      return 0x80 + i;
    }
  }
  return -1;
}

}  // namespace

std::string Cp1252ToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char c : bytes) {
    AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string Utf8ToCp1252(const std::string& text, bool* lossless) {
  std::string out;
  out.reserve(text.size());
  bool exact = true;
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    const std::size_t len = DecodeUtf8(text, i, cp);
    if (len == 0) {
      out += '?';
      exact = false;
      ++i;
      continue;
    }
    const int byte = CodePointToByte(cp);
    if (byte < 0) {
      out += '?';
      exact = false;
    } else {
      out += static_cast<char>(byte);
    }
    i += len;
  }
  if (lossless != nullptr) {
    *lossless = exact;
  }
  return out;
}

}  // namespace sorbane
