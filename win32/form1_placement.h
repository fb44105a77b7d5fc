#pragma once

#include "form_storage.h"
#include "placement_window.h"

namespace sorbane {

class TForm1;

// The main window as its settings storage sees it, through the window
// system's own placement record (GetWindowPlacement, SetWindowPlacement):
// rectangles in device pixels and workspace coordinates, as Windows keeps
// them.
class Form1Placement : public PlacementWindow {
 public:
  // The controller's events are taken now: the settings storage gives them
  // back while the controller goes, when the form no longer leads to it.
  explicit Form1Placement(TForm1& form);

  std::string ClassName() const override { return kForm1Section; }
  FormEvents& Events() override;
  PlacementRecord GetPlacement() const override;
  void SetPlacement(const PlacementRecord& placement) override;
  bool IsVisible() const override;
  bool HandleAllocated() const override;
  BorderStyle GetBorderStyle() const override { return BorderStyle::kSizeable; }
  WindowBounds Bounds() const override;
  void SetWindowState(WindowState state) override;
  void RecordNormalState() override;
  void Repaint() override;
  bool IsMainWindow() const override { return true; }
  bool IsApplicationMinimized() const override;
  void PostMinimizeApplication() override;
  int ScreenWidth() const override;
  int ScreenHeight() const override;
  int PixelsPerInch() const override;
  std::vector<MonitorScale> MonitorScales() const override;
  std::vector<WindowBounds> ScreenAreas() const override;
  PlacementRect NormalRectToScreen(const PlacementRect& rect) const override;
  PlacementRect NormalRectFromScreen(const PlacementRect& rect) const override;
  FrameSize SystemFrameSize(FrameKind kind, int dpi) const override;
  OuterSize SmallestUsableSize() const override;

 private:
  TForm1& form_;
  FormEvents& events_;
};

}  // namespace sorbane
