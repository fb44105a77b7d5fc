#pragma once

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <optional>

#include "x11_frame.h"

class QWidget;

namespace sorbane {

// Places a top-level window by its outer rectangle, frame included. The frame
// belongs to the window manager, which may add it before or after mapping
// the window, early or late. The window's place is asked for as the frame's
// corner (north-west gravity), which the window manager keeps whenever it
// frames the window; the client size is the outer size less the frame, at
// least one pixel and at most the outer size, asked for again each time the
// window manager reports a frame of another thickness.
//
// The window is being placed from SetOuterRect until the window system has
// answered a request made for the frame it reports, whatever it granted (a
// tiling window manager, a size limit), or until it reports the wanted outer
// size. The window is then sent a PlacedEvent; from then on its outer
// rectangle is the user's.
class OuterGeometry : public QObject, private FrameListener {
 public:
  explicit OuterGeometry(QWidget* window);
  ~OuterGeometry() override;

  void SetOuterRect(const QRect& rect);

  // The outer rectangle read back from the window system; nothing while the
  // frame is unknown or the window is still being placed.
  std::optional<QRect> ReadBack() const;

  // The type of the event that the window is sent when its placing ends.
  static QEvent::Type PlacedEvent();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FrameNews() override;
  void PlaceAnswered() override;

  bool Created() const;
  std::optional<QMargins> KnownFrame() const;
  // Placing, in the normal state, and shown.
  bool Following() const;
  bool AtWantedSize(const QMargins& frame) const;
  void Place();
  void FollowQtFrame();
  void KeepOuterRect();
  void EndPlacing();

  QWidget* window_;
  QRect wanted_;
  bool placing_ = false;
  // The frame that the latest placing allowed for, when it was known.
  std::optional<QMargins> placed_for_;
  // Set while a request made for the known frame awaits its answer.
  bool asked_ = false;
  // The client size of the latest request, when it was one to the server.
  std::optional<QSize> asked_client_;
};

}  // namespace sorbane
