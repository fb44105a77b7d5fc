#pragma once

#include <windows.h>

// For win32_probe: what a reader of the program gets.

// What a screen reader reads as the name of each control of the main window
// that takes the focus, and of each picture.
int PrintControlNames(HWND form);

// The statistics window's chart and table, as laid out at the moment.
int PrintStatisticsLayout(HWND statistics);
