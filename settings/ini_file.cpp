/*
 * Implements the settings file object. The first read loads the file once into read_, and later
 * reads answer from that text with the held writes replayed on top. WriteString checks each write
 * with a dry run of WriteProfileText and then queues it in held_. UpdateFile replays the whole
 * queue onto the file as it is on disk, inside one UpdateFileAtomically call.
 */
#include "ini_file.h"

#include "atomic_file.h"
#include "private_profile.h"

namespace sorbane {

EIniFileException::EIniFileException(const std::string& file_name)
    : std::runtime_error("Impossible d'écrire dans " + file_name) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& default_value) const {
  // read_ is set even when the file cannot be read, so a missing file is not looked for again
  // until UpdateFile resets it.
  if (!read_) {
    std::string current;
    read_.emplace();
    if (ReadRegularFile(file_name_, current))
      *read_ = std::move(current);
  }
  // nullptr stands for no file, so ReadProfileText returns the default.
  const std::string* file = *read_ ? &**read_ : nullptr;
  // Whole: a long typed combination comes back as it was saved.
  if (held_.empty())
    return ReadProfileText(file, section, key, default_value, std::string::npos);
  const std::string text = WithHeldWrites(file);
  return ReadProfileText(&text, section, key, default_value, std::string::npos);
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  // Refused names and values are found before anything is held.
  std::string checked;
  // A dry run on no file: only the true or false result matters, because it shows whether the
  // names and value are accepted.
  if (!WriteProfileText(nullptr, section, key, value, checked)) {
    throw EIniFileException(file_name_);
  }
  held_.push_back({section, key, value});
}

void TIniFile::UpdateFile() {
  if (held_.empty())
    return;
  const bool written = UpdateFileAtomically(
      file_name_, [this](const std::string* current) { return WithHeldWrites(current); });
  // The queue and the cache are both dropped whether or not the write succeeded; the next read
  // rereads the file from disk.
  held_.clear();
  read_.reset();
  if (!written) {
    throw EIniFileException(file_name_);
  }
}

std::string TIniFile::WithHeldWrites(const std::string* current) const {
  std::string text = current ? *current : std::string();
  const std::string* from = current;
  for (const Write& write : held_) {
    std::string out;
    // The result is ignored because WriteString already accepted every held write. Writes apply in
    // order, so a later write to the same key wins.
    WriteProfileText(from, write.section, write.key, write.value, out);
    text = std::move(out);
    from = &text;
  }
  return text;
}

}  // namespace sorbane
