// Opening the help document: the path beside the program, the signature
// check, and what the user is told, with a platform of files in memory.
#include "help_opening.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sorbane {
namespace {

// The help file is the program path with ".chm" appended, and both messages name it.
const std::string kProgram = "/opt/jeux/sorbane";
const std::string kHelp = "/opt/jeux/sorbane.chm";
const std::string kNotFound = kHelp + " introuvable.";
const std::string kFailure = "Impossible d'afficher le fichier " + kHelp;

// An in-memory desktop: files maps each path to its content, and answer chooses how open responds.
struct Desktop {
  std::map<std::string, std::string> files;
  std::vector<std::string> opened, messages;
  std::vector<HelpPlatform::Done> waiting;  // answers not given yet
  enum { kOpens, kFails, kThrows, kAnswersLater } answer = kOpens;

  void OpenHelp() {
    HelpPlatform platform;
    platform.program_path = [] { return kProgram; };
    platform.separators = "/";
    platform.is_file = [this](const std::string& path) { return files.count(path) > 0; };
    // at throws for a path missing from files.
    platform.read_start = [this](const std::string& path, std::size_t count) {
      return files.at(path).substr(0, count);
    };
    // Every open is recorded first. kAnswersLater keeps the callback so the test can answer after
    // OpenHelp has returned.
    platform.open = [this](const std::string& path, HelpPlatform::Done done) {
      opened.push_back(path);
      switch (answer) {
        case kOpens:
          return done(true);
        case kFails:
          return done(false);
        case kThrows:
          throw std::runtime_error("no desktop");
        case kAnswersLater:
          waiting.push_back(std::move(done));
      }
    };
    platform.report = [this](const std::string& m) { messages.push_back(m); };
    // The qualified name is needed because the member OpenHelp hides the free function.
    sorbane::OpenHelp(platform);
  }
};

TEST(OpenHelp, OpensACompiledHelpDocumentAndReportsEachFailure) {
  const struct {
    const char* name;
    bool present;
    std::string content;
    decltype(Desktop::answer) answer;
    bool opened;
    std::vector<std::string> messages;
  } kCases[] = {
      {"opened", true, std::string("ITSF\x03\0\0\0", 8), Desktop::kOpens, true, {}},
      {"no file there", false, "", Desktop::kOpens, false, {kNotFound}},
      {"the desktop cannot open it", true, "ITSF", Desktop::kFails, true, {kFailure}},
      {"the desktop fails with an exception", true, "ITSF", Desktop::kThrows, true, {kFailure}},
      {"empty", true, "", Desktop::kOpens, false, {kFailure}},
      {"truncated", true, "ITS", Desktop::kOpens, false, {kFailure}},
      {"another type", true, "<html>aide</html>", Desktop::kOpens, false, {kFailure}},
      {"signature in lower case", true, "itsf\x03", Desktop::kOpens, false, {kFailure}},
  };
  // A missing file gives the "introuvable" message and no open. Empty, truncated, other or
  // lower-case content is refused before open with the failure message; a failed or throwing open
  // gives that same message.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Desktop desktop;
    desktop.answer = c.answer;
    if (c.present)
      desktop.files[kHelp] = c.content;
    desktop.OpenHelp();
    EXPECT_EQ(desktop.opened,
              c.opened ? std::vector<std::string>{kHelp} : std::vector<std::string>{});
    EXPECT_EQ(desktop.messages, c.messages);
  }
}

// The desktop may answer after the call has returned: only a failure is
// reported, when it comes.
TEST(OpenHelp, ALateAnswerIsReportedOnlyWhenItIsAFailure) {
  Desktop desktop;
  desktop.files[kHelp] = "ITSF";
  desktop.answer = Desktop::kAnswersLater;
  desktop.OpenHelp();
  desktop.OpenHelp();
  ASSERT_EQ(desktop.waiting.size(), 2u);
  EXPECT_TRUE(desktop.messages.empty());
  // A late success stays silent; only the late failure adds the message.
  desktop.waiting[0](true);
  EXPECT_TRUE(desktop.messages.empty());
  desktop.waiting[1](false);
  EXPECT_EQ(desktop.messages, std::vector<std::string>{kFailure});
}

}  // namespace
}  // namespace sorbane
