#pragma once

#include <windows.h>

#include "placement_window.h"

namespace sorbane {

// The primary screen, where a message box without a corner of its own is
// centred.
WindowBounds PrimaryScreen();

// The work area (the monitor less its task bars) of the monitor that holds
// most of the owner window; the primary monitor's without an owner.
WindowBounds WorkAreaOf(HWND owner);

// The resolution of that monitor, the one a box of that owner opens on.
int WorkAreaDpiOf(HWND owner);

// The outer top-left corner of a box of that outer size asked at left, top:
// moved only as far as needed to lie wholly in the owner's work area.
POINT CornerOnScreen(HWND owner, int left, int top, int width, int height);

}  // namespace sorbane
