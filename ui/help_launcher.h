#pragma once

#include <functional>
#include <string>
#include <utility>

namespace sorbane {

// Opens the help document beside the program in the desktop's viewer, or tells
// the user why it cannot. Nothing of the launcher survives a call: the
// opener's answer, which may come later, reaches the reporter it was given.
class HelpLauncher {
 public:
  // Asks the desktop to open a file without waiting for the viewer, and calls
  // done once it knows: true when a viewer was started, false when none could
  // be. done may be called before the opener returns, or later.
  using Done = std::function<void(bool opened)>;
  using Opener = std::function<void(const std::string& path, Done done)>;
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
