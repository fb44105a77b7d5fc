// Any file bytes read without a crash; a key written then read gives its value
// back (blanks trimmed, one enclosing pair of quotes removed), and every other
// line of the file stays as it was. Input: key, value, then the file's bytes.
// The file is worked on in memory, as the file functions do between their
// read and their atomic replacement.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cp1252.h"
#include "private_profile.h"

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

// What a reader gives back for a written value.
std::string Expected(const std::string& value) {
  std::string v = Cp1252ToUtf8(Utf8ToCp1252(value));
  const char* blanks = " \t\v";
  const std::size_t first = v.find_first_not_of(blanks);
  v = first == std::string::npos ? "" : v.substr(first, v.find_last_not_of(blanks) - first + 1);
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
    v = v.substr(1, v.size() - 2);
  const std::string bytes = Utf8ToCp1252(v);
  return bytes.size() > kMaxProfileValueLength
             ? Cp1252ToUtf8(bytes.substr(0, kMaxProfileValueLength))
             : v;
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
  Check(ReadProfileText(&after, section, key, "") == Expected(value));

  // Between the common head and tail of the two files: at most the key's old
  // line before, and its new line (with its section's header) after.
  const std::vector<std::string> a = Lines(before), b = Lines(after);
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
