// The end of the session on the real window: each signal that ends a session
// is a close request, which saves. The second signal, which ends the process
// at once, is tried on the real program (session_end_test.sh).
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
    struct sigaction inherited {};
    ASSERT_EQ(::sigaction(signal_number, nullptr, &inherited), 0);
    if (inherited.sa_handler == SIG_IGN)
      continue;  // the tests were started with it ignored, and so it stays
    std::remove(FilePath().c_str());
    Start();
    {
      SessionEnd session_end([this] { form().close(); },
                             [this] { form().Controller().CloseQuery(); });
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

}  // namespace
}  // namespace sorbane::testing
