/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, using
 * Cp1252ToUtf8 and Utf8ToCp1252. Utf8ToCp1252 takes an optional out-flag that says whether any
 * character was lost. A character that 1252 cannot hold becomes one '?' and clears the flag.
 * Malformed UTF-8 becomes one '?' per bad byte.
 */
#include "cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace sorbane {
namespace {

// One byte and the UTF-8 text it stands for. The table is checked in both directions, so each
// entry must be an exact one-to-one pair.
struct CodeCase {
  unsigned char byte;
  const char* utf8;
};

// Every byte of 0x80-0x9F, and samples of the rest.
const CodeCase kCodeCases[] = {
    {0x41, "A"},      {0x7F, "\x7F"},   {0x80, "€"},      {0x81, "\u0081"}, {0x82, "‚"},
    {0x83, "ƒ"},      {0x84, "„"},      {0x85, "…"},      {0x86, "†"},      {0x87, "‡"},
    {0x88, "ˆ"},      {0x89, "‰"},      {0x8A, "Š"},      {0x8B, "‹"},      {0x8C, "Œ"},
    {0x8D, "\u008D"}, {0x8E, "Ž"},      {0x8F, "\u008F"}, {0x90, "\u0090"}, {0x91, "‘"},
    {0x92, "’"},      {0x93, "“"},      {0x94, "”"},      {0x95, "•"},      {0x96, "–"},
    {0x97, "—"},      {0x98, "˜"},      {0x99, "™"},      {0x9A, "š"},      {0x9B, "›"},
    {0x9C, "œ"},      {0x9D, "\u009D"}, {0x9E, "ž"},      {0x9F, "Ÿ"},      {0xA0, "\u00A0"},
    {0xA9, "©"},      {0xC0, "À"},      {0xC7, "Ç"},      {0xC9, "É"},      {0xE0, "à"},
    {0xE7, "ç"},      {0xE8, "è"},      {0xE9, "é"},      {0xEA, "ê"},      {0xF4, "ô"},
    {0xFF, "ÿ"},
};

// Each byte must turn into its text, and the text must turn back into that same byte with lossless
// set. lossless starts false, so a conversion that never writes the flag fails the check.
TEST(Cp1252, EachByteHasItsCharacter) {
  for (const CodeCase& c : kCodeCases) {
    const std::string byte(1, static_cast<char>(c.byte));
    SCOPED_TRACE(static_cast<int>(c.byte));
    EXPECT_EQ(Cp1252ToUtf8(byte), c.utf8);
    bool lossless = false;
    EXPECT_EQ(Utf8ToCp1252(c.utf8, &lossless), byte);
    EXPECT_TRUE(lossless);
  }
}

TEST(Cp1252, NulIsKept) {
  // The length 3 is given explicitly so that the zero byte is part of the input. A conversion that
  // stopped at that byte would return only "a".
  const std::string nul("a\0b", 3);
  EXPECT_EQ(Cp1252ToUtf8(nul), nul);
  EXPECT_EQ(Utf8ToCp1252(nul), nul);
}

// All 256 byte values go in order to UTF-8 and back, and must come out as the same 256 bytes. This
// covers the whole code page, including the bytes that map to C1 control characters.
TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    all += static_cast<char>(b);
  }
  bool lossless = false;
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all), &lossless), all);
  EXPECT_TRUE(lossless);
}

TEST(Cp1252, FrenchText) {
  EXPECT_EQ(Utf8ToCp1252("Gain : 1 500 € — élève, garçon, cœur"),
            "Gain : 1 500 \x80 \x97 \xE9l\xE8ve, gar\xE7on, c\x9Cur");
  EXPECT_EQ(Cp1252ToUtf8("Impossible d'\xE9\x63rire"), "Impossible d'écrire");
}

TEST(Cp1252, UnrepresentableCharactersBecomeQuestionMarks) {
  struct Case {
    const char* utf8;
    const char* bytes;
  };
  const Case cases[] = {
      {"ā", "?"},           // Latin Extended-A, not in 1252
      {"→x", "?x"},         // three-byte character
      {"😀", "?"},           // four-byte character
      {"\u0080", "?"},      // a C1 control that 1252 does not hold (0x80 is "€")
      {"\u009F", "?"},      // likewise (0x9F is "Ÿ")
      {"a\u2028b", "a?b"},  // line separator
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    // lossless starts true here, so the check sees the conversion clear it rather than leave it
    // alone.
    bool lossless = true;
    EXPECT_EQ(Utf8ToCp1252(c.utf8, &lossless), c.bytes);
    EXPECT_FALSE(lossless);
  }
}

TEST(Cp1252, MalformedUtf8BecomesOneQuestionMarkPerByte) {
  struct Case {
    std::string utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"\x80", "?"},                 // stray continuation byte
      {"a\xC3", "a?"},               // truncated at the end
      {"\xE2\x82x", "??x"},          // truncated in the middle
      {"\xC0\xAF", "??"},            // overlong "/"
      {"\xE0\x80\xAF", "???"},       // overlong "/"
      {"\xED\xA0\x80", "???"},       // a surrogate
      {"\xF4\x90\x80\x80", "????"},  // above U+10FFFF
      {"\xFF\xFE", "??"},            // never in UTF-8
      {"\xC3\xA9\xE9", "\xE9?"},     // "é" then a Latin-1 byte
  };
  for (const Case& c : cases) {
    bool lossless = true;
    EXPECT_EQ(Utf8ToCp1252(c.utf8, &lossless), c.bytes);
    EXPECT_FALSE(lossless);
  }
}

}  // namespace
}  // namespace sorbane
