#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sorbane {

// The UTF-8 steps that the settings file's two encodings share.

// The length of the well-formed UTF-8 sequence at text[i] (setting cp to its
// code point), or 0 where none starts. With allow_surrogates, the three-byte
// forms of U+D800-U+DFFF count as well formed: that generalized UTF-8 is how
// the lone surrogates of a UTF-16 file survive its rewriting.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp,
                       bool allow_surrogates = false);

// Appends the UTF-8 of any code point up to U+10FFFF, surrogates included.
void AppendUtf8(std::string& out, char32_t cp);

// The text made valid UTF-8: each encoded surrogate, and each byte of any
// other malformed sequence, replaced by one U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace sorbane
