// Any file bytes read without a crash; a key written then read gives its value
// back (blanks trimmed, one enclosing pair of quotes removed), and every other
// line of the file stays as it was. Input: key, value, then the file's bytes.
// The file is worked on in memory, as the file functions do between their
// read and their atomic replacement. A file with the UTF-16 mark stays UTF-16,
// its lines compared as characters, its odd last byte kept last.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cp1252.h"
#include "private_profile.h"
#include "profile_encoding.h"
#include "utf8_codec.h"

namespace {

using namespace sorbane;

void Check(bool ok) {
  if (!ok)
    std::abort();
}

// Lines without their ends; CR LF, LF and CR all end a line.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
        ++i;
      lines.push_back(line);
      line.clear();
    } else {
      line += bytes[i];
    }
  }
  if (!line.empty())
    lines.push_back(line);
  return lines;
}

// What a reader gives back for a value written into a file of that encoding.
std::string Expected(const std::string& value, ProfileEncoding encoding) {
  const bool wide = encoding == ProfileEncoding::kUtf16Le;
  std::string v = wide ? ValidUtf8(value) : Cp1252ToUtf8(Utf8ToCp1252(value));
  const char* blanks = " \t\v";
  const std::size_t first = v.find_first_not_of(blanks);
  v = first == std::string::npos ? "" : v.substr(first, v.find_last_not_of(blanks) - first + 1);
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
    v = v.substr(1, v.size() - 2);
  std::size_t characters = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const bool starts = (static_cast<unsigned char>(v[i]) & 0xC0) != 0x80;
    if (starts && characters++ == kMaxProfileValueLength)
      return v.substr(0, i);
  }
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeBool() ? "TForm1" : input.ConsumeRandomLengthString(8);
  const std::string key = input.ConsumeRandomLengthString(16);
  const std::string value = input.ConsumeRandomLengthString(64);
  const std::string before = input.ConsumeRemainingBytesAsString();

  ReadProfileText(&before, section, key, "défaut ");  // any bytes read without a crash
  std::string after;
  if (!WriteProfileText(&before, section, key, value, after))
    return 0;
  const ProfileFileText old_file = DecodeProfileFile(before), new_file = DecodeProfileFile(after);
  Check(new_file.encoding == old_file.encoding && new_file.stray_byte == old_file.stray_byte);
  Check(ReadProfileText(&after, section, key, "") == Expected(value, old_file.encoding));

  // Between the common head and tail of the two files: at most the key's old
  // line before, and its new line (with its section's header) after.
  const std::vector<std::string> a = Lines(old_file.text), b = Lines(new_file.text);
  std::size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head])
    ++head;
  std::size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head &&
         a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
    ++tail;
  const std::size_t removed = a.size() - head - tail, added = b.size() - head - tail;
  Check(removed <= 1 && added <= 2 && added >= removed);
  return 0;
}
