/*
 * Watches every X11 event the application receives and calls on_lost when a DestroyNotify names
 * the watched window. It returns false for every event, so Qt still handles each one; it registers
 * with the application instance on construction and removes itself on destruction, so that
 * instance must exist for its whole life.
 */
#include "native_window_loss.h"

#include <xcb/xcb.h>

#include <QCoreApplication>

namespace sorbane {

NativeWindowLoss::NativeWindowLoss(WId window, std::function<void()> on_lost)
    : window_(window), on_lost_(std::move(on_lost)) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

NativeWindowLoss::~NativeWindowLoss() {
  QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool NativeWindowLoss::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t")
    return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // Masking off the top bit also matches a DestroyNotify that another client sent.
  if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
    return false;
  const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
  if (destroyed->window == window_)
    on_lost_();
  return false;
}

}  // namespace sorbane
