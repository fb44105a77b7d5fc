#pragma once

#include <windows.h>

namespace sorbane {

// Resolutions in pixels per inch, and the metrics that follow them. Each
// call takes the per-monitor function where the system has it (Windows 10
// 1607 and later) and the system-wide one elsewhere.

// The system's resolution: the primary monitor's at log-on, the same
// wherever the program's windows stand (GetDpiForSystem).
int SystemDpi();
// The resolution of the monitor that the window stands on.
int WindowDpi(HWND window);
// The resolution of a monitor (GetDpiForMonitor, Windows 8.1 and later).
int MonitorDpi(HMONITOR monitor);
// GetSystemMetrics on a monitor of that resolution.
int SystemMetricForDpi(int index, int dpi);
// AdjustWindowRectEx on a monitor of that resolution.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD ex_style, int dpi);
// The system's message font on a monitor of that resolution.
HFONT CreateMessageFont(int dpi);

}  // namespace sorbane
