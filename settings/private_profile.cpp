#include "private_profile.h"

#include <algorithm>

#include <cerrno>
#include <string_view>

#include "ascii_text.h"
#include "atomic_file.h"
#include "cp1252.h"
#include "profile_encoding.h"
#include "utf8_codec.h"

namespace sorbane {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v';
}

std::string_view TrimBlanks(std::string_view s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && IsBlank(s[b])) {
    ++b;
  }
  while (e > b && IsBlank(s[e - 1])) {
    --e;
  }
  return s.substr(b, e - b);
}

enum class LineKind { kOther, kComment, kHeader, kKey };

// One line of the file: its bytes are [begin, content_end), its line end
// [content_end, end) (empty for a last line without one).
struct Line {
  std::size_t begin = 0;
  std::size_t content_end = 0;
  std::size_t end = 0;
  LineKind kind = LineKind::kOther;
  std::string_view name;   // header: the section's name; key line: the key
  std::string_view value;  // key line: the value, blanks trimmed
};

// Walks the lines of a file's bytes.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  bool Next(Line& line) {
    if (pos_ >= text_.size()) {
      return false;
    }
    line.begin = pos_;
    // The nearer of the next CR and the next LF: a line may run to megabytes.
    const std::size_t cr = text_.find('\r', pos_);
    const std::size_t lf = text_.find('\n', pos_);
    std::size_t i = std::min({cr, lf, text_.size()});
    line.content_end = i;
    if (i < text_.size()) {
      i += (text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ? 2 : 1;
    }
    line.end = pos_ = i;
    Classify(text_.substr(line.begin, line.content_end - line.begin), line);
    return true;
  }

 private:
  static void Classify(std::string_view content, Line& line) {
    line.kind = LineKind::kOther;
    line.name = {};
    line.value = {};
    std::size_t first = 0;
    while (first < content.size() && IsBlank(content[first])) {
      ++first;
    }
    if (first == content.size()) {
      return;
    }
    if (content[first] == '[') {
      std::string_view rest = content.substr(first + 1);
      const std::size_t close = rest.find(']');
      line.kind = LineKind::kHeader;
      line.name = TrimBlanks(rest.substr(0, close));
      return;
    }
    if (content[first] == ';') {
      line.kind = LineKind::kComment;
      return;
    }
    const std::size_t eq = content.find('=');
    if (eq == std::string_view::npos) {
      return;
    }
    line.kind = LineKind::kKey;
    line.name = TrimBlanks(content.substr(0, eq));
    line.value = TrimBlanks(content.substr(eq + 1));
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Where a section and a key stand in a file.
struct Location {
  bool section_found = false;
  Line header;  // the section's first header
  bool key_found = false;
  Line key_line;  // the key's first line in that section
  bool has_key_lines = false;
  Line last_key_line;  // the section's last key line
};

Location Locate(std::string_view text, std::string_view section, std::string_view key) {
  Location loc;
  LineReader reader(text);
  Line line;
  bool inside = false;
  while (reader.Next(line)) {
    if (line.kind == LineKind::kHeader) {
      if (inside) {
        break;  // only the first section of that name is searched
      }
      if (SameTextIgnoringCase(line.name, section)) {
        inside = true;
        loc.section_found = true;
        loc.header = line;
      }
    } else if (inside && line.kind == LineKind::kKey) {
      if (!loc.key_found && SameTextIgnoringCase(line.name, key)) {
        loc.key_found = true;
        loc.key_line = line;
      }
      loc.has_key_lines = true;
      loc.last_key_line = line;
    }
  }
  return loc;
}

// The first max_length characters of UTF-8 text, never cut inside one.
std::string_view FirstCharacters(std::string_view text, std::size_t max_length) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (chars == max_length) {
        return text.substr(0, i);
      }
      ++chars;
    }
  }
  return text;
}

std::string DefaultResult(const std::string& default_value, std::size_t max_length) {
  std::size_t end = default_value.size();
  while (end > 0 && default_value[end - 1] == ' ') {
    --end;
  }
  return std::string(FirstCharacters(std::string_view(default_value).substr(0, end), max_length));
}

bool HasLineEnd(std::string_view s) {
  return s.find_first_of("\r\n") != std::string_view::npos;
}

bool HasOuterBlank(std::string_view s) {
  return !s.empty() && (IsBlank(s.front()) || IsBlank(s.back()));
}

// The file's text with the key set to the value; names and value in the
// text's own encoding.
std::string EditText(std::string_view text, std::string_view section_bytes,
                     std::string_view key_bytes, std::string_view value_bytes) {
  static constexpr std::string_view kCrLf = "\r\n";
  const Location loc = Locate(text, section_bytes, key_bytes);
  std::string out;
  out.reserve(text.size() + section_bytes.size() + key_bytes.size() + value_bytes.size() + 8);
  if (loc.key_found) {
    // The key's line, in its place and spelling, with the new value.
    out.append(text.substr(0, loc.key_line.begin));
    out.append(loc.key_line.name);
    out += '=';
    out.append(value_bytes);
    out.append(kCrLf);
    out.append(text.substr(loc.key_line.end));
  } else if (loc.section_found) {
    // A new key right after the section's last key line, or its header.
    const Line& after = loc.has_key_lines ? loc.last_key_line : loc.header;
    out.append(text.substr(0, after.end));
    if (after.end == after.content_end) {
      out.append(kCrLf);  // that line was the last one and had no line end
    }
    out.append(key_bytes);
    out += '=';
    out.append(value_bytes);
    out.append(kCrLf);
    out.append(text.substr(after.end));
  } else {
    // A new section at the end of the file, no blank line before it.
    out.append(text);
    if (!text.empty() && text.back() != '\r' && text.back() != '\n') {
      out.append(kCrLf);
    }
    out += '[';
    out.append(section_bytes);
    out += ']';
    out.append(kCrLf);
    out.append(key_bytes);
    out += '=';
    out.append(value_bytes);
    out.append(kCrLf);
  }
  return out;
}

}  // namespace

std::string ReadProfileString(const std::string& section, const std::string& key,
                              const std::string& default_value, const std::string& file_name,
                              std::size_t max_length) {
  std::string text;
  return ReadProfileText(ReadRegularFile(file_name, text) ? &text : nullptr, section, key,
                         default_value, max_length);
}

std::string ReadProfileText(const std::string* text, const std::string& section,
                            const std::string& key, const std::string& default_value,
                            std::size_t max_length) {
  bool section_exact = false;
  bool key_exact = false;
  const std::string section_bytes = Utf8ToCp1252(section, &section_exact);
  const std::string key_bytes = Utf8ToCp1252(key, &key_exact);
  if (!section_exact || !key_exact || text == nullptr) {
    return DefaultResult(default_value, max_length);
  }
  const ProfileFileText file = DecodeProfileFile(*text);
  const bool wide = file.encoding == ProfileEncoding::kUtf16Le;
  const Location loc =
      wide ? Locate(file.text, section, key) : Locate(file.text, section_bytes, key_bytes);
  if (!loc.key_found) {
    return DefaultResult(default_value, max_length);
  }
  std::string_view value = loc.key_line.value;
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  if (wide) {
    return ValidUtf8(FirstCharacters(value, max_length));
  }
  return Cp1252ToUtf8(std::string(value.substr(0, max_length)));
}

bool WriteProfileString(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& file_name) {
  // Refused names and values are found before the file is touched.
  std::string checked;
  if (!WriteProfileText(nullptr, section, key, value, checked)) {
    return false;
  }
  return UpdateFileAtomically(file_name, [&](const std::string* current) {
    std::string out;
    WriteProfileText(current, section, key, value, out);
    return out;
  });
}

bool WriteProfileText(const std::string* text_or_null, const std::string& section,
                      const std::string& key, const std::string& value, std::string& out) {
  bool section_exact = false;
  bool key_exact = false;
  const std::string section_bytes = Utf8ToCp1252(section, &section_exact);
  const std::string key_bytes = Utf8ToCp1252(key, &key_exact);
  const std::string value_bytes = Utf8ToCp1252(value);  // "?" for what 1252 cannot hold
  if (!section_exact || !key_exact || HasLineEnd(section_bytes) || HasLineEnd(key_bytes) ||
      HasLineEnd(value_bytes) || section_bytes.find(']') != std::string::npos ||
      key_bytes.find('=') != std::string::npos ||
      (!key_bytes.empty() && (key_bytes.front() == ';' || key_bytes.front() == '[')) ||
      HasOuterBlank(section_bytes) || HasOuterBlank(key_bytes)) {
    errno = EINVAL;
    return false;
  }
  ProfileFileText file = DecodeProfileFile(text_or_null != nullptr ? *text_or_null : "");
  if (file.encoding == ProfileEncoding::kUtf16Le) {
    // UTF-16 holds every character: the value goes in exactly.
    file.text = EditText(file.text, section, key, ValidUtf8(value));
  } else {
    file.text = EditText(file.text, section_bytes, key_bytes, value_bytes);
  }
  out = EncodeProfileFile(file);
  return true;
}

}  // namespace sorbane
