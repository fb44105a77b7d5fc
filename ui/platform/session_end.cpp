#include "session_end.h"

#include <fcntl.h>
#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <utility>

namespace sorbane {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// How long after the first signal a later one waits for the first one's save:
// past the settings' bounded wait for another writer's lock.
constexpr std::int64_t kSaveBoundNs = 5'000'000'000;

// The pipe from the signal handler to the event loop: read end, write end.
int signal_pipe[2] = {-1, -1};

// Whether a signal came since the latest SessionEnd was made, and when. The
// handler runs with the three signals blocked, so it never interrupts itself.
volatile std::sig_atomic_t signal_seen = 0;
std::int64_t first_signal_ns = 0;
// The exit status once the wait of a later signal is over: 128 + its number.
volatile std::sig_atomic_t abandon_status = 0;
// Posted by the first later signal, for the watchdog.
sem_t later_signal;

std::int64_t MonotonicNs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Ends the program once the bound after the first signal is reached, when a
// later signal came meanwhile. A thread of its own, since the save that it
// gives up on may be held in a system call that no signal interrupts (slow
// or unanswering storage); the program's own logic stays on its one thread.
extern "C" void* Watchdog(void*) {
  while (::sem_wait(&later_signal) != 0) {
  }
  const std::int64_t deadline_ns = first_signal_ns + kSaveBoundNs;
  const timespec deadline{static_cast<time_t>(deadline_ns / 1'000'000'000),
                          static_cast<long>(deadline_ns % 1'000'000'000)};
  while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
  }
  ::_exit(abandon_status);
}

// A later signal does not cut the first one's save short: the program ends as
// that save has it, unless the save is still going on when the bound is
// reached, which ends it at once. The settings file is replaced whole or not
// at all, so an abandoned save leaves the old one as it was.
void AwaitFirstSave(int signal_number) {
  if (MonotonicNs() - first_signal_ns >= kSaveBoundNs)
    ::_exit(128 + signal_number);
  if (abandon_status)
    return;  // an earlier later signal already waits
  abandon_status = 128 + signal_number;
  ::sem_post(&later_signal);
}

extern "C" void NoteSignal(int signal_number) {
  if (signal_seen) {
    AwaitFirstSave(signal_number);
    return;
  }
  first_signal_ns = MonotonicNs();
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
  if (::pipe2(signal_pipe, O_NONBLOCK | O_CLOEXEC) != 0 || ::sem_init(&later_signal, 0, 0) != 0)
    return false;
  // The watchdog takes the session's signals only (those of a save that
  // holds the main thread), no other.
  sigset_t all, before;
  sigfillset(&all);
  for (const int signal_number : kSignals)
    sigdelset(&all, signal_number);
  ::pthread_sigmask(SIG_SETMASK, &all, &before);
  pthread_t watchdog;
  const bool started = ::pthread_create(&watchdog, nullptr, Watchdog, nullptr) == 0;
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (!started)
    return false;
  ::pthread_detach(watchdog);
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

// The session's signals, for the main thread to take or leave.
void SetSessionSignalsBlocked(bool blocked) {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal_number : kSignals)
    sigaddset(&set, signal_number);
  ::pthread_sigmask(blocked ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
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
    SetSessionSignalsBlocked(false);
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
  if (!any)
    return;
  // From now on the watchdog takes the later signals, even while the save
  // holds this thread in a system call.
  SetSessionSignalsBlocked(true);
  end_session_();
}

}  // namespace sorbane
