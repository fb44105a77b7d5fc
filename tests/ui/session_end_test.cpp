// The end of the session on the real window: each signal that ends a session
// is a close request, which saves.
#include "session_end.h"

#include <csignal>

#include "private_profile.h"
#include "program_runs.h"

namespace sorbane::testing {
namespace {

using SessionEndTest = ProgramRunTest;

TEST_F(SessionEndTest, EachEndingSignalIsACloseRequestThatSaves) {
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal_number);
    std::remove(FilePath().c_str());
    Start();
    {
      SessionEnd session_end([this] { form().close(); }, [this] { form().CloseQuery(); });
      c().Edit3->setText(QStringLiteral("1 - 2 - 3"));
      ASSERT_EQ(::raise(signal_number), 0);
      EXPECT_FALSE(FileExists()) << "nothing is done inside the signal handler";
      EXPECT_TRUE(WaitUntil([] { return TApplication::Instance().Terminated(); }));
    }
    End(Ending::kButton5);  // the windows go; the destruction writes nothing more
    EXPECT_EQ(ReadProfileString("TForm1", "Visible", "", FilePath()), "0") << "a close request";
    EXPECT_EQ(ReadProfileString("TForm1", "Edit3_Text", "", FilePath()), "1 - 2 - 3");
  }
}

// A signal that comes while a close request is saving waits for the save to
// end, then is one more close request: the file is whole and saved twice.
TEST_F(SessionEndTest, ASignalDuringASaveWaitsForIt) {
  Start();
  auto session_end =
      std::make_unique<SessionEnd>([this] { form().close(); }, [this] { form().CloseQuery(); });
  int saves = 0;
  const auto storage_close_query = form().OnCloseQuery;
  form().OnCloseQuery = [&](bool& can_close) {
    if (++saves == 1)
      ::raise(SIGHUP);
    storage_close_query(can_close);
  };
  ASSERT_EQ(::raise(SIGTERM), 0);
  EXPECT_TRUE(WaitUntil([&saves] { return saves == 2; }));
  form().OnCloseQuery = storage_close_query;
  session_end.reset();
  End(Ending::kButton5);
  EXPECT_EQ(FileLines().size(), 16u);
  EXPECT_EQ(FileLines().back(), "CheckBox1_Checked=False");
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace sorbane::testing
