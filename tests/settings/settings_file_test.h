#pragma once

// A fixture that runs each test in a temporary current directory, where the
// settings file "./SorbaneV310.ini" is read and written, and goes back
// afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "test_files.h"

namespace sorbane::testing {

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char buffer[4096];
    ASSERT_NE(::getcwd(buffer, sizeof buffer), nullptr);
    saved_ = buffer;
    ASSERT_EQ(::chdir(dir_.Path().c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(::chdir(saved_.c_str()), 0); }

  std::string FilePath() const { return dir_.File("SorbaneV310.ini"); }
  bool FileExists() const { return Exists(FilePath()); }

  // Writes the file as lines ended by CR LF.
  void WriteLines(const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const std::string& line : lines)
      bytes += line + "\r\n";
    WriteBytes(FilePath(), bytes);
  }

  // The file's lines; each must end with CR LF.
  std::vector<std::string> FileLines() const {
    const std::string bytes = ReadBytes(FilePath());
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", start);
      if (end == std::string::npos) {
        ADD_FAILURE() << "line without CR LF: " << Escaped(bytes.substr(start));
        break;
      }
      lines.push_back(bytes.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }

  TempDir dir_;

 private:
  std::string saved_;
};

}  // namespace sorbane::testing
