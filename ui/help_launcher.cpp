/*
 * Fills a HelpPlatform with this file system's operations: "/" as the path separator, a
 * regular-file test and a reader of a file's first bytes. It adds the launcher's program path,
 * opener and reporter, and hands the result to OpenHelp.
 */
#include "help_launcher.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "help_opening.h"

namespace sorbane {

namespace {

bool IsFile(const std::string& path) {
  std::error_code error;
  // The error_code overload gives false for a missing or unreadable path instead of throwing.
  return std::filesystem::is_regular_file(path, error);
}

std::string ReadStart(const std::string& path, std::size_t count) {
  std::string start(count, '\0');
  std::ifstream file(path, std::ios::binary);
  file.read(start.data(), static_cast<std::streamsize>(count));
  // Shrinks to the bytes actually read, so a short file gives fewer bytes and an unopenable file
  // gives an empty string.
  start.resize(static_cast<std::size_t>(file.gcount()));
  return start;
}

}  // namespace

void HelpLauncher::ShowHelp() const {
  HelpPlatform platform;
  platform.program_path = program_path_;
  platform.separators = "/";
  platform.is_file = IsFile;
  platform.read_start = ReadStart;
  platform.open = open_;
  platform.report = report_;
  OpenHelp(platform);
}

}  // namespace sorbane
