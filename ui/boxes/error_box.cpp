/*
 * Runs a failure's message through the shared ErrorBoxText rule and shows it in a critical message
 * box under the application title, skipped once the program is terminating.
 */
#include "error_box.h"

#include <QMessageBox>

#include "application.h"
#include "box_texts.h"
#include "qt_text.h"

namespace sorbane {

QString ErrorBoxText(const QString& message) {
  return FromGame(sorbane::ErrorBoxText(ToGame(message)));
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
