// The placement keys of TFormPlacement: "Flags", "ShowCmd", "PixelsPerInch",
// "MinMaxPos", "NormPos" and "Visible".

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "form_placement.h"
#include "position_text.h"
#include "screen_fit.h"

namespace sorbane {

namespace {

// The far edge of a side that starts at `start`, or false when it would lie
// beyond the 32-bit range of a placement record.
bool FarEdge(std::int32_t start, int size, std::int32_t& edge) {
  const std::int64_t sum = std::int64_t{start} + size;
  if (sum < std::numeric_limits<std::int32_t>::min() ||
      sum > std::numeric_limits<std::int32_t>::max())
    return false;
  edge = static_cast<std::int32_t>(sum);
  return true;
}

WindowState StateOfShowCmd(std::int32_t show_cmd) {
  switch (show_cmd) {
    case 2:
    case 6:
    case 7:
      return WindowState::kMinimized;
    case 3:
      return WindowState::kMaximized;
    default:
      return WindowState::kNormal;
  }
}

bool IsSizeable(BorderStyle style) {
  return style == BorderStyle::kSizeable || style == BorderStyle::kSizeToolWin;
}

// The frame of the window's border style on a monitor of that resolution.
FrameSize FrameOf(const PlacementWindow& window, int pixels_per_inch) {
  const auto frame = [&](FrameKind kind) { return window.SystemFrameSize(kind, pixels_per_inch); };
  switch (window.GetBorderStyle()) {
    case BorderStyle::kSingle:
    case BorderStyle::kToolWindow:
      return frame(FrameKind::kThinBorder);
    case BorderStyle::kSizeable:
    case BorderStyle::kSizeToolWin: {
      const FrameSize sizing = frame(FrameKind::kSizingFrame);
      const FrameSize padded = frame(FrameKind::kPaddedBorder);
      return {sizing.width + padded.width, sizing.height + padded.height};
    }
    case BorderStyle::kDialog:
      return frame(FrameKind::kDialogFrame);
    case BorderStyle::kNone:
      break;
  }
  return {};
}

// The resolution of the monitor that a rectangle in screen pixels belongs to.
int PixelsPerInchAt(const PlacementWindow& window, const PlacementRect& rect) {
  const std::vector<MonitorScale> scales = window.MonitorScales();
  std::vector<WindowBounds> monitors;
  for (const MonitorScale& scale : scales)
    monitors.push_back(scale.monitor);
  const std::optional<std::size_t> home = HomeScreen(rect, monitors);
  return home ? scales[*home].pixels_per_inch : window.PixelsPerInch();
}

// Whether a stored rectangle, not empty, is too small for the window to be of
// any use (a point, a bare title bar). An empty one is left to the rule for
// those.
bool TooSmallToUse(const PlacementWindow& window, const PlacementRect& rect) {
  const std::int64_t width = std::int64_t{rect.right} - rect.left;
  const std::int64_t height = std::int64_t{rect.bottom} - rect.top;
  const OuterSize smallest = window.SmallestUsableSize();
  return width > 0 && height > 0 && (width < smallest.width || height < smallest.height);
}

// The record to apply: a window that is not visible yet is moved and sized
// without being shown.
PlacementRecord PlacementToApply(const PlacementWindow& window) {
  PlacementRecord placement = window.GetPlacement();
  if (!window.IsVisible())
    placement.show_cmd = kShowHidden;
  return placement;
}

}  // namespace

void TFormPlacement::WritePosSetting(const std::string& key, const std::string& value) {
  WriteSetting(key + ScreenSuffix(window_.ScreenWidth(), window_.ScreenHeight()), value);
  WriteSetting(key, value);
}

std::string TFormPlacement::ReadPosSetting(const std::string& key) {
  const std::string text =
      ReadSetting(key + ScreenSuffix(window_.ScreenWidth(), window_.ScreenHeight()), "");
  return text.empty() ? ReadSetting(key, "") : text;
}

void TFormPlacement::SaveWindowPlacement() {
  if ((Options & (fpState | fpPosition)) == 0)
    return;
  PlacementRecord placement = window_.GetPlacement();
  if (window_.IsMainWindow() && window_.IsApplicationMinimized())
    placement.show_cmd = kShowMinimized;
  WriteIntSetting("Flags", placement.flags);
  WriteIntSetting("ShowCmd", placement.show_cmd);
  WriteIntSetting("PixelsPerInch", window_.PixelsPerInch());
  WritePosSetting("MinMaxPos", PositionText(placement.min_position.x, placement.min_position.y,
                                            placement.max_position.x, placement.max_position.y));
  const PlacementRect& normal = placement.normal_position;
  WritePosSetting("NormPos", PositionText(normal.left, normal.top, normal.right, normal.bottom));
  IniFile().WriteString(Section(), "Visible", saving_at_destroy_ ? "1" : "0");
}

void TFormPlacement::RestoreWindowPlacement() {
  const bool keep_state = (Options & fpState) != 0;
  const bool keep_position = (Options & fpPosition) != 0;
  if (!keep_state && !keep_position)
    return;
  if (keep_position)
    RestorePosition();
  if (keep_state) {
    const WindowState state = StateOfShowCmd(ReadIntSetting("ShowCmd", 0));
    if (state == WindowState::kMinimized && window_.IsMainWindow()) {
      // The main window comes up normal, or maximised when it was minimised
      // from that state, and then the whole application minimises, as it was
      // when the settings were saved.
      if (ReadIntSetting("Flags", 0) & kRestoreToMaximized)
        window_.SetWindowState(WindowState::kMaximized);
      else
        window_.RecordNormalState();
      window_.PostMinimizeApplication();
      return;
    }
    window_.SetWindowState(state);
  }
  window_.Repaint();
}

void TFormPlacement::RestorePosition() {
  PlacementRecord placement = PlacementToApply(window_);
  placement.flags = ReadIntSetting("Flags", placement.flags);
  bool found = false;

  std::string text = ReadPosSetting("MinMaxPos");
  if (!text.empty()) {
    found = true;
    const std::vector<std::string> fields = PositionFields(text);
    placement.min_position = {PositionField(fields, 0, 0), PositionField(fields, 1, 0)};
    placement.max_position = {PositionField(fields, 2, 0), PositionField(fields, 3, 0)};
  }

  const WindowBounds bounds = window_.Bounds();
  PlacementRect& normal = placement.normal_position;
  text = ReadPosSetting("NormPos");
  if (!text.empty()) {
    found = true;
    const std::vector<std::string> fields = PositionFields(text);
    normal.left = PositionField(fields, 0, bounds.left);
    normal.top = PositionField(fields, 1, bounds.top);
    normal.right = PositionField(fields, 2, bounds.left + bounds.width);
    normal.bottom = PositionField(fields, 3, bounds.top + bounds.height);
  }

  // No scaling: a placement saved at another resolution is not used at all.
  const int pixels_per_inch = window_.PixelsPerInch();
  if (ReadIntSetting("PixelsPerInch", pixels_per_inch) != pixels_per_inch)
    found = false;
  if (!found)
    return;

  // A window that the user cannot size keeps its size, and so does one whose
  // stored size is too small to use; where that size has no room beyond the
  // stored position, nothing is applied.
  if ((!IsSizeable(window_.GetBorderStyle()) || TooSmallToUse(window_, normal)) &&
      (!FarEdge(normal.left, bounds.width, normal.right) ||
       !FarEdge(normal.top, bounds.height, normal.bottom)))
    return;
  // A rectangle without width or height is no place for a window; any other
  // is brought onto the screens of this run.
  if (normal.right > normal.left && normal.bottom > normal.top) {
    // The fit compares screen pixels; a rectangle it leaves alone is given
    // back exactly as stored.
    const PlacementRect on_screen = window_.NormalRectToScreen(normal);
    const PlacementRect fitted = FitRectToScreens(on_screen, window_.ScreenAreas());
    if (fitted.left != on_screen.left || fitted.top != on_screen.top ||
        fitted.right != on_screen.right || fitted.bottom != on_screen.bottom)
      normal = window_.NormalRectFromScreen(fitted);
    window_.SetPlacement(placement);
  }
}

void TFormPlacement::AdjustMaxPosition() {
  if (!window_.HandleAllocated())
    return;
  // Maximised, the frame lies just outside the screen: the frame of the
  // monitor that the window maximises on, the one of its normal rectangle.
  PlacementRecord placement = PlacementToApply(window_);
  const FrameSize frame = FrameOf(
      window_, PixelsPerInchAt(window_, window_.NormalRectToScreen(placement.normal_position)));
  placement.max_position = {-frame.width, -frame.height};
  window_.SetPlacement(placement);
}

}  // namespace sorbane
