#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// The settings file object: one INI file, named once, read and written one
// key at a time through the INI layer (private_profile.h). Creating it
// touches no file; the first read reads the file, and the later ones read
// what it held then, as the system holds a profile file in memory. Writes are
// held until UpdateFile, which makes them all in one replace of the file,
// under one take of the folder's lock: a save of many keys lets a writer that
// waits for the lock have its turn after it, not between two keys.
class TIniFile {
 public:
  explicit TIniFile(std::string file_name) : file_name_(std::move(file_name)) {}

  const std::string& FileName() const { return file_name_; }

  // The key's whole value, the writes held so far included, or the default
  // with its trailing spaces removed. Never fails.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& default_value) const;

  // Holds the key's value for the next UpdateFile; throws EIniFileException
  // at once for a name or value that the file could not give back.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);

  // Writes what is held to the disk, in one replace of the file; throws
  // EIniFileException when the file could not be written, the file being
  // then unchanged. Called when the object is freed.
  void UpdateFile();

 private:
  struct Write {
    std::string section;
    std::string key;
    std::string value;
  };
  // The file's text with the writes held applied.
  std::string WithHeldWrites(const std::string* current) const;

  std::string file_name_;
  std::vector<Write> held_;
  // The file as the first read found it; nothing for no file.
  mutable std::optional<std::optional<std::string>> read_;
};

}  // namespace sorbane
