#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sorbane {

// The three events of a window that its settings storage takes over. The
// window raises them; an empty handler is no handler.
struct FormEvents {
  // The window is about to be shown; it is not visible yet.
  std::function<void()> OnShow;
  // A close of the window is requested; a handler may clear can_close (true on
  // entry) to refuse it.
  std::function<void(bool& can_close)> OnCloseQuery;
  // The window is being destroyed; it is already hidden.
  std::function<void()> OnDestroy;
};

// Show states of a placement record.
inline constexpr std::int32_t kShowHidden = 0;
inline constexpr std::int32_t kShowNormal = 1;
inline constexpr std::int32_t kShowMinimized = 2;
inline constexpr std::int32_t kShowMaximized = 3;

// A flag of a placement record: the window was maximised when it was
// minimised, and comes back maximised.
inline constexpr std::int32_t kRestoreToMaximized = 0x0002;

struct PlacementPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct PlacementRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

// Where a window stands in each of its states, in screen pixels.
struct PlacementRecord {
  std::int32_t flags = 0;  // the window system's own; kept and given back unchanged
  std::int32_t show_cmd = kShowHidden;
  PlacementPoint min_position;    // top-left corner of the minimised window
  PlacementPoint max_position;    // top-left corner of the maximised window
  PlacementRect normal_position;  // the outer frame in the normal state, whatever the state
};

enum class BorderStyle { kNone, kSingle, kSizeable, kDialog, kToolWindow, kSizeToolWin };

enum class WindowState { kNormal, kMinimized, kMaximized };

// The frame thicknesses that the screen gives for the border styles. The
// padded border lies around the sizing frame where the system draws one
// (Windows Vista and later); elsewhere it is nothing.
enum class FrameKind { kThinBorder, kSizingFrame, kDialogFrame, kPaddedBorder };

struct FrameSize {
  int width = 0;
  int height = 0;
};

// The outer frame of the window, in screen pixels.
struct WindowBounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A window's outer size, frame included.
struct OuterSize {
  int width = 0;
  int height = 0;
};

// A monitor, in screen pixels, and its own resolution in pixels per inch.
struct MonitorScale {
  WindowBounds monitor;
  int pixels_per_inch = 96;
};

// What the settings storage needs of the window that owns it, of the
// application and of the screen.
class PlacementWindow {
 public:
  virtual ~PlacementWindow() = default;

  // The window's class name ("TForm1"), the default name of its section.
  virtual std::string ClassName() const = 0;
  // The window's event slots. The storage swaps its own handlers in and gives
  // the previous ones back when it goes; the window must outlive it.
  virtual FormEvents& Events() = 0;

  virtual PlacementRecord GetPlacement() const = 0;
  // Moves and sizes the window as the record says. A record whose show state
  // is kShowHidden leaves a hidden window hidden and keeps the state that was
  // set for it.
  virtual void SetPlacement(const PlacementRecord& placement) = 0;
  virtual bool IsVisible() const = 0;
  // Whether the window-system window exists.
  virtual bool HandleAllocated() const = 0;
  virtual BorderStyle GetBorderStyle() const = 0;
  virtual WindowBounds Bounds() const = 0;
  virtual void SetWindowState(WindowState state) = 0;
  // Records the normal state as the window's own, without any other effect.
  virtual void RecordNormalState() = 0;
  // Carries out the window's pending repaints.
  virtual void Repaint() = 0;
  // Whether the window is the application's main window.
  virtual bool IsMainWindow() const = 0;

  // Whether the application as a whole is minimised.
  virtual bool IsApplicationMinimized() const = 0;
  // Asks the application to minimise itself once pending events are handled.
  virtual void PostMinimizeApplication() = 0;

  // The primary screen's size in pixels.
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  // The system's logical resolution, the one that the placement is saved and
  // compared at: the same whichever monitor the window stands on, and at
  // every start, where the window is not shown yet.
  virtual int PixelsPerInch() const = 0;
  // Every monitor with its own resolution, where the monitors may differ;
  // none where PixelsPerInch holds for every monitor.
  virtual std::vector<MonitorScale> MonitorScales() const { return {}; }
  // The available area (the screen less its panels) of every screen.
  virtual std::vector<WindowBounds> ScreenAreas() const = 0;
  // The normal rectangle of a placement record in screen pixels, and back,
  // for a window system that keeps it in coordinates of its own.
  virtual PlacementRect NormalRectToScreen(const PlacementRect& rect) const { return rect; }
  virtual PlacementRect NormalRectFromScreen(const PlacementRect& rect) const { return rect; }
  // A frame's thickness on a monitor of that resolution.
  virtual FrameSize SystemFrameSize(FrameKind kind, int pixels_per_inch) const = 0;
  // The smallest outer size at which the window is of any use, in the pixels
  // of its normal rectangle: a stored size below it is not applied.
  virtual OuterSize SmallestUsableSize() const { return {}; }
};

}  // namespace sorbane
