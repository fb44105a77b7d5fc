/*
 * Finds the monitor of an owner window and reports its work area and resolution, and keeps a box's
 * corner inside that work area. MonitorOf makes the same choice for each of these, so a box's size
 * and its resolution come from one monitor.
 */
#include "box_screen.h"

#include "box_placement.h"
#include "dpi.h"

namespace sorbane {

WindowBounds PrimaryScreen() {
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

namespace {

// Without an owner, the point (0, 0) always lies on the primary monitor, which
// MONITOR_DEFAULTTOPRIMARY also falls back to.
HMONITOR MonitorOf(HWND owner) {
  return owner ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
               : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
}

}  // namespace

WindowBounds WorkAreaOf(HWND owner) {
  HMONITOR monitor = MonitorOf(owner);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // If the monitor's information cannot be read, the whole primary screen is used instead.
  if (!GetMonitorInfoW(monitor, &info))
    return PrimaryScreen();
  const RECT& work = info.rcWork;
  // RECT edges become left, top, width and height: rcWork {0, 0, 1920, 1040} gives width 1920 and
  // height 1040.
  return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

int WorkAreaDpiOf(HWND owner) {
  return MonitorDpi(MonitorOf(owner));
}

POINT CornerOnScreen(HWND owner, int left, int top, int width, int height) {
  const BoxCorner corner = KeepOnScreen({left, top, width, height}, WorkAreaOf(owner));
  return {corner.left, corner.top};
}

}  // namespace sorbane
