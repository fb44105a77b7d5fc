#include "box_window.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "application.h"
#include "box_placement.h"
#include "native_window_loss.h"

namespace sorbane {

namespace {

WindowBounds BoundsOf(const QRect& r) {
  return {r.left(), r.top(), r.width(), r.height()};
}

}  // namespace

BoxWindow::BoxWindow(QDialog* box, std::function<void()> on_lost)
    : QObject(box), box_(box), on_lost_(std::move(on_lost)) {
  // A dialog frame: title and close box, no minimise or maximise box; the
  // caller fixes the size.
  box_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  box_->installEventFilter(this);
}

BoxWindow::~BoxWindow() = default;

void BoxWindow::Place(Placement placement) {
  placement_ = std::move(placement);
  placed_with_ = Frame();
  checked_since_shown_ = false;
  const QSize outer = box_->size().grownBy(placed_with_);
  box_->move(OnScreen(placement_(outer), outer));
}

QRect BoxWindow::WorkArea() const {
  const QWidget* main = TApplication::Instance().MainForm();
  const QScreen* home = main != nullptr ? main->screen() : QGuiApplication::primaryScreen();
  return home != nullptr ? home->availableGeometry() : QRect();
}

// The outer corner `wanted` for a box of the given outer size, moved onto the
// work area of the main window's screen.
QPoint BoxWindow::OnScreen(const QPoint& wanted, const QSize& outer) const {
  const QRect area = WorkArea();
  if (area.isEmpty())
    return wanted;
  const BoxCorner corner = KeepOnScreen(BoundsOf(QRect(wanted, outer)), BoundsOf(area));
  return {corner.left, corner.top};
}

QMargins BoxWindow::Frame() const {
  if (const QWindow* own = box_->windowHandle(); own && !own->frameMargins().isNull())
    return own->frameMargins();
  const QWidget* main = TApplication::Instance().MainForm();
  if (main && main->windowHandle())
    return main->windowHandle()->frameMargins();
  return {};
}

bool BoxWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == box_) {
    switch (event->type()) {
      case QEvent::Show:
        Shown();
        break;
      case QEvent::Hide:
        loss_.reset();
        break;
      case QEvent::WindowStateChange:
        if (box_->windowState() & Qt::WindowMinimized)
          QTimer::singleShot(0, this, &BoxWindow::UndoMinimise);
        break;
      default:
        break;
    }
  } else if ((event->type() == QEvent::Expose || event->type() == QEvent::Move) &&
             watched == box_->windowHandle()) {
    FollowFrame();
  }
  return QObject::eventFilter(watched, event);
}

// The native window exists from here on, and is not mapped yet.
void BoxWindow::Shown() {
  QWindow* window = box_->windowHandle();
  window->removeEventFilter(this);
  window->installEventFilter(this);
  checked_since_shown_ = false;
  // The window manager keeps a window above the one it belongs to, and
  // minimises and restores them together.
  if (const QWidget* main = TApplication::Instance().MainForm(); main && main->windowHandle())
    window->setTransientParent(main->windowHandle());
  loss_ = std::make_unique<NativeWindowLoss>(box_->winId(), [this] {
    // Not from inside the event's own dispatch.
    QTimer::singleShot(0, this, [this] {
      loss_.reset();
      on_lost_();
    });
  });
}

// The frame becomes known, or changes, once the window manager has taken the
// box: the corner is put right then, and left alone afterwards (the user may
// move the box).
void BoxWindow::FollowFrame() {
  QWindow* window = box_->windowHandle();
  if (!placement_ || !window->isExposed())
    return;
  const QMargins frame = window->frameMargins();
  if (checked_since_shown_ && frame == placed_with_)
    return;
  checked_since_shown_ = true;
  placed_with_ = frame;
  const QSize outer = box_->size().grownBy(frame);
  const QPoint wanted = OnScreen(placement_(outer), outer);
  if (window->framePosition() != wanted)
    window->setFramePosition(wanted);
}

// A modal box may not stay minimised: the main window would wait for it with
// nothing to answer on the screen.
void BoxWindow::UndoMinimise() {
  if (!box_->isVisible() || !(box_->windowState() & Qt::WindowMinimized))
    return;
  box_->setWindowState(box_->windowState() & ~Qt::WindowMinimized);
  box_->show();
  box_->raise();
  box_->activateWindow();
}

}  // namespace sorbane
