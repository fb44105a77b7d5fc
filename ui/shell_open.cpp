#include "shell_open.h"

#include <QCoreApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QString>
#include <utility>

namespace sorbane {

void ShellOpen(const std::string& path, std::function<void(bool opened)> done) {
  const QString file = QString::fromStdString(path);
  const QString mime_type = QMimeDatabase().mimeTypeForFile(file).name();
  // The query may take seconds on a loaded desktop: its answer is awaited by
  // the event loop, and a slow answer is no failure.
  auto* query = new QProcess(QCoreApplication::instance());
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
