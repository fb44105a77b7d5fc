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
  settled_ = window_->isVisible();
}

bool OuterGeometry::eventFilter(QObject* watched, QEvent* event) {
  if (!settled_ && event->type() == QEvent::Expose && window_->windowHandle()->isExposed()) {
    settled_ = true;
    const QSize client = wanted_.size().shrunkBy(Frame());
    if (window_->size() != client)
      window_->resize(client);
  }
  return QObject::eventFilter(watched, event);
}

QMargins OuterGeometry::Frame() const {
  return window_->windowHandle()->frameMargins();
}

}  // namespace sorbane
