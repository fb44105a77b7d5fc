#pragma once

#include <functional>
#include <string>

namespace sorbane {

// Opens the help document beside the program in the desktop's viewer, or tells
// the user why it cannot. Nothing survives from one call to the next.
class HelpLauncher {
 public:
  // Asks the desktop to open a file without waiting for the viewer; false
  // when no viewer could be started.
  using Opener = std::function<bool(const std::string& path)>;
  using Reporter = std::function<void(const std::string& message)>;

  HelpLauncher(std::function<std::string()> program_path, Opener open, Reporter report)
      : program_path_(std::move(program_path)),
        open_(std::move(open)),
        report_(std::move(report)) {}

  void ShowHelp() const;

 private:
  std::function<std::string()> program_path_;
  Opener open_;
  Reporter report_;
};

}  // namespace sorbane
