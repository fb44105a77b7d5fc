/*
 * Shows the application's critical error box with a final full stop added where needed, and skips
 * it once the application has terminated.
 */
#include "error_box.h"

#include <QMessageBox>

#include "application.h"

namespace sorbane {

QString ErrorBoxText(const QString& message) {
  // Characters at or below '.' in code order, such as '.', '!', ')' or a space, get no full stop;
  // letters and digits do.
  if (!message.isEmpty() && message.back() > QLatin1Char('.'))
    return message + QLatin1Char('.');
  return message;
}

void ExecErrorBox(const QString& message) {
  QMessageBox box(QMessageBox::Critical, TApplication::Instance().Title(), ErrorBoxText(message),
                  QMessageBox::Ok);
  box.exec();
}

void ShowErrorBox(const QString& message) {
  if (!TApplication::Instance().Terminated())
    ExecErrorBox(message);
}

}  // namespace sorbane
