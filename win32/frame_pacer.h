#pragma once

#include <windows.h>

namespace sorbane {

// Tells when one frame of the display has passed since the last time it said so.
class FramePacer {
 public:
  // The display's refresh rate; 60 Hz when the system does not tell it.
  FramePacer() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    HDC screen = GetDC(nullptr);
    int hz = GetDeviceCaps(screen, VREFRESH);
    ReleaseDC(nullptr, screen);
    if (hz <= 1)
      hz = 60;
    interval_ = frequency.QuadPart / hz;
    QueryPerformanceCounter(&last_);
  }

  bool Due() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    if (now.QuadPart - last_.QuadPart < interval_)
      return false;
    last_ = now;
    return true;
  }

 private:
  LONGLONG interval_;
  LARGE_INTEGER last_;
};

}  // namespace sorbane
