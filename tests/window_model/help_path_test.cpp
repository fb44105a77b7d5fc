#include "help_path.h"

#include <gtest/gtest.h>

#include <utility>

namespace sorbane {
namespace {

TEST(HelpPath, WindowsSeparatorsEndTheFolderPart) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(C:\Program Files\Sorbane\sorbane.exe)", R"(C:\Program Files\Sorbane\sorbane.chm)"},
      {R"(C:\jeux.v2\sorbane)", R"(C:\jeux.v2\sorbane.chm)"},
      {R"(D:\a.b/mon.jeu.exe)", R"(D:\a.b/mon.jeu.chm)"},
      {"C:sorbane", "C:sorbane.chm"},
      {"C:.\\x.y\\z", "C:.\\x.y\\z.chm"},
  };
  for (const auto& [program, help] : cases)
    EXPECT_EQ(HelpPathFor(program, "\\/:"), help) << program;
}

}  // namespace
}  // namespace sorbane
