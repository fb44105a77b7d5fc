#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <optional>

#include "placement_window.h"

namespace sorbane {

class TForm1;

// Form1, the application and the screen as the settings storage sees them.
//
// Every rectangle and size given to the storage is in device pixels, the
// screen's own, at any scale factor.
//
// Qt keeps no placement record, so this keeps one: the flags and the
// minimised and maximised positions as they were last set, the show state
// taken from the window's state, and the normal rectangle (the outer frame in
// the normal state) followed through the window's moves and resizes while it
// is visible in the normal state. That rectangle therefore survives
// maximising, minimising and the hiding of the window as it is destroyed.
class Form1Placement : public QObject, public PlacementWindow {
 public:
  explicit Form1Placement(TForm1& form);

  std::string ClassName() const override;
  FormEvents& Events() override;

  PlacementRecord GetPlacement() const override;
  // Takes the record's flags and positions; the window's state stays as it
  // is, whatever the record's show state.
  void SetPlacement(const PlacementRecord& placement) override;
  bool IsVisible() const override;
  bool HandleAllocated() const override;
  BorderStyle GetBorderStyle() const override;
  WindowBounds Bounds() const override;
  void SetWindowState(WindowState state) override;
  void RecordNormalState() override;
  void Repaint() override;
  bool IsMainWindow() const override;

  // The display is gone: from now on the placement is what was last known of
  // the window, and nothing asks the window system.
  void KeepLastKnown() { last_known_ = true; }

  bool IsApplicationMinimized() const override;
  void PostMinimizeApplication() override;

  int ScreenWidth() const override;
  int ScreenHeight() const override;
  int PixelsPerInch() const override;
  std::vector<WindowBounds> ScreenAreas() const override;
  FrameSize SystemFrameSize(FrameKind kind, int pixels_per_inch) const override;
  OuterSize SmallestUsableSize() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool InNormalState() const;
  // The outer rectangle read back from the window system, in logical pixels,
  // when the window is shown normal, framed and placed.
  std::optional<QRect> ReportedNormalRect() const;
  // Takes that rectangle, when there is one, as the normal rectangle.
  void RecordReportedRect();
  void PlaceAtNormalRect();

  TForm1& form_;
  PlacementRecord record_;
  // Set while the window waits, maximised or minimised, for a first return
  // to the normal state that the window system may not place right.
  bool place_when_normal_ = false;
  bool last_known_ = false;
  // The window's frame as last read, for when the display is gone.
  mutable QMargins last_frame_;
};

// The window's designed outer rectangle, brought onto the screens as a stored
// one is, so that a small screen shows the whole window.
QRect DesignedOuterRect();

}  // namespace sorbane
