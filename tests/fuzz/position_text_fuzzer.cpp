// The fields of a stored position: never a crash, fields hold no separator,
// together they are the text without its separators, and each reads as an
// integer or as its default. Stored values come back with at most 2047
// characters, so longer inputs are cut there.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "position_text.h"
#include "private_profile.h"
#include "text_int.h"

namespace {

void Check(bool ok) {
  if (!ok)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data),
                         std::min(size, sorbane::kMaxProfileValueLength));
  const auto fields = sorbane::PositionFields(text);
  std::string joined, stripped;
  for (const std::string& field : fields) {
    Check(!field.empty() && field.find_first_of(" ,") == std::string::npos);
    joined += field;
  }
  for (char c : text)
    if (c != ' ' && c != ',')
      stripped += c;
  Check(joined == stripped);
  for (std::size_t n = 0; n <= fields.size(); ++n) {
    const std::int32_t value = sorbane::PositionField(fields, n, -7);
    if (n == fields.size()) {
      Check(value == -7);
      continue;
    }
    std::int32_t read = 0;
    Check(value == (sorbane::TryTextToInt(fields[n], read) ? read : -7));
  }
  return 0;
}
