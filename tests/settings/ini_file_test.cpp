#include "ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "settings_file_test.h"
#include "test_files.h"

namespace sorbane {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

using InCurrentDirectory = testing::SettingsFileTest;

TEST(IniFile, TheSettingsFileName) {
  // "./SorbaneV310.ini" on POSIX, ".\SorbaneV310.ini" on Windows.
  const std::string name = std::string(".") +
                           static_cast<char>(std::filesystem::path::preferred_separator) +
                           "SorbaneV310.ini";
  EXPECT_EQ(kSettingsFileName, name);
  EXPECT_EQ(TIniFile(kSettingsFileName).FileName(), name);
}

TEST(IniFile, TheFailureMessage) {
  const EIniFileException e("./SorbaneV310.ini");
  EXPECT_STREQ(e.what(), "Impossible d'\xC3\xA9\x63rire dans ./SorbaneV310.ini");
  const std::runtime_error& base = e;
  EXPECT_STREQ(base.what(), "Impossible d'écrire dans ./SorbaneV310.ini");
}

TEST(IniFile, CreatingTheObjectTouchesNoFile) {
  TempDir dir;
  {
    TIniFile ini(dir.File("x.ini"));
    ini.UpdateFile();
  }
  EXPECT_TRUE(dir.Names().empty());
}

TEST(IniFile, WritesAreHeldAndReadBackUntilOneReplaceWritesThemAll) {
  TempDir dir;
  TIniFile ini(dir.File("x.ini"));
  EXPECT_EQ(ini.ReadString("TForm1", "Edit3_Text", "default  "), "default");
  ini.WriteString("TForm1", "Edit3_Text", "1 - 2 - 3");
  ini.WriteString("TForm1", "Edit7", "1 500 €");
  EXPECT_EQ(ini.ReadString("tform1", "EDIT3_TEXT", ""), "1 - 2 - 3");
  EXPECT_EQ(ini.ReadString("TForm1", "Edit7", ""), "1 500 €");
  EXPECT_TRUE(dir.Names().empty()) << "nothing written before the update";
  ini.UpdateFile();
  EXPECT_EQ(ReadBytes(dir.File("x.ini")),
            "[TForm1]\r\nEdit3_Text=1 - 2 - 3\r\nEdit7=1 500 \x80\r\n");
  // Another writer's change meanwhile stays: the update reads the file anew.
  WriteBytes(dir.File("x.ini"), "[Autre]\r\ncle=1\r\n");
  ini.WriteString("TForm1", "Edit7", "2");
  ini.UpdateFile();
  EXPECT_EQ(ReadBytes(dir.File("x.ini")), "[Autre]\r\ncle=1\r\n[TForm1]\r\nEdit7=2\r\n");
}

// A relative name is looked for in the current directory at the first read
// and at each update; what the first read found is read from then on.
TEST_F(InCurrentDirectory, TheFileIsInTheCurrentDirectoryOfTheFirstReadAndOfEachUpdate) {
  TIniFile ini(kSettingsFileName);
  ini.WriteString("TForm1", "FormVersion", "0");
  ini.UpdateFile();
  EXPECT_EQ(ReadBytes(dir_.File("SorbaneV310.ini")), "[TForm1]\r\nFormVersion=0\r\n");
  EXPECT_EQ(ini.ReadString("TForm1", "FormVersion", ""), "0");
  WriteBytes(dir_.File("SorbaneV310.ini"), "[TForm1]\r\nFormVersion=9\r\n");
  EXPECT_EQ(ini.ReadString("TForm1", "FormVersion", ""), "0") << "read once";

  TempDir other;
  ASSERT_EQ(::chdir(other.Path().c_str()), 0);
  EXPECT_EQ(TIniFile(kSettingsFileName).ReadString("TForm1", "FormVersion", "none"), "none");
  ini.WriteString("TForm1", "FormVersion", "1");
  ini.UpdateFile();
  EXPECT_EQ(ReadBytes(other.File("SorbaneV310.ini")), "[TForm1]\r\nFormVersion=1\r\n");
  EXPECT_EQ(ReadBytes(dir_.File("SorbaneV310.ini")), "[TForm1]\r\nFormVersion=9\r\n");
  EXPECT_EQ(ini.ReadString("TForm1", "FormVersion", ""), "1") << "read anew after an update";
  ASSERT_EQ(::chdir(dir_.Path().c_str()), 0);
}

// A file that cannot be written fails the update with the file's name and
// keeps the file as it was, none of the keys written.
TEST_F(InCurrentDirectory, AReadOnlyFileFailsTheUpdateWithTheFileName) {
  WriteBytes(dir_.File("SorbaneV310.ini"), "[TForm1]\r\nFormVersion=0\r\n");
  ASSERT_EQ(::chmod(dir_.File("SorbaneV310.ini").c_str(), 0444), 0);
  TIniFile ini(kSettingsFileName);
  ini.WriteString("TForm1", "FormVersion", "1");
  ini.WriteString("TForm1", "Flags", "0");
  try {
    ini.UpdateFile();
    FAIL() << "no exception";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.what(), std::string("Impossible d'écrire dans ") + kSettingsFileName);
  }
  EXPECT_EQ(ReadBytes(dir_.File("SorbaneV310.ini")), "[TForm1]\r\nFormVersion=0\r\n");
}

// A value that the file could not give back is refused at once; what was
// written before it is still written by the update.
TEST_F(InCurrentDirectory, AValueTheFileCannotHoldIsRefusedAtOnce) {
  TIniFile ini(kSettingsFileName);
  ini.WriteString("TForm1", "FormVersion", "0");
  EXPECT_THROW(ini.WriteString("TForm1", "Edit2_Text", "2\n3"), EIniFileException);
  ini.UpdateFile();
  EXPECT_EQ(ReadBytes(dir_.File("SorbaneV310.ini")), "[TForm1]\r\nFormVersion=0\r\n");
}

TEST(IniFile, AMissingFolderFailsTheUpdate) {
  TempDir dir;
  const std::string name = dir.File("missing/SorbaneV310.ini");
  TIniFile ini(name);
  ini.WriteString("TForm1", "FormVersion", "0");
  try {
    ini.UpdateFile();
    FAIL() << "no exception";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(std::string(e.what()), "Impossible d'écrire dans " + name);
  }
}

}  // namespace
}  // namespace sorbane
