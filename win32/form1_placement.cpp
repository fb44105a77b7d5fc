/*
 * Presents the main window to its settings storage through the PlacementWindow interface. It reads
 * and writes the system's placement record, and reports visibility, outer bounds, screen and
 * monitor geometry, resolution and frame sizes. It also converts the normal rectangle between
 * workspace and screen coordinates. Each monitor query enumerates the monitors afresh, primary
 * first. A show state asked for before the window is first shown is held on the form, not applied.
 */
#include "form1_placement.h"

#include "dpi.h"
#include "form1_usable_size.h"
#include "form1_window.h"
#include "workspace_rect.h"

namespace sorbane {

namespace {

// Turns edges into left, top, width and height; for example {10, 20, 110, 70} gives {10, 20, 100,
// 50}.
WindowBounds BoundsOf(const RECT& r) {
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

struct Monitor {
  HMONITOR handle;
  MONITORINFO info;
};

// Enumeration callback: a monitor whose information cannot be read is skipped, the primary one
// goes to the front and the rest keep their order; returning TRUE lets the enumeration go on.
BOOL CALLBACK AddMonitor(HMONITOR handle, HDC, LPRECT, LPARAM monitors) {
  Monitor monitor{handle, {}};
  monitor.info.cbSize = sizeof monitor.info;
  if (GetMonitorInfoW(handle, &monitor.info)) {
    auto& list = *reinterpret_cast<std::vector<Monitor>*>(monitors);
    list.insert(monitor.info.dwFlags & MONITORINFOF_PRIMARY ? list.begin() : list.end(), monitor);
  }
  return TRUE;
}

// Every monitor, the primary one first.
std::vector<Monitor> AllMonitors() {
  std::vector<Monitor> monitors;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

// Pairs each monitor's full rectangle with its work area, which the workspace and screen
// conversions need.
std::vector<MonitorAreas> Monitors() {
  std::vector<MonitorAreas> areas;
  for (const Monitor& m : AllMonitors())
    areas.push_back({BoundsOf(m.info.rcMonitor), BoundsOf(m.info.rcWork)});
  return areas;
}

}  // namespace

Form1Placement::Form1Placement(TForm1& form) : form_(form), events_(form.Controller()) {}

FormEvents& Form1Placement::Events() {
  return events_;
}

PlacementRecord Form1Placement::GetPlacement() const {
  // The length must hold the structure's size before either placement call.
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  GetWindowPlacement(form_.Handle(), &wp);
  PlacementRecord record;
  record.flags = static_cast<std::int32_t>(wp.flags);
  record.show_cmd = static_cast<std::int32_t>(wp.showCmd);
  record.min_position = {wp.ptMinPosition.x, wp.ptMinPosition.y};
  record.max_position = {wp.ptMaxPosition.x, wp.ptMaxPosition.y};
  // Kept as edges, unlike Bounds, which gives a width and height.
  record.normal_position = {wp.rcNormalPosition.left, wp.rcNormalPosition.top,
                            wp.rcNormalPosition.right, wp.rcNormalPosition.bottom};
  return record;
}

void Form1Placement::SetPlacement(const PlacementRecord& record) {
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  wp.flags = static_cast<UINT>(record.flags);
  wp.showCmd = static_cast<UINT>(record.show_cmd);
  wp.ptMinPosition = {record.min_position.x, record.min_position.y};
  wp.ptMaxPosition = {record.max_position.x, record.max_position.y};
  wp.rcNormalPosition = {record.normal_position.left, record.normal_position.top,
                         record.normal_position.right, record.normal_position.bottom};
  SetWindowPlacement(form_.Handle(), &wp);
}

bool Form1Placement::IsVisible() const {
  return IsWindowVisible(form_.Handle());
}

bool Form1Placement::HandleAllocated() const {
  return form_.Handle() != nullptr;
}

WindowBounds Form1Placement::Bounds() const {
  RECT r;
  GetWindowRect(form_.Handle(), &r);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Form1Placement::SetWindowState(WindowState state) {
  // A window not shown yet takes the state when it is first shown.
  if (!IsWindowVisible(form_.Handle())) {
    form_.SetPendingState(state);
    return;
  }
  // Only a shown window is changed at once; a value outside the three cases does nothing.
  switch (state) {
    case WindowState::kNormal:
      ShowWindow(form_.Handle(), SW_RESTORE);
      break;
    case WindowState::kMinimized:
      ShowWindow(form_.Handle(), SW_MINIMIZE);
      break;
    case WindowState::kMaximized:
      ShowWindow(form_.Handle(), SW_MAXIMIZE);
      break;
  }
}

void Form1Placement::RecordNormalState() {
  // Only the pending state changes, even on a shown window; nothing is restored here.
  form_.SetPendingState(WindowState::kNormal);
}

void Form1Placement::Repaint() {
  // Paints at once whatever is already invalid; it invalidates nothing itself.
  UpdateWindow(form_.Handle());
}

bool Form1Placement::IsApplicationMinimized() const {
  return IsIconic(form_.Handle());
}

void Form1Placement::PostMinimizeApplication() {
  // Posted, not sent, so the minimizing happens once the message loop takes it, after the caller
  // has returned.
  PostMessageW(form_.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

int Form1Placement::ScreenWidth() const {
  // The primary monitor's width in pixels, not that of the whole desktop.
  return GetSystemMetrics(SM_CXSCREEN);
}

int Form1Placement::ScreenHeight() const {
  return GetSystemMetrics(SM_CYSCREEN);
}

// The system's resolution, not the monitor's: at the next start the hidden
// window stands on the primary monitor, whatever monitor it was closed on.
int Form1Placement::PixelsPerInch() const {
  return SystemDpi();
}

std::vector<MonitorScale> Form1Placement::MonitorScales() const {
  std::vector<MonitorScale> scales;
  for (const Monitor& m : AllMonitors())
    scales.push_back({BoundsOf(m.info.rcMonitor), MonitorDpi(m.handle)});
  return scales;
}

std::vector<WindowBounds> Form1Placement::ScreenAreas() const {
  std::vector<WindowBounds> areas;
  for (const Monitor& m : AllMonitors())
    areas.push_back(BoundsOf(m.info.rcWork));
  return areas;
}

// The main window is a top-level window without WS_EX_TOOLWINDOW: its
// placement record is in workspace coordinates.
PlacementRect Form1Placement::NormalRectToScreen(const PlacementRect& rect) const {
  return WorkspaceToScreen(rect, Monitors());
}

PlacementRect Form1Placement::NormalRectFromScreen(const PlacementRect& rect) const {
  return ScreenToWorkspace(rect, Monitors());
}

// At the system's resolution, the one that the placement is kept at.
OuterSize Form1Placement::SmallestUsableSize() const {
  // The smallest client size that the controls need at this resolution, given both scroll bars'
  // thicknesses, is grown by the frame of the window's current styles into an outer size.
  const int dpi = SystemDpi();
  const ClientSize client = Form1SmallestClient(dpi, SystemMetricForDpi(SM_CXVSCROLL, dpi),
                                                SystemMetricForDpi(SM_CYHSCROLL, dpi));
  RECT outer{0, 0, client.width, client.height};
  const HWND window = form_.Handle();
  AdjustWindowRectForDpi(outer, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                         static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), dpi);
  // For example a client of 300 by 200 with a frame adding 16 across and 39 down gives 316 by 239.
  return {outer.right - outer.left, outer.bottom - outer.top};
}

FrameSize Form1Placement::SystemFrameSize(FrameKind kind, int dpi) const {
  const auto frame = [dpi](int x, int y) {
    return FrameSize{SystemMetricForDpi(x, dpi), SystemMetricForDpi(y, dpi)};
  };
  switch (kind) {
    case FrameKind::kThinBorder:
      return frame(SM_CXBORDER, SM_CYBORDER);
    case FrameKind::kSizingFrame:
      return frame(SM_CXSIZEFRAME, SM_CYSIZEFRAME);
    case FrameKind::kDialogFrame:
      return frame(SM_CXDLGFRAME, SM_CYDLGFRAME);
    case FrameKind::kPaddedBorder:
      return frame(SM_CXPADDEDBORDER, SM_CXPADDEDBORDER);  // the same on both axes
  }
  // Reached only for a kind outside the four cases, which gives a zero size.
  return {};
}

}  // namespace sorbane
