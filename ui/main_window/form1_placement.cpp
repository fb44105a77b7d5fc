#include "form1_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "device_pixels.h"
#include "form1_usable_size.h"
#include "form1_window.h"
#include "form_storage.h"
#include "outer_geometry.h"
#include "screen_fit.h"
#include "wayland_session.h"
#include "x11_frame.h"

namespace sorbane {

namespace {

constexpr Qt::WindowStates kNotNormal =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// The sizing frame's thickness where the window system does not tell it: on
// X11 the frame is known only once the window manager has framed the window,
// which is after the restore that asks for it. 4 pixels is the usual
// thickness of a sizing border at 96 pixels per inch.
constexpr QMargins kDefaultSizingFrame(4, 4, 4, 4);

PlacementRect RectOf(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// A side of at most the largest size of a widget, however far apart the
// stored edges are.
int Side(std::int32_t low, std::int32_t high) {
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{high} - low, QWIDGETSIZE_MAX));
}

QRect QRectOf(const PlacementRect& r) {
  return {r.left, r.top, Side(r.left, r.right), Side(r.top, r.bottom)};
}

// start + size, held within the 32-bit range.
std::int32_t FarEdge(std::int32_t start, int size) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{start} + size, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

QScreen& PrimaryScreen() {
  return *QGuiApplication::primaryScreen();
}

// The normal rectangle, in device pixels, for the outer rectangle that the
// window system reports in logical ones, `normal` being the one kept so far.
PlacementRect NormalRectFor(const PlacementRect& normal, const QRect& outer) {
  const QRect kept = ToLogicalPixels(QRectOf(normal));
  if (!WindowPositionsKnown()) {
    // Only the size is known: the place stays the stored one.
    if (kept.size() == outer.size())
      return normal;
    const QSize size = ToDevicePixels(QRect(kept.topLeft(), outer.size())).size();
    return {normal.left, normal.top, FarEdge(normal.left, size.width()),
            FarEdge(normal.top, size.height())};
  }
  // Under a scale factor, device pixels that the logical ones cannot tell
  // apart: the rectangle as stored is the more exact of the two.
  return kept != outer ? RectOf(ToDevicePixels(outer)) : normal;
}

}  // namespace

Form1Placement::Form1Placement(TForm1& form) : form_(form) {
  // Nothing set yet: no icon position, and the maximised position is set at
  // every restore.
  record_.min_position = {-1, -1};
  record_.max_position = {-1, -1};
  record_.normal_position = RectOf(ToDevicePixels(form_.frameGeometry()));
  form_.installEventFilter(this);
}

std::string Form1Placement::ClassName() const {
  return kForm1Section;
}

FormEvents& Form1Placement::Events() {
  return form_.Controller();
}

PlacementRecord Form1Placement::GetPlacement() const {
  PlacementRecord placement = record_;
  // The window as it stands now: a notification of its latest change may
  // have reached the window before its geometry did.
  if (const std::optional<QRect> outer = last_known_ ? std::nullopt : ReportedNormalRect())
    placement.normal_position = NormalRectFor(record_.normal_position, *outer);
  const Qt::WindowStates state = form_.windowState();
  // Minimised, it comes back maximised when it was so before; the flag means
  // nothing to a window that is not minimised, and is passed back as it came.
  if ((state & Qt::WindowMinimized) && (state & Qt::WindowMaximized))
    placement.flags |= kRestoreToMaximized;
  else if (state & Qt::WindowMinimized)
    placement.flags &= ~kRestoreToMaximized;
  if (state & Qt::WindowMinimized)
    placement.show_cmd = kShowMinimized;
  else if (state & Qt::WindowMaximized)
    placement.show_cmd = kShowMaximized;
  else
    placement.show_cmd = kShowNormal;
  return placement;
}

void Form1Placement::SetPlacement(const PlacementRecord& placement) {
  record_.flags = placement.flags;
  record_.min_position = placement.min_position;
  record_.max_position = placement.max_position;
  record_.normal_position = placement.normal_position;
  // Moving a maximised or minimised window would undo its state, which may
  // still be waiting for the window to be shown.
  if (InNormalState())
    PlaceAtNormalRect();
  else
    place_when_normal_ = true;
}

bool Form1Placement::IsVisible() const {
  // The widget counts as visible as soon as it is being shown; its window
  // only once it is on the screen.
  const QWindow* window = form_.windowHandle();
  return window != nullptr && window->isVisible();
}

bool Form1Placement::HandleAllocated() const {
  return form_.testAttribute(Qt::WA_WState_Created);
}

BorderStyle Form1Placement::GetBorderStyle() const {
  return BorderStyle::kSizeable;
}

WindowBounds Form1Placement::Bounds() const {
  const QRect outer = ToDevicePixels(form_.frameGeometry());
  return {outer.left(), outer.top(), outer.width(), outer.height()};
}

void Form1Placement::SetWindowState(WindowState state) {
  Qt::WindowStates states = form_.windowState() & ~kNotNormal;
  if (state == WindowState::kMaximized)
    states |= Qt::WindowMaximized;
  else if (state == WindowState::kMinimized)
    states |= Qt::WindowMinimized;
  // A window that has never been shown in the normal state may come back
  // from this state to wherever the window system puts it.
  if (state != WindowState::kNormal && !IsVisible())
    place_when_normal_ = true;
  form_.setWindowState(states);
}

void Form1Placement::RecordNormalState() {
  form_.setWindowState(form_.windowState() & ~kNotNormal);
}

void Form1Placement::Repaint() {
  form_.repaint();
}

bool Form1Placement::IsMainWindow() const {
  // Closing Form1 ends the program.
  return true;
}

bool Form1Placement::IsApplicationMinimized() const {
  // The application has no window of its own: it is minimised when its main
  // window is.
  return form_.isMinimized();
}

void Form1Placement::PostMinimizeApplication() {
  // Runs once the show under way has ended, from the event loop.
  QMetaObject::invokeMethod(
      &form_, [this] { form_.showMinimized(); }, Qt::QueuedConnection);
}

int Form1Placement::ScreenWidth() const {
  return DeviceGeometry(PrimaryScreen()).width();
}

int Form1Placement::ScreenHeight() const {
  return DeviceGeometry(PrimaryScreen()).height();
}

int Form1Placement::PixelsPerInch() const {
  return qRound(PrimaryScreen().logicalDotsPerInch());
}

std::vector<WindowBounds> Form1Placement::ScreenAreas() const {
  std::vector<WindowBounds> areas;
  // Where the window's place is the compositor's alone, no stored place is
  // moved for the screens: it is kept for the next start that can use it.
  if (!WindowPositionsKnown())
    return areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = DeviceAvailableGeometry(*screen);
    areas.push_back({area.left(), area.top(), area.width(), area.height()});
  }
  return areas;
}

// The controls are laid out in logical pixels as at 96 pixels per inch. The
// frame counts only where the window system has told it: before the window
// manager frames the window, the smallest size is the client's alone.
OuterSize Form1Placement::SmallestUsableSize() const {
  const int bar = form_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &form_);
  const ClientSize client = Form1SmallestClient(96, bar, bar);
  const QMargins frame = form_.windowHandle() ? form_.windowHandle()->frameMargins() : QMargins();
  const QRect outer(0, 0, client.width + frame.left() + frame.right(),
                    client.height + frame.top() + frame.bottom());
  const QSize device = ToDevicePixels(outer).size();
  return {device.width(), device.height()};
}

FrameSize Form1Placement::SystemFrameSize(FrameKind kind, int) const {
  // Qt knows one frame only, the one around this window, whose border is the
  // sizing one; the left and bottom sides are pure border, without a caption.
  // It has no padding of its own.
  if (kind == FrameKind::kPaddedBorder)
    return {};
  if (!last_known_)
    last_frame_ = form_.windowHandle()->frameMargins();
  QMargins frame = last_frame_;
  if (frame.isNull())
    frame = kDefaultSizingFrame;
  frame = ToDevicePixels(frame);
  return {frame.left(), frame.bottom()};
}

bool Form1Placement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_) {
    // Placed, the window is wherever the window system put it.
    if (event->type() == OuterGeometry::PlacedEvent())
      RecordReportedRect();
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
        RecordReportedRect();
        break;
      case QEvent::WindowStateChange: {
        // Back from maximised, the window takes its normal rectangle again,
        // exactly, whatever the window manager kept of it.
        const Qt::WindowStates old_state = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        const bool was_maximised = old_state & (Qt::WindowMaximized | Qt::WindowFullScreen);
        if ((place_when_normal_ || was_maximised) && InNormalState()) {
          place_when_normal_ = false;
          PlaceAtNormalRect();
        }
        break;
      }
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

std::optional<QRect> Form1Placement::ReportedNormalRect() const {
  // Only a rectangle that the window system reports, frame included: never
  // the client's while the window manager has not framed it.
  if (IsVisible() && InNormalState() && ShownNormal(*form_.windowHandle()))
    return form_.ReadOuterRect();
  return std::nullopt;
}

void Form1Placement::RecordReportedRect() {
  if (const std::optional<QRect> outer = ReportedNormalRect())
    record_.normal_position = NormalRectFor(record_.normal_position, *outer);
}

bool Form1Placement::InNormalState() const {
  return !(form_.windowState() & kNotNormal);
}

void Form1Placement::PlaceAtNormalRect() {
  form_.SetOuterRect(ToLogicalPixels(QRectOf(record_.normal_position)));
}

namespace {

const PlacementRect kDesignedOuterRect{kForm1DesignedRect.left, kForm1DesignedRect.top,
                                       kForm1DesignedRect.left + kForm1DesignedRect.width,
                                       kForm1DesignedRect.top + kForm1DesignedRect.height};

}  // namespace

QRect DesignedOuterRect() {
  std::vector<WindowBounds> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    areas.push_back({area.left(), area.top(), area.width(), area.height()});
  }
  const PlacementRect r = FitRectToScreens(kDesignedOuterRect, areas);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

}  // namespace sorbane
