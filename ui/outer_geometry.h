#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <optional>

class QWidget;

namespace sorbane {

// Places a top-level window by its outer rectangle, frame included. The frame
// belongs to the window manager, which may add it before or after mapping
// the window, early or late. The window's place is asked for as the frame's
// corner (north-west gravity), which the window manager keeps whenever it
// frames the window; the client size is the outer size less the frame, set
// again each time the window system reports a frame of another thickness,
// until it reports the wanted outer size.
class OuterGeometry : public QObject {
 public:
  explicit OuterGeometry(QWidget* window);

  void SetOuterRect(const QRect& rect);

  // The outer rectangle read back from the window system; nothing while the
  // frame is unknown or the window is still being placed.
  std::optional<QRect> ReadBack() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<QMargins> KnownFrame() const;
  void Place(const QMargins& frame);
  void FollowFrame();

  QWidget* window_;
  QRect wanted_;
  // Set from SetOuterRect until the window system reports the wanted size.
  bool placing_ = false;
  // The frame that the latest placing allowed for, when it was known.
  std::optional<QMargins> placed_for_;
};

}  // namespace sorbane
