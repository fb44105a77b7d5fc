#include "error_box.h"

#include <QMessageBox>

#include "application.h"

namespace sorbane {

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.'))
    return message + QLatin1Char('.');
  return message;
}

void ShowErrorBox(const QString& message) {
  TApplication& app = TApplication::Instance();
  if (app.Terminated())
    return;
  QMessageBox box(QMessageBox::Critical, app.Title(), ErrorBoxText(message), QMessageBox::Ok);
  box.exec();
}

}  // namespace sorbane
