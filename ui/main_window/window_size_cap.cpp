/*
 * Caps each top-level window's maximum size at the rectangle that holds all the screens. The cap
 * is worked out at construction and again whenever a screen is added, removed or changes geometry,
 * and each change is passed to every top-level window. An application-wide event filter caps a
 * window's maximum size when it is shown, and shrinks the window whenever a resize leaves it
 * beyond that maximum.
 */
#include "window_size_cap.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace sorbane {

namespace {

QWidget* TopLevel(QObject* object) {
  if (!object->isWidgetType())
    return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  return widget->isWindow() ? widget : nullptr;
}

}  // namespace

WindowSizeCap::WindowSizeCap(QObject* parent) : QObject(parent), cap_(CombinedScreenSize()) {
  for (QScreen* screen : QGuiApplication::screens())
    WatchScreen(screen);
  connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
    WatchScreen(screen);
    ScreensChanged();
  });
  connect(qApp, &QGuiApplication::screenRemoved, this, &WindowSizeCap::ScreensChanged);
  qApp->installEventFilter(this);
}

// Two 1920 x 1080 screens side by side unite to a 3840 x 1080 cap.
QSize WindowSizeCap::CombinedScreenSize() {
  QRect all;
  for (const QScreen* screen : QGuiApplication::screens())
    all |= screen->geometry();
  // With no screen geometry the union is empty, and the cap becomes QWIDGETSIZE_MAX, which limits
  // nothing.
  return all.isEmpty() ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : all.size();
}

void WindowSizeCap::WatchScreen(QScreen* screen) {
  // A screen watched at construction and again through screenAdded is connected only once.
  connect(screen, &QScreen::geometryChanged, this, &WindowSizeCap::ScreensChanged,
          Qt::UniqueConnection);
}

void WindowSizeCap::ScreensChanged() {
  const QSize old_cap = cap_;
  cap_ = CombinedScreenSize();
  // Windows capped by the old screens follow the new ones; a window with a
  // smaller limit of its own keeps it.
  for (QWidget* window : QApplication::topLevelWidgets())
    window->setMaximumSize(
        window->maximumSize() == old_cap ? cap_ : window->maximumSize().boundedTo(cap_));
}

bool WindowSizeCap::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Show || type == QEvent::Resize) {
    if (QWidget* window = TopLevel(watched)) {
      // Only showing lowers the maximum; a resize merely enforces it.
      if (type == QEvent::Show)
        window->setMaximumSize(window->maximumSize().boundedTo(cap_));
      else if (window->width() > window->maximumWidth() ||
               window->height() > window->maximumHeight())
        window->resize(window->size().boundedTo(window->maximumSize()));
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace sorbane
