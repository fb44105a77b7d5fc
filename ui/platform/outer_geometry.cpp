#include "outer_geometry.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace sorbane {

namespace {

bool InNormalState(const QWidget& window) {
  return !(window.windowState() &
           (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

// The client inside an outer side: what the frame leaves of it, yet at least
// one pixel, and never more than the outer side itself.
int ClientSide(int outer, int frame) {
  return std::clamp(outer - frame, 1, std::max(outer, 1));
}

QSize ClientSize(const QSize& outer, const QMargins& frame) {
  return {ClientSide(outer.width(), frame.left() + frame.right()),
          ClientSide(outer.height(), frame.top() + frame.bottom())};
}

}  // namespace

OuterGeometry::OuterGeometry(QWidget* window) : QObject(window), window_(window) {
  window_->installEventFilter(this);
}

OuterGeometry::~OuterGeometry() {
  StopFollowingFrame(*this);
}

QEvent::Type OuterGeometry::PlacedEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

void OuterGeometry::SetOuterRect(const QRect& rect) {
  wanted_ = rect;
  placing_ = true;
  Place();
}

std::optional<QRect> OuterGeometry::ReadBack() const {
  QWindow* handle = window_->windowHandle();
  if (placing_ || handle == nullptr)
    return std::nullopt;
  return ReadOuterRect(*handle);
}

bool OuterGeometry::Created() const {
  return window_->windowHandle() != nullptr && window_->testAttribute(Qt::WA_WState_Created);
}

std::optional<QMargins> OuterGeometry::KnownFrame() const {
  if (!Created())
    return std::nullopt;
  return KnownFrameMargins(*window_->windowHandle());
}

void OuterGeometry::Place() {
  const std::optional<QMargins> frame = KnownFrame();
  const QSize client = ClientSize(wanted_.size(), frame.value_or(QMargins()));
  placed_for_ = frame;
  asked_ = false;
  asked_client_.reset();
  if (!Created()) {
    // Before the window exists its position counts as the frame's.
    window_->move(wanted_.topLeft());
    window_->resize(client);
    return;
  }
  QWindow* handle = window_->windowHandle();
  if (handle->isVisible() && RequestOuterPlace(*handle, wanted_.topLeft(), client)) {
    // Only an answer to a request made for the reported frame ends the
    // placing: the frame may still be on its way.
    asked_ = frame.has_value();
    asked_client_ = client;
    return;
  }
  // The widget's own geometry first, which it gives the window again as it
  // shows it; then the place as the frame's corner.
  window_->resize(client);
  window_->move(wanted_.topLeft());
  handle->setFramePosition(wanted_.topLeft());
}

bool OuterGeometry::Following() const {
  return placing_ && InNormalState(*window_) && Created() && window_->windowHandle()->isVisible();
}

bool OuterGeometry::AtWantedSize(const QMargins& frame) const {
  QWindow& handle = *window_->windowHandle();
  return !PlaceAwaited(handle) && handle.geometry().marginsAdded(frame).size() == wanted_.size();
}

void OuterGeometry::FrameNews() {
  if (!placing_) {
    KeepOuterRect();
    return;
  }
  if (!Following())
    return;
  const std::optional<QMargins> frame = KnownFrame();
  if (!frame)
    return;
  if (AtWantedSize(*frame))
    EndPlacing();
  else if (!asked_ || frame != placed_for_)
    Place();
}

// A window manager busy with a change of its own (un-maximising) may answer
// a request with that change, before the frame that the request allowed for
// is replaced. A window still at the asked client size, its frame's corner in
// place, is then placed again for the new frame; one that the user or the
// window manager has since moved or sized is left as it is.
void OuterGeometry::KeepOuterRect() {
  if (!asked_client_ || !InNormalState(*window_) || !Created())
    return;
  QWindow& handle = *window_->windowHandle();
  const std::optional<QMargins> frame = KnownFrame();
  if (!handle.isVisible() || !frame || frame == placed_for_ || PlaceAwaited(handle) ||
      !ShownNormal(handle))
    return;
  const QRect client = handle.geometry();
  if (client.size() == *asked_client_ &&
      client.topLeft() - QPoint(frame->left(), frame->top()) == wanted_.topLeft())
    SetOuterRect(wanted_);
}

void OuterGeometry::PlaceAnswered() {
  if (!placing_ || !asked_)
    return;
  if (KnownFrame() == placed_for_)
    EndPlacing();
  else
    Place();
}

// Where no window manager answers a request that changes nothing, the wanted
// size reached ends the placing; a frame that Qt alone tells of (a window
// manager that reports none) is followed from here.
void OuterGeometry::FollowQtFrame() {
  if (!placing_ || !InNormalState(*window_) || !Created())
    return;
  const std::optional<QMargins> frame = KnownFrame();
  if (!frame)
    return;
  if (frame != placed_for_)
    Place();
  else if (AtWantedSize(*frame))
    EndPlacing();
}

void OuterGeometry::EndPlacing() {
  placing_ = false;
  asked_ = false;
  QEvent placed(PlacedEvent());
  QCoreApplication::sendEvent(window_, &placed);
}

bool OuterGeometry::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Show:
        // The window exists now and is about to be mapped: its place goes to
        // the window manager as the frame's, and its frame is followed.
        if (QWindow* handle = window_->windowHandle())
          FollowFrame(*handle, *this);
        if (placing_ && InNormalState(*window_))
          Place();
        break;
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowStateChange:
        if (placing_)
          FollowQtFrame();
        else
          KeepOuterRect();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace sorbane
