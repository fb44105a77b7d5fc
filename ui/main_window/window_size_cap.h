#pragma once

#include <QObject>
#include <QSize>

class QScreen;

namespace sorbane {

// Keeps every window of the program within the screens' combined area: its
// maximum size, which the window manager enforces, is capped there, and a
// size beyond its maximum that reaches it anyway (another client resizing it
// with no window manager running) is taken back at once. A window of 32 000
// pixels a side would cost gigabytes and seconds of drawing.
class WindowSizeCap : public QObject {
 public:
  explicit WindowSizeCap(QObject* parent);

  // The size of the rectangle that holds every screen, in logical pixels.
  static QSize CombinedScreenSize();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ScreensChanged();
  void WatchScreen(QScreen* screen);

  QSize cap_;
};

}  // namespace sorbane
