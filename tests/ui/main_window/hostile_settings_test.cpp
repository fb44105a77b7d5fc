// Settings files that another program, an editor or a fault has damaged, read
// and written by the real main window: no crash, the message where there is
// one, and nothing of the file lost that the save does not concern.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <random>

#include "private_profile.h"
#include "program_runs.h"

namespace sorbane::testing {
namespace {

using HostileSettingsTest = ProgramRunTest;

// Lines that a save must leave where they are.
const std::string kOtherSection = "[Autre]\r\n; un commentaire\r\ngarde=ceci\r\n";
const QString kCannotWrite = QStringLiteral("Impossible d'écrire dans ./SorbaneV310.ini.");

const char kWithNuls[] = "[TForm1]\r\nEdit1_Text=a\0b\r\n\0\0\r\nEdit3_Text=9\r\n";

std::string RandomBytes(std::size_t n) {
  std::mt19937 random(20261212);
  std::string bytes(n, '\0');
  for (char& b : bytes)
    b = static_cast<char>(random() & 0xFF);
  return bytes;
}

TEST_F(HostileSettingsTest, DamagedFilesAreReadAndSavedWithoutLosingTheRest) {
  const std::string megabytes(5 * 1024 * 1024, 'x');
  const struct {
    const char* name;
    std::string bytes;
    QString edit3;  // as restored
  } kCases[] = {
      {"random bytes", RandomBytes(4096) + "\r\n" + kOtherSection, ""},
      {"a line of several megabytes",
       "[TForm1]\r\nAutreCle=" + megabytes + "\r\nEdit3_Text=1 2 3\r\n" + kOtherSection, "1 2 3"},
      {"no final line end", kOtherSection + "[TForm1]\r\nEdit3_Text=4 5 6", "4 5 6"},
      // The mark belongs to the first line, which is then no section header.
      {"a byte-order mark", "\xEF\xBB\xBF[TForm1]\r\nEdit3_Text=7 8\r\n" + kOtherSection, ""},
      {"NUL bytes", std::string(kWithNuls, sizeof kWithNuls - 1) + kOtherSection, "9"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WriteBytes(FilePath(), c.bytes);
    Start();
    EXPECT_EQ(this->c().Edit3->text(), c.edit3);
    End(Ending::kCloseBox);
    EXPECT_TRUE(Boxes().empty());
    const std::string after = ReadBytes(FilePath());
    EXPECT_NE(after.find(kOtherSection), std::string::npos);
    EXPECT_EQ(ReadProfileString("Autre", "garde", "", FilePath()), "ceci");
    EXPECT_EQ(ReadProfileString("TForm1", "ComboBox1_Text", "", FilePath()), "7");
    if (c.edit3 == "1 2 3") {  // the long unknown key is kept byte for byte
      EXPECT_NE(after.find("AutreCle=" + megabytes + "\r\n"), std::string::npos);
    }
  }
}

TEST_F(HostileSettingsTest, AFolderInPlaceOfTheFileIsReportedAtEachSave) {
  ASSERT_EQ(::mkdir(FilePath().c_str(), 0755), 0);
  Start();
  EXPECT_TRUE(Boxes().empty());
  End(Ending::kCloseBox);
  EXPECT_EQ(Boxes(), std::vector<QString>(2, kCannotWrite));
  struct stat st;
  ASSERT_EQ(::stat(FilePath().c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

// A disk that fills up in the middle of a save: here the file size limit cuts
// the write short, as a full disk would. The previous file stays whole.
TEST_F(HostileSettingsTest, ADiskFullInTheMiddleOfASaveKeepsThePreviousFile) {
  const std::string before = "[TForm1]\r\nEdit3_Text=1 2 3 4 5 6 7\r\n" + kOtherSection + "; " +
                             std::string(8000, '-') + "\r\n";
  WriteBytes(FilePath(), before);
  Start();
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit limited = saved;
  limited.rlim_cur = 4096;
  void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  End(Ending::kButton5);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(Boxes(), std::vector<QString>{kCannotWrite});
  EXPECT_EQ(ReadBytes(FilePath()), before);
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"SorbaneV310.ini"}) << "nothing left beside it";
}

}  // namespace
}  // namespace sorbane::testing
