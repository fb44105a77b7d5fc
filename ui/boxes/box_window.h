#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>

class QDialog;

namespace sorbane {

class NativeWindowLoss;

// What every modal box of the program is to the window system: a fixed-size
// dialog with a title and a close box only, that belongs to the main window
// and stands above it, placed by its outer top-left corner, never left
// minimised, and closed as by its close box when its native window is
// destroyed from outside.
class BoxWindow : public QObject {
 public:
  // The outer top-left corner wanted for a box of the given outer size.
  using Placement = std::function<QPoint(const QSize& outer)>;

  // on_lost runs, from the event loop, once the box's native window has been
  // destroyed by someone else; it is to close the box as its close box does
  // and to let the box make a new native window at its next showing.
  BoxWindow(QDialog* box, std::function<void()> on_lost);
  ~BoxWindow() override;

  // Puts the box's outer corner where the placement says, now with the frame
  // as far as it is known, and again whenever the window manager adds or
  // changes the frame while the box is shown. A box that would not lie wholly
  // in the work area of the main window's screen is moved just enough to be.
  void Place(Placement placement);

  // The available area (the screen less its panels) of the main window's
  // screen, or of the primary screen before there is a main window.
  QRect WorkArea() const;

  // The frame that the window manager puts around the box: the box's own
  // once known, else the main window's as the best guess.
  QMargins Frame() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPoint OnScreen(const QPoint& wanted, const QSize& outer) const;
  void Shown();
  void FollowFrame();
  void UndoMinimise();

  QDialog* box_;
  std::function<void()> on_lost_;
  Placement placement_;
  QMargins placed_with_;
  bool checked_since_shown_ = false;
  std::unique_ptr<NativeWindowLoss> loss_;
};

}  // namespace sorbane
