#pragma once

#include <string>
#include <string_view>

namespace sorbane {

// The two encodings of a settings file, as the Windows private-profile
// functions tell them apart: a file that begins with the UTF-16 little-endian
// byte-order mark (FF FE) holds UTF-16 text and is rewritten as such; any
// other file holds 8-bit Windows-1252 text (a UTF-8 mark is not special).
enum class ProfileEncoding { kCp1252, kUtf16Le };

// A file's bytes as the line parser reads them.
struct ProfileFileText {
  ProfileEncoding encoding = ProfileEncoding::kCp1252;
  // kCp1252: the file's bytes. kUtf16Le: the characters after the mark in
  // UTF-8, a lone surrogate in its three-byte form so that it is written back
  // as it was.
  std::string text;
  // kUtf16Le: the file's last byte when their count is odd; it belongs to no
  // character and stays the file's last byte.
  std::string stray_byte;
};

ProfileFileText DecodeProfileFile(std::string_view bytes);

// The bytes of the file: the exact inverse of DecodeProfileFile. A malformed
// sequence in a UTF-16 file's text is written as U+FFFD, one per byte.
std::string EncodeProfileFile(const ProfileFileText& file);

}  // namespace sorbane
