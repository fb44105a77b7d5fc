#include "outer_geometry.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "x11_frame.h"

namespace sorbane {

namespace {

bool InNormalState(const QWidget& window) {
  return !(window.windowState() &
           (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

}  // namespace

OuterGeometry::OuterGeometry(QWidget* window) : QObject(window), window_(window) {
  window_->installEventFilter(this);
}

void OuterGeometry::SetOuterRect(const QRect& rect) {
  wanted_ = rect;
  placing_ = true;
  placed_for_ = KnownFrame();
  Place(placed_for_.value_or(QMargins()));
}

std::optional<QRect> OuterGeometry::ReadBack() const {
  QWindow* handle = window_->windowHandle();
  if (placing_ || handle == nullptr)
    return std::nullopt;
  return ReadOuterRect(*handle);
}

std::optional<QMargins> OuterGeometry::KnownFrame() const {
  QWindow* handle = window_->windowHandle();
  if (handle == nullptr || !window_->testAttribute(Qt::WA_WState_Created))
    return std::nullopt;
  return KnownFrameMargins(*handle);
}

void OuterGeometry::Place(const QMargins& frame) {
  const QSize client = wanted_.size().shrunkBy(frame);
  QWindow* handle = window_->windowHandle();
  if (handle == nullptr || !window_->testAttribute(Qt::WA_WState_Created)) {
    // Before the window exists its position counts as the frame's.
    window_->move(wanted_.topLeft());
    window_->resize(client);
    return;
  }
  if (handle->isVisible() && RequestOuterPlace(*handle, wanted_.topLeft(), client))
    return;
  // The widget's own geometry first, which it gives the window again as it
  // shows it; then the place as the frame's corner.
  window_->resize(client);
  window_->move(wanted_.topLeft());
  handle->setFramePosition(wanted_.topLeft());
}

void OuterGeometry::FollowFrame() {
  if (!placing_ || !InNormalState(*window_))
    return;
  const std::optional<QMargins> frame = KnownFrame();
  if (!frame)
    return;
  if (frame != placed_for_) {
    placed_for_ = frame;
    Place(*frame);
    return;
  }
  // The window manager may keep the frame elsewhere (off the screen, for
  // instance); from the wanted size on, the window is the user's again.
  const std::optional<QRect> outer = ReadOuterRect(*window_->windowHandle());
  if (outer && outer->size() == wanted_.size())
    placing_ = false;
}

bool OuterGeometry::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Show:
        // The window exists now and is about to be mapped: its place goes to
        // the window manager as the frame's.
        if (placing_ && InNormalState(*window_)) {
          placed_for_ = KnownFrame();
          Place(placed_for_.value_or(QMargins()));
        }
        break;
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowStateChange:
        FollowFrame();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace sorbane
