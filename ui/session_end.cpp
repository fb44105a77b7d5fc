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

extern "C" void NoteSignal(int signal_number) {
  const int saved = errno;
  const char byte = static_cast<char>(signal_number);
  // Non-blocking: with the pipe full, requests are waiting already.
  (void)!::write(signal_pipe[1], &byte, 1);
  errno = saved;
}

// Creates the pipe and installs the handlers once per process.
bool InstallHandlers() {
  if (signal_pipe[0] >= 0)
    return true;
  if (::pipe2(signal_pipe, O_NONBLOCK | O_CLOEXEC) != 0)
    return false;
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal_number : kSignals)
    ::sigaction(signal_number, &action, nullptr);
  return true;
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> close_request, std::function<void()> close_query)
    : close_request_(std::move(close_request)), close_query_(std::move(close_query)) {
  if (InstallHandlers()) {
    notifier_ = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::SignalArrived);
  }
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager&) { close_query_(); });
}

SessionEnd::~SessionEnd() = default;

void SessionEnd::SignalArrived() {
  // Every signal waiting so far makes one request.
  char bytes[64];
  bool any = false;
  ssize_t n;
  while ((n = ::read(signal_pipe[0], bytes, sizeof bytes)) > 0 || (n < 0 && errno == EINTR))
    any = any || n > 0;
  if (any)
    close_request_();
}

}  // namespace sorbane
