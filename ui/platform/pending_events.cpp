#include "pending_events.h"

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QMetaObject>

#include <glib.h>

namespace sorbane {

namespace {

// Past this, a look says yes without looking.
constexpr std::chrono::milliseconds kFreshness{5};

bool DispatcherIsGlib() {
  const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  return dispatcher && QByteArray(dispatcher->metaObject()->className()).contains("Glib");
}

}  // namespace

PendingEvents::PendingEvents() : visible_(DispatcherIsGlib()) {}

bool PendingEvents::MayHaveWork() {
  if (!known_ || ready_)
    return true;
  const Clock::time_point now = Clock::now();
  if (now >= next_timer_ || now - processed_at_ > kFreshness)
    return true;
  // A closed descriptor answers POLLNVAL, which counts as work too: the next
  // processing learns the loop's descriptors anew.
  return poll(descriptors_.data(), descriptors_.size(), 0) != 0;
}

void PendingEvents::Processed() {
  known_ = false;
  if (!visible_)
    return;
  // Qt's GLib dispatcher runs the main thread's loop on the default context.
  GMainContext* context = g_main_context_default();
  if (!g_main_context_acquire(context))
    return;
  // One iteration's first steps, without its poll and dispatch: which sources
  // are ready already, which descriptors the loop waits on, and how long
  // until its next timer. A source found ready stays so until the next real
  // iteration dispatches it.
  gint priority = 0;
  ready_ = g_main_context_prepare(context, &priority) != FALSE;
  gint timeout_ms = -1;
  std::vector<GPollFD> fds(descriptors_.size() + 4);
  gint count = 0;
  for (;;) {
    count = g_main_context_query(context, priority, &timeout_ms, fds.data(),
                                 static_cast<gint>(fds.size()));
    if (count <= static_cast<gint>(fds.size()))
      break;
    fds.resize(static_cast<std::size_t>(count));
  }
  fds.resize(static_cast<std::size_t>(count));
  // Closes the iteration. A wake-up that came after the query is seen here:
  // the sources that it concerns check ready.
  ready_ = g_main_context_check(context, priority, fds.data(), count) != FALSE || ready_;
  g_main_context_release(context);

  descriptors_.clear();
  for (const GPollFD& fd : fds)
    descriptors_.push_back({fd.fd, static_cast<short>(fd.events), 0});
  processed_at_ = Clock::now();
  next_timer_ = timeout_ms < 0 ? Clock::time_point::max()
                               : processed_at_ + std::chrono::milliseconds(timeout_ms);
  known_ = true;
}

}  // namespace sorbane
