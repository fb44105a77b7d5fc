#include "session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <utility>

namespace sorbane {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe from the signal handler to the event loop: read end, write end.
int signal_pipe[2] = {-1, -1};

// Whether a signal came since the latest SessionEnd was made. The handler
// runs with the three signals blocked, so it never interrupts itself.
volatile std::sig_atomic_t signal_seen = 0;

extern "C" void NoteSignal(int signal_number) {
  if (signal_seen)
    ::_exit(128 + signal_number);
  signal_seen = 1;
  const int saved = errno;
  const char byte = static_cast<char>(signal_number);
  // Non-blocking: with the pipe full, the request is waiting already.
  (void)!::write(signal_pipe[1], &byte, 1);
  errno = saved;
}

// Creates the pipe and installs the handlers once per process, leaving a
// signal that the process was started with ignored as it is.
bool InstallHandlers() {
  if (signal_pipe[0] >= 0)
    return true;
  if (::pipe2(signal_pipe, O_NONBLOCK | O_CLOEXEC) != 0)
    return false;
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal_number : kSignals)
    sigaddset(&action.sa_mask, signal_number);
  action.sa_flags = SA_RESTART;
  for (const int signal_number : kSignals) {
    struct sigaction inherited {};
    if (::sigaction(signal_number, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
      continue;
    ::sigaction(signal_number, &action, nullptr);
  }
  return true;
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> end_session, std::function<void()> close_query)
    : end_session_(std::move(end_session)), close_query_(std::move(close_query)) {
  if (InstallHandlers()) {
    // Signals of an earlier object's time, noted but not handled, are gone.
    char bytes[64];
    while (::read(signal_pipe[0], bytes, sizeof bytes) > 0) {
    }
    signal_seen = 0;
    notifier_ = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::SignalArrived);
  }
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager&) { close_query_(); });
}

SessionEnd::~SessionEnd() = default;

void SessionEnd::SignalArrived() {
  char bytes[64];
  bool any = false;
  ssize_t n;
  while ((n = ::read(signal_pipe[0], bytes, sizeof bytes)) > 0 || (n < 0 && errno == EINTR))
    any = any || n > 0;
  if (any)
    end_session_();
}

}  // namespace sorbane
