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

TEST(IniFile, ReadAndWrite) {
  TempDir dir;
  TIniFile ini(dir.File("x.ini"));
  EXPECT_EQ(ini.ReadString("TForm1", "Edit3_Text", "default  "), "default");
  ini.WriteString("TForm1", "Edit3_Text", "1 - 2 - 3");
  ini.WriteString("TForm1", "Edit7", "1 500 €");
  EXPECT_EQ(ini.ReadString("tform1", "EDIT3_TEXT", ""), "1 - 2 - 3");
  EXPECT_EQ(ini.ReadString("TForm1", "Edit7", ""), "1 500 €");
  EXPECT_EQ(ReadBytes(dir.File("x.ini")),
            "[TForm1]\r\nEdit3_Text=1 - 2 - 3\r\nEdit7=1 500 \x80\r\n");
}

TEST_F(InCurrentDirectory, TheFileIsInTheCurrentDirectoryAtEachAccess) {
  TIniFile ini(kSettingsFileName);
  ini.WriteString("TForm1", "FormVersion", "0");
  EXPECT_EQ(ReadBytes(dir_.File("SorbaneV310.ini")), "[TForm1]\r\nFormVersion=0\r\n");
  EXPECT_EQ(ini.ReadString("TForm1", "FormVersion", ""), "0");

  TempDir other;
  ASSERT_EQ(::chdir(other.Path().c_str()), 0);
  EXPECT_EQ(ini.ReadString("TForm1", "FormVersion", "none"), "none");
  ini.WriteString("TForm1", "FormVersion", "1");
  EXPECT_EQ(ReadBytes(other.File("SorbaneV310.ini")), "[TForm1]\r\nFormVersion=1\r\n");
  EXPECT_EQ(ReadBytes(dir_.File("SorbaneV310.ini")), "[TForm1]\r\nFormVersion=0\r\n");
  ASSERT_EQ(::chdir(dir_.Path().c_str()), 0);
}

TEST_F(InCurrentDirectory, AReadOnlyFileThrowsWithTheFileName) {
  WriteBytes(dir_.File("SorbaneV310.ini"), "[TForm1]\r\nFormVersion=0\r\n");
  ASSERT_EQ(::chmod(dir_.File("SorbaneV310.ini").c_str(), 0444), 0);
  TIniFile ini(kSettingsFileName);
  try {
    ini.WriteString("TForm1", "FormVersion", "0");
    FAIL() << "no exception";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.what(), std::string("Impossible d'écrire dans ") + kSettingsFileName);
  }
  EXPECT_EQ(ini.ReadString("TForm1", "FormVersion", ""), "0");
  EXPECT_EQ(ReadBytes(dir_.File("SorbaneV310.ini")), "[TForm1]\r\nFormVersion=0\r\n");
}

TEST_F(InCurrentDirectory, EachKeyIsWrittenByItself) {
  // The save stops at the key that fails; the keys already written stay.
  TIniFile ini(kSettingsFileName);
  ini.WriteString("TForm1", "FormVersion", "0");
  ini.WriteString("TForm1", "Flags", "0");
  ASSERT_EQ(::chmod(dir_.File("SorbaneV310.ini").c_str(), 0444), 0);
  EXPECT_THROW(ini.WriteString("TForm1", "ShowCmd", "1"), EIniFileException);
  EXPECT_EQ(ReadBytes(dir_.File("SorbaneV310.ini")), "[TForm1]\r\nFormVersion=0\r\nFlags=0\r\n");
}

TEST(IniFile, AMissingFolderThrows) {
  TempDir dir;
  const std::string name = dir.File("missing/SorbaneV310.ini");
  TIniFile ini(name);
  try {
    ini.WriteString("TForm1", "FormVersion", "0");
    FAIL() << "no exception";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(std::string(e.what()), "Impossible d'écrire dans " + name);
  }
}

}  // namespace
}  // namespace sorbane
