/*
 * Converts a settings file's bytes to the text that the line parser reads, and back.
 * DecodeProfileFile keeps a file without the UTF-16 little-endian mark as raw bytes. With the
 * mark, it turns each code unit or surrogate pair into UTF-8 and sets an odd last byte aside.
 * EncodeProfileFile reverses this through the same UTF-8 codec: the mark first, then one or two
 * units per character, then the stray byte.
 */
#include "profile_encoding.h"

#include "utf8_codec.h"

namespace sorbane {

namespace {

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";

char16_t UnitAt(std::string_view bytes, std::size_t i) {
  // Little-endian: the byte at i is the low half. Callers keep i + 1 below the even end.
  return static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                               static_cast<unsigned char>(bytes[i + 1]) << 8);
}

void AppendUnit(std::string& out, char32_t unit) {
  out += static_cast<char>(unit & 0xFF);
  out += static_cast<char>(unit >> 8);
}

}  // namespace

ProfileFileText DecodeProfileFile(std::string_view bytes) {
  ProfileFileText file;
  if (bytes.substr(0, kUtf16LeMark.size()) != kUtf16LeMark) {
    file.text = std::string(bytes);
    return file;
  }
  file.encoding = ProfileEncoding::kUtf16Le;
  // Rounds the count down to an even one. For example, 7 bytes give end 6 and a stray byte of
  // bytes[6]; an even count gives an empty stray byte.
  const std::size_t end = bytes.size() - bytes.size() % 2;
  file.stray_byte = std::string(bytes.substr(end));
  file.text.reserve(end);
  for (std::size_t i = kUtf16LeMark.size(); i < end; i += 2) {
    const char16_t unit = UnitAt(bytes, i);
    // A high surrogate joins the next unit only when that whole unit lies before the even end. For
    // example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    if (unit >= 0xD800 && unit < 0xDC00 && i + 4 <= end) {
      const char16_t low = UnitAt(bytes, i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        AppendUtf8(file.text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    AppendUtf8(file.text, unit);  // a lone surrogate too
  }
  return file;
}

std::string EncodeProfileFile(const ProfileFileText& file) {
  if (file.encoding == ProfileEncoding::kCp1252) {
    return file.text;
  }
  std::string out(kUtf16LeMark);
  out.reserve(kUtf16LeMark.size() + 2 * file.text.size() + file.stray_byte.size());
  std::size_t i = 0;
  while (i < file.text.size()) {
    char32_t cp = 0xFFFD;
    // DecodeUtf8 can leave a partial value in cp when it fails, so cp is reset afterwards. A
    // failed sequence advances by one byte, so each bad byte becomes its own U+FFFD.
    const std::size_t len = DecodeUtf8(file.text, i, cp, /*allow_surrogates=*/true);
    i += len == 0 ? 1 : len;
    if (len == 0) {
      cp = 0xFFFD;
    }
    if (cp >= 0x10000) {
      // For example, U+1F600 leaves 0xF600 after the subtraction: 0xF600 >> 10 = 0x3D gives D83D,
      // and 0xF600 & 0x3FF = 0x200 gives DE00.
      AppendUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
      AppendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      AppendUnit(out, cp);
    }
  }
  out += file.stray_byte;
  return out;
}

}  // namespace sorbane
