#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace sorbane {

// The end of the session:
// - SIGTERM (logout, shutdown, kill), SIGHUP (the terminal or session went)
//   and SIGINT (Ctrl+C): the first of them calls end_session, which saves as
//   the close box does and ends the program. The signal handler only writes
//   the signal's number to a pipe; end_session runs from the event loop,
//   between two events, so a signal never interrupts a save. A later signal
//   (a terminal that closes sends SIGHUP twice; a session manager, SIGTERM
//   then SIGHUP) waits for that save: the program ends as the save has it,
//   unless the save is still going on 5 s after the first signal, which then
//   ends it at once with the status 128 + the later signal's number. A signal
//   that the program was started with ignored (nohup) stays ignored.
// - The X session manager's request to commit data at logout asks the window
//   whether it may close (which saves) without ending the program; the
//   session then ends it.
// The handlers are installed for the rest of the process's life; each new
// object starts counting the signals afresh. A first signal that comes once
// the object has gone does nothing.
class SessionEnd : public QObject {
 public:
  SessionEnd(std::function<void()> end_session, std::function<void()> close_query);
  ~SessionEnd() override;
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

 private:
  void SignalArrived();

  std::function<void()> end_session_;
  std::function<void()> close_query_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace sorbane
