#include "ini_file.h"

#include "private_profile.h"

namespace sorbane {

EIniFileException::EIniFileException(const std::string& file_name)
    : std::runtime_error("Impossible d'écrire dans " + file_name) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& default_value) const {
  // Whole: a long typed combination comes back as it was saved.
  return ReadProfileString(section, key, default_value, file_name_, std::string::npos);
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  if (!WriteProfileString(section, key, value, file_name_)) {
    throw EIniFileException(file_name_);
  }
}

}  // namespace sorbane
