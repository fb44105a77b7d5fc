#pragma once

#include <functional>
#include <string>
#include <utility>

#include "help_opening.h"

namespace sorbane {

// Opens the help document beside the program in the desktop's viewer, or tells
// the user why it cannot, with the files read from this file system. Nothing
// of the launcher survives a call: the opener's answer, which may come later,
// reaches the reporter it was given.
class HelpLauncher {
 public:
  using Done = HelpPlatform::Done;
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
