#pragma once

#include <QApplication>
#include <QFont>
#include <QString>

namespace sorbane {

// The application object: it owns the message loop, the title that every box
// carries, the window font and the end of the program.
class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);

  const QString& Title() const { return title_; }
  void SetTitle(const QString& title) { title_ = title; }

  // The main window: the first window created, which every box of the
  // program belongs to.
  QWidget* MainForm() const { return main_form_; }
  void SetMainForm(QWidget* form) { main_form_ = form; }

  // Tells the message loop to stop. Work under way (a run of draws) goes on;
  // the loop returns once control comes back to it. From now on every box
  // closes at once as cancelled.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The session is ending (a signal): from now on no box waits for a user who
  // is gone, and failures go to standard error.
  void BeginSessionEnd() { session_ending_ = true; }
  bool SessionEnding() const { return session_ending_; }
  // Writes "<program>: <message>" to standard error; the program's exit
  // status becomes 1.
  void ReportOnStandardError(const QString& message);
  // 0, or 1 once a failure went to standard error.
  int ExitStatus() const { return failed_ ? 1 : 0; }

  // The application object of the program.
  static TApplication& Instance();

 private:
  QString title_;
  QWidget* main_form_ = nullptr;
  bool terminated_ = false;
  bool session_ending_ = false;
  bool failed_ = false;
};

// The face that stands for "MS Sans Serif" 8 points: Liberation Sans at 11
// pixels, whose metrics fit every caption of the program's windows.
QFont WindowFont();

}  // namespace sorbane
