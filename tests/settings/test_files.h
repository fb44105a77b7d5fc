/*
 * Each TempDir makes a folder with a random name under the system temporary directory, and its
 * destructor removes the whole tree, so each test starts empty. Paths are kept as UTF-8 strings
 * and turned into filesystem paths with u8path at every use. WriteBytes and ReadBytes move whole
 * files in binary mode and throw std::runtime_error on failure. Escaped turns any bytes into
 * printable text for comparing in assertions.
 */
#pragma once

// Helpers of the settings tests: a temporary folder removed at the end of the
// test, and whole-file reads and writes of raw bytes.

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace sorbane::testing {

class TempDir {
 public:
  TempDir() {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path();  // $TMPDIR, or the system's
    std::random_device random;
    // create_directory returns false when the name already exists, so another random number is
    // tried, up to 100 times.
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      const fs::path dir = base / ("sorbane-settings-" + std::to_string(random()));
      if (fs::create_directory(dir)) {
        path_ = dir.u8string();
      }
    }
    if (path_.empty()) {
      throw std::runtime_error("cannot make a temporary folder");
    }
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    namespace fs = std::filesystem;
    // Only the error_code overloads are used from here on, so the destructor never throws, and
    // cleanup failures are ignored.
    std::error_code ec;
    // What a test made read-only must be writable again to be removed.
    const fs::path root = fs::u8path(path_);
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      // Links are skipped because fs::permissions follows a link and would change its target
      // outside the folder.
      if (!it->is_symlink(ec)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
      }
    }
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::u8path(path_))) {
      names.push_back(entry.path().filename().u8string());
    }
    // Sorted because directory_iterator yields names in no set order.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(std::filesystem::u8path(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Checked after write, so a file that failed to open is reported as well.
  if (!out) {
    throw std::runtime_error("cannot write " + path);
  }
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot read " + path);
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool Exists(const std::string& path) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as existing. Any error gives
  // false.
  return std::filesystem::exists(
      std::filesystem::symlink_status(std::filesystem::u8path(path), ec));
}

inline mode_t ModeOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    throw std::runtime_error("cannot stat " + path);
  }
  // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
  return st.st_mode & 07777;
}

// Bytes as C-escaped text, for readable failure messages.
inline std::string Escaped(const std::string& bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20 || c >= 0x7F) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace sorbane::testing
