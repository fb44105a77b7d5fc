#include "shell_open.h"

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QString>
#include <utility>

namespace sorbane {

namespace {

// The desktop's query, in a process group of its own: xdg-mime is a script
// whose own children a kill of the script alone would leave running. A query
// still going when the program ends goes with all its children.
class DesktopQuery : public QProcess {
 public:
  explicit DesktopQuery(QObject* parent) : QProcess(parent) {
    setChildProcessModifier([] { ::setpgid(0, 0); });
  }
  ~DesktopQuery() override {
    if (state() != NotRunning && processId() > 0)
      ::kill(-static_cast<pid_t>(processId()), SIGKILL);
  }
};

}  // namespace

void ShellOpen(const std::string& path, std::function<void(bool opened)> done) {
  const QString file = QString::fromStdString(path);
  const QString mime_type = QMimeDatabase().mimeTypeForFile(file).name();
  // The query may take seconds on a loaded desktop: its answer is awaited by
  // the event loop, and a slow answer is no failure.
  auto* query = new DesktopQuery(QCoreApplication::instance());
  // Either finished or, when xdg-mime cannot be started, FailedToStart.
  const auto finish = [query, file, done = std::move(done)](bool registered) {
    query->deleteLater();
    // xdg-open stays until the viewer ends: start it detached so that the
    // viewer outlives nothing of ours and the program goes on at once.
    done(registered && QProcess::startDetached(QStringLiteral("xdg-open"), {file}));
  };
  QObject::connect(query, &QProcess::finished, query,
                   [query, finish](int exit_code, QProcess::ExitStatus status) {
                     finish(status == QProcess::NormalExit && exit_code == 0 &&
                            !query->readAllStandardOutput().trimmed().isEmpty());
                   });
  QObject::connect(query, &QProcess::errorOccurred, query, [finish](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart)
      finish(false);
  });
  query->start(QStringLiteral("xdg-mime"),
               {QStringLiteral("query"), QStringLiteral("default"), mime_type});
}

}  // namespace sorbane
