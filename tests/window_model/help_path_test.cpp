/*
 * Checks HelpPathFor, which gives the help file's path from the program's path. It changes the
 * file name's extension to ".chm", or adds one when there is none; a dot in a folder name is never
 * touched. A second argument lists the characters that end the folder part.
 */
#include "help_path.h"

#include <gtest/gtest.h>

#include <utility>

namespace sorbane {
namespace {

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

TEST(HelpPath, WindowsSeparatorsEndTheFolderPart) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(C:\Program Files\Sorbane\sorbane.exe)", R"(C:\Program Files\Sorbane\sorbane.chm)"},
      {R"(C:\jeux.v2\sorbane)", R"(C:\jeux.v2\sorbane.chm)"},
      {R"(D:\a.b/mon.jeu.exe)", R"(D:\a.b/mon.jeu.chm)"},
      {"C:sorbane", "C:sorbane.chm"},
      {"C:.\\x.y\\z", "C:.\\x.y\\z.chm"},
  };
  // A backslash, a slash or a colon ends the folder part, so "C:sorbane" keeps its drive and gains
  // ".chm".
  for (const auto& [program, help] : cases)
    EXPECT_EQ(HelpPathFor(program, "\\/:"), help) << program;
}

}  // namespace
}  // namespace sorbane
