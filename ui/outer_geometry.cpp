#include "outer_geometry.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace sorbane {

OuterGeometry::OuterGeometry(QWidget* window) : QObject(window), window_(window) {
  window_->winId();  // the platform window, whose exposure tells the frame
  window_->windowHandle()->installEventFilter(this);
}

void OuterGeometry::SetOuterRect(const QRect& rect) {
  wanted_ = rect;
  window_->move(rect.topLeft());  // frame-inclusive
  window_->resize(rect.size().shrunkBy(Frame()));
  // A window being shown (its show event) is not on the screen yet, and its
  // frame may still be unknown.
  settled_ = window_->windowHandle()->isVisible();
}

bool OuterGeometry::eventFilter(QObject* watched, QEvent* event) {
  // The size of a maximised or minimised window is the window system's: the
  // correction waits for the normal state.
  if (!settled_ && event->type() == QEvent::Expose && window_->windowHandle()->isExposed() &&
      !(window_->windowState() &
        (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
    settled_ = true;
    const QSize client = wanted_.size().shrunkBy(Frame());
    if (window_->size() != client)
      window_->resize(client);
    // A window manager that frames the window after mapping it may have put
    // the client, not the frame, at the wanted place.
    if (window_->frameGeometry().topLeft() != wanted_.topLeft())
      window_->move(wanted_.topLeft());
  }
  return QObject::eventFilter(watched, event);
}

QMargins OuterGeometry::Frame() const {
  return window_->windowHandle()->frameMargins();
}

}  // namespace sorbane
