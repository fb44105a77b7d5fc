#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace sorbane {

// The settings file's name: relative to the current directory at each
// access, written with the system's own separator. It is also the name that
// the failure message quotes.
#ifdef _WIN32
inline constexpr const char* kSettingsFileName = ".\\SorbaneV310.ini";
#else
inline constexpr const char* kSettingsFileName = "./SorbaneV310.ini";
#endif

// A write to an INI file that failed: "Impossible d'écrire dans %s", %s being
// the file name as the file object was given it.
class EIniFileException : public std::runtime_error {
 public:
  explicit EIniFileException(const std::string& file_name);
};

// The settings file object: one INI file, named once, read and
// written one key at a time through the INI layer (private_profile.h). It
// holds nothing in memory: creating it touches no file, every read reads the
// file afresh and every write reaches the disk before it returns.
class TIniFile {
 public:
  explicit TIniFile(std::string file_name) : file_name_(std::move(file_name)) {}

  const std::string& FileName() const { return file_name_; }

  // The key's whole value, or the default with its trailing spaces removed.
  // Never fails.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& default_value) const;

  // Writes the key's value; throws EIniFileException when the file could not
  // be written.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);

  // Flushes what may be held of the file: nothing, since every write goes to
  // the disk at once. Called when the object is freed, as in the original.
  void UpdateFile() {}

 private:
  std::string file_name_;
};

}  // namespace sorbane
