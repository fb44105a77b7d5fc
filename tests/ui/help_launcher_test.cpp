#include "help_launcher.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace sorbane {
namespace {

namespace fs = std::filesystem;

// The start of a compiled help document: its signature and format version.
constexpr char kCompiledHelp[] = "ITSF\x03";

// A program in a temporary folder, with or without its help document.
struct Launcher : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("sorbane-help-" + std::to_string(::getpid()));
  std::string program = (dir / "sorbane").string();
  std::string help = program + ".chm";
  std::vector<std::string> opened, messages;

  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  void Run(HelpLauncher::Opener open) {
    const HelpLauncher launcher([this] { return program; }, std::move(open),
                                [this](const std::string& m) { messages.push_back(m); });
    launcher.ShowHelp();
  }
  HelpLauncher::Opener Succeeding() {
    return [this](const std::string& path, const HelpLauncher::Done& done) {
      opened.push_back(path);
      done(true);
    };
  }
};

TEST_F(Launcher, OpensTheDocumentBesideTheProgram) {
  std::ofstream(help) << kCompiledHelp;
  Run(Succeeding());
  EXPECT_EQ(opened, std::vector<std::string>{help});
  EXPECT_TRUE(messages.empty());
}

TEST_F(Launcher, AMissingDocumentOrAFolderOfItsNameIsNotFound) {
  Run(Succeeding());
  fs::create_directory(help);
  Run(Succeeding());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(messages, std::vector<std::string>(2, help + " introuvable."));
}

// A damaged document would reach a plain-text program, not a help viewer.
TEST_F(Launcher, AFileThatIsNotACompiledHelpDocumentIsNotHandedToTheDesktop) {
  for (const char* content : {"", "ITS", "<html>aide</html>", "itsf\x03"}) {
    std::ofstream(help, std::ios::binary | std::ios::trunc) << content;
    Run(Succeeding());
  }
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(messages, std::vector<std::string>(4, "Impossible d'afficher le fichier " + help));
}

}  // namespace
}  // namespace sorbane
