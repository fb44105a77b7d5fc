#pragma once

#include <string>

namespace sorbane {

// Windows-1252 <-> UTF-8, the conversion between the settings file's 8-bit text
// and the program's strings (UTF-8 std::string).
//
// - Bytes 0x00-0x7F are ASCII, 0xA0-0xFF are U+00A0-U+00FF (Latin-1), and
//   0x80-0x9F follow the Windows-1252 table ("€" is 0x80, "œ" 0x9C, ...).
// - The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
//   0x9D) decode to the C1 controls of the same number (U+0081, ...), and those
//   five code points encode back to the same bytes, so that every byte of a
//   file reads back and writes back unchanged.

// Every byte becomes one character; this never fails.
std::string Cp1252ToUtf8(const std::string& bytes);

// Each character becomes its Windows-1252 byte. A character that Windows-1252
// cannot hold (for instance "ā", "→", an emoji, or a C1 control other than the
// five above) becomes "?", the default character of the Windows conversion
// (no "best fit": "ā" does not become "a"). Each byte of a malformed UTF-8
// sequence (stray continuation byte, truncated or overlong sequence,
// surrogate, code point above U+10FFFF) also becomes one "?". Sets *lossless
// (when given) to false if any "?" was put in, true otherwise.
std::string Utf8ToCp1252(const std::string& text, bool* lossless = nullptr);

}  // namespace sorbane
