// "&Aide" and F1 on the real window, with the desktop's xdg-mime and xdg-open
// replaced on PATH by stand-ins that answer only when the test lets them: the
// window never waits for them, a slow answer that names a viewer gives no
// message, and an answer that names none gives "Impossible d'afficher le
// fichier ".
#include <sys/stat.h>
#include <unistd.h>

#include <QDialog>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "program_runs.h"

namespace sorbane::testing {
namespace {

// Notes the text of every message box that opens (a dialog with a label,
// the input box aside), and closes it.
class ShownMessages : public QObject {
 public:
  ShownMessages() { qApp->installEventFilter(this); }
  std::vector<QString> texts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && box != nullptr && box != Form2) {
      const QLabel* label = box->findChild<QLabel*>();
      texts.push_back(label != nullptr ? label->text() : QString());
      QTimer::singleShot(0, box, &QWidget::close);
    }
    return false;
  }
};

class HelpDesktopTest : public ProgramRunTest {
 protected:
  void SetUp() override {
    ProgramRunTest::SetUp();
    // The help document beside the test program, as the launcher looks for
    // it. It stays: tests running side by side share it, so it is put in
    // place whole, by a rename.
    help_ = std::filesystem::read_symlink("/proc/self/exe").string() + ".chm";
    const std::string whole = help_ + "." + std::to_string(::getpid());
    std::ofstream(whole, std::ios::binary) << "ITSF\x03";
    std::filesystem::rename(whole, help_);
    bin_ = dir_.File("desktop");
    std::filesystem::create_directory(bin_);
    saved_path_ = std::getenv("PATH");
    ::setenv("PATH", (bin_ + ":" + saved_path_).c_str(), 1);
  }

  void TearDown() override {
    ProgramRunTest::TearDown();
    ::setenv("PATH", saved_path_.c_str(), 1);
  }

  // The stand-ins: xdg-mime notes that it started, waits for the file "go",
  // then prints `viewer`; xdg-open notes the file it is given.
  void FakeDesktop(const std::string& viewer) {
    Script("xdg-mime", "echo started >>'" + bin_ + "/started'\nwhile [ ! -e '" + bin_ +
                           "/go' ]; do sleep 0.01; done\necho '" + viewer + "'\n");
    Script("xdg-open", "printf '%s\\n' \"$1\" >>'" + bin_ + "/opened'\n");
  }
  void LetTheDesktopAnswer() { std::ofstream(bin_ + "/go"); }

  std::vector<std::string> Lines(const std::string& name) const {
    std::ifstream in(bin_ + "/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }

  void PressF1() {
    QWidget* target = form().focusWidget() ? form().focusWidget() : &form();
    QTest::keyClick(target, Qt::Key_F1);
  }

  std::string help_;

  void Script(const std::string& name, const std::string& body) const {
    const std::string path = bin_ + "/" + name;
    std::ofstream(path) << "#!/bin/sh\n" << body;
    ::chmod(path.c_str(), 0755);
  }

  std::string bin_;

 private:
  std::string saved_path_;
};

constexpr int kGuardMs = 60000;  // only a guard: each wait ends on its event

TEST_F(HelpDesktopTest, ASlowDesktopHoldsUpNeitherTheWindowNorGivesAMessage) {
  FakeDesktop("xchm.desktop");
  Start();
  ShownMessages messages;
  for (int i = 0; i < 25; ++i)
    PressF1();
  c().Button4->click();
  // Every request is waiting for its answer at once: none held up the window.
  ASSERT_TRUE(QTest::qWaitFor([this] { return Lines("started").size() == 26; }, kGuardMs));
  EXPECT_TRUE(Lines("opened").empty());
  LetTheDesktopAnswer();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Lines("opened").size() == 26; }, kGuardMs));
  EXPECT_EQ(Lines("opened"), std::vector<std::string>(26, help_));
  EXPECT_TRUE(messages.texts.empty()) << messages.texts.front().toStdString();
}

TEST_F(HelpDesktopTest, NoViewerForTheDocumentIsReportedWhenTheDesktopAnswers) {
  FakeDesktop("");
  Start();
  ShownMessages messages;
  PressF1();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Lines("started").size() == 1; }, kGuardMs));
  EXPECT_TRUE(messages.texts.empty());
  LetTheDesktopAnswer();
  ASSERT_TRUE(QTest::qWaitFor([&messages] { return !messages.texts.empty(); }, kGuardMs));
  EXPECT_EQ(
      messages.texts,
      std::vector<QString>{QString::fromStdString("Impossible d'afficher le fichier " + help_)});
  EXPECT_TRUE(Lines("opened").empty());
}

// The desktop's query is a script with children of its own: a query still
// going when the program ends takes them all with it.
TEST_F(HelpDesktopTest, AQueryStillGoingAtTheEndLeavesNoProcessOfItsOwnBehind) {
  Script("xdg-mime", "sleep 600 &\necho $! >'" + bin_ + "/child'\nwait\n");
  Start();
  PressF1();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Lines("child").size() == 1; }, kGuardMs));
  const std::string child = Lines("child").front();
  End(Ending::kButton5);  // the application object goes, with the queries it holds
  // Gone, or a zombie until the system collects it.
  const auto gone = [&child] {
    std::ifstream stat("/proc/" + child + "/stat");
    std::string line;
    return !std::getline(stat, line) || line.find(") Z ") != std::string::npos;
  };
  EXPECT_TRUE(QTest::qWaitFor(gone, kGuardMs)) << "the query's child " << child << " still runs";
}

}  // namespace
}  // namespace sorbane::testing
