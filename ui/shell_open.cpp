#include "shell_open.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QString>

namespace sorbane {

namespace {

// The desktop entry registered for a MIME type, empty when there is none.
QString DefaultApplicationFor(const QString& mime_type) {
  QProcess query;
  query.start("xdg-mime", {"query", "default", mime_type});
  if (!query.waitForFinished(5000) || query.exitCode() != 0)
    return {};
  return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

}  // namespace

bool ShellOpen(const std::string& path) {
  const QString file = QString::fromStdString(path);
  const QString mime_type = QMimeDatabase().mimeTypeForFile(file).name();
  if (DefaultApplicationFor(mime_type).isEmpty())
    return false;
  // xdg-open stays until the viewer ends: start it detached so that the
  // viewer outlives nothing of ours and the program goes on at once.
  return QProcess::startDetached("xdg-open", {file});
}

}  // namespace sorbane
