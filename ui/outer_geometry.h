#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace sorbane {

// Places a top-level window by its outer rectangle, frame included. The frame
// belongs to the window manager: where the platform cannot tell it before the
// window is on the screen (X11), the client size and position are corrected
// once, at the window's first exposure in the normal state, when the frame
// has become known.
class OuterGeometry : public QObject {
 public:
  explicit OuterGeometry(QWidget* window);

  void SetOuterRect(const QRect& rect);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMargins Frame() const;

  QWidget* window_;
  QRect wanted_;
  bool settled_ = true;
};

}  // namespace sorbane
