#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace sorbane {

// The end of the session as a close request on the main window, so that the
// settings are saved as for the close box:
// - SIGTERM (logout, shutdown, kill), SIGHUP (the terminal or session went)
//   and SIGINT (Ctrl+C) each become one close request. The signal handler only
//   writes the signal's number to a pipe; the request is made by the event
//   loop, between two events, so a signal never interrupts a save, and a
//   second signal during a save is one more close request after it.
// - The X session manager's request to commit data at logout asks the window
//   whether it may close (which saves) without ending the program; the
//   session then ends it.
// The handlers are installed for the rest of the process's life: a signal that
// comes once this object has gone is ignored, as the program is ending anyway.
class SessionEnd : public QObject {
 public:
  SessionEnd(std::function<void()> close_request, std::function<void()> close_query);
  ~SessionEnd() override;
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

 private:
  void SignalArrived();

  std::function<void()> close_request_;
  std::function<void()> close_query_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace sorbane
