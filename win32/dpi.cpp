/*
 * Looks up per-monitor resolution functions at run time and uses the system-wide calls where a
 * lookup fails. Each public function keeps its looked-up pointer in a function-local static, so
 * the lookup happens only on the first call. WindowDpi and MonitorDpi fall back to SystemDpi.
 */
#include "dpi.h"

namespace sorbane {

namespace {

// A function of a system library, or nullptr on a system without it.
template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name) {
  // A library that is already loaded is used as it is. Otherwise it is loaded from the system
  // directory only, so a copy elsewhere on the search path is not picked up.
  HMODULE module = GetModuleHandleW(library);
  if (!module)
    module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  // Casting through void* turns the FARPROC into the requested pointer type. A missing export
  // gives nullptr, just as a missing library does.
  return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                : nullptr;
}

template <typename Function>
Function User32Function(const char* name) {
  return SystemFunction<Function>(L"user32.dll", name);
}

}  // namespace

int SystemDpi() {
  static const auto get_dpi = User32Function<UINT(WINAPI*)()>("GetDpiForSystem");
  if (get_dpi)
    return static_cast<int>(get_dpi());
  // Without GetDpiForSystem, the screen's vertical pixels per logical inch are used. An answer
  // that is not positive falls back to 96, the standard resolution.
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

int WindowDpi(HWND window) {
  static const auto get_dpi = User32Function<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
  // A missing function or an answer of 0 gives the system resolution.
  const UINT dpi = get_dpi ? get_dpi(window) : 0;
  return dpi > 0 ? static_cast<int>(dpi) : SystemDpi();
}

int MonitorDpi(HMONITOR monitor) {
  // MDT_EFFECTIVE_DPI is 0.
  static const auto get_dpi = SystemFunction<HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*)>(
      L"shcore.dll", "GetDpiForMonitor");
  UINT x = 0;
  UINT y = 0;
  // Only the vertical resolution is used; a failed call or a zero gives the system resolution.
  if (get_dpi && SUCCEEDED(get_dpi(monitor, 0, &x, &y)) && y > 0)
    return static_cast<int>(y);
  return SystemDpi();
}

int SystemMetricForDpi(int index, int dpi) {
  static const auto get_metric = User32Function<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
  // Without the per-resolution function, the metric is the system's one, whatever dpi is asked
  // for.
  return get_metric ? get_metric(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD ex_style, int dpi) {
  static const auto adjust =
      User32Function<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
  // The rectangle is grown as for a window without a menu bar; without the per-resolution
  // function, the dpi is ignored.
  if (adjust)
    adjust(&rect, style, FALSE, ex_style, static_cast<UINT>(dpi));
  else
    AdjustWindowRectEx(&rect, style, FALSE, ex_style);
}

HFONT CreateMessageFont(int dpi) {
  static const auto parameters =
      User32Function<BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT)>("SystemParametersInfoForDpi");
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  // When the per-resolution call is missing or fails, the system-wide metrics are read instead.
  if (!parameters ||
      !parameters(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, static_cast<UINT>(dpi)))
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  // The caller owns the new font and must delete it.
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

}  // namespace sorbane
