#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>
#include <functional>

namespace sorbane {

// Tells when a native window of the program is destroyed by another client
// of the window system (for instance "xdotool windowclose"), which the
// toolkit itself never reports. Only X11 reports it; elsewhere it stays quiet.
class NativeWindowLoss : public QAbstractNativeEventFilter {
 public:
  NativeWindowLoss(WId window, std::function<void()> on_lost);
  ~NativeWindowLoss() override;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  WId window_;
  std::function<void()> on_lost_;
};

}  // namespace sorbane
