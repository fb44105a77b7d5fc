/*
 * Fills in one window class with Application's instance, so the Application must exist first; the
 * result of RegisterClassExW is not checked.
 */
#include "box_class.h"

#include "application.h"

namespace sorbane {

void RegisterBoxClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = Application::Instance().Handle();
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  window_class.lpszClassName = name;
  RegisterClassExW(&window_class);
}

}  // namespace sorbane
