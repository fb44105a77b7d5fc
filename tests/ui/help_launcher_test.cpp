#include "help_launcher.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "help_path.h"

namespace sorbane {
namespace {

namespace fs = std::filesystem;

TEST(HelpPath, ReplacesOrAppendsTheExtensionOfTheFileNameOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/sorbane", "/usr/bin/sorbane.chm"},
      {"/opt/jeux/sorbane.exe", "/opt/jeux/sorbane.chm"},
      {"/home/a.b/sorbane", "/home/a.b/sorbane.chm"},
      {"/home/a.b/mon.jeu.bin", "/home/a.b/mon.jeu.chm"},
      {"/home/user/.sorbane", "/home/user/.chm"},
      {"sorbane", "sorbane.chm"},
      {"autre-nom", "autre-nom.chm"},
  };
  for (const auto& [program, help] : cases)
    EXPECT_EQ(HelpPathFor(program), help) << program;
}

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

TEST_F(Launcher, AFailureToOpenIsReported) {
  std::ofstream(help) << kCompiledHelp;
  Run([](const std::string&, const HelpLauncher::Done& done) { done(false); });
  Run([](const std::string&, const HelpLauncher::Done&) {
    throw std::runtime_error("no desktop");
  });
  EXPECT_EQ(messages, std::vector<std::string>(2, "Impossible d'afficher le fichier " + help));
}

// The desktop may answer after the launcher has returned (and gone): only a
// failure is reported, when it comes.
TEST_F(Launcher, ALateAnswerIsReportedOnlyWhenItIsAFailure) {
  std::ofstream(help) << kCompiledHelp;
  std::vector<HelpLauncher::Done> waiting;
  const auto late = [&waiting](const std::string&, HelpLauncher::Done done) {
    waiting.push_back(std::move(done));
  };
  Run(late);
  Run(late);
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_TRUE(messages.empty());
  waiting[0](true);
  EXPECT_TRUE(messages.empty());
  waiting[1](false);
  EXPECT_EQ(messages, std::vector<std::string>{"Impossible d'afficher le fichier " + help});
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
