#include "x11_frame.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace sorbane {

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

enum AtomName : std::size_t {
  kFrameExtents,
  kWmState,
  kSupportingWmCheck,
  kSupported,
  kMaximizedVert,
  kMaximizedHorz,
  kHidden,
  kFullscreen,
  kAtomCount
};
constexpr std::array<const char*, kAtomCount> kAtomNames = {
    "_NET_FRAME_EXTENTS",           "_NET_WM_STATE",
    "_NET_SUPPORTING_WM_CHECK",     "_NET_SUPPORTED",
    "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_WM_STATE_HIDDEN",         "_NET_WM_STATE_FULLSCREEN"};
// The states in which the window manager does not show the window at its
// normal rectangle.
constexpr std::array<AtomName, 4> kNotNormal = {kMaximizedVert, kMaximizedHorz, kHidden,
                                                kFullscreen};

xcb_get_property_cookie_t AskProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type) {
  return xcb_get_property(c, 0, window, property, type, 0, 1024);
}

// The 32-bit values of a property asked for, empty when it is missing or the
// window is gone.
std::vector<std::uint32_t> TakeProperty(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
  xcb_generic_error_t* error = nullptr;
  const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, &error));
  std::free(error);
  if (!reply || reply->format != 32)
    return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

bool Holds(const std::vector<std::uint32_t>& values, std::uint32_t value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// Whether the request or event numbered `later` comes at or after `earlier`,
// across the wrap of the 32-bit counter.
bool AtOrAfter(std::uint32_t later, std::uint32_t earlier) {
  return static_cast<std::int32_t>(later - earlier) >= 0;
}

// The root window of the screen that the connection was opened on.
xcb_window_t DefaultRoot(xcb_connection_t* c) {
  char* host = nullptr;
  int display = 0, screen = 0;
  if (xcb_parse_display(nullptr, &host, &display, &screen) == 0)
    screen = 0;
  std::free(host);
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  const xcb_window_t first = it.rem > 0 ? it.data->root : xcb_window_t{XCB_WINDOW_NONE};
  for (int i = 0; it.rem > 0; ++i, xcb_screen_next(&it)) {
    if (i == screen)
      return it.data->root;
  }
  return first;
}

// What the program knows of one of its top-level windows.
struct WindowFacts {
  bool extents_stale = true;
  // Left, right, top, bottom in device pixels; empty while unframed.
  std::vector<std::uint32_t> extents;
  bool states_stale = true;
  std::vector<std::uint32_t> states;
  // The latest place request still waiting for its answer.
  std::optional<std::uint32_t> awaited;
};

// One per connection: the cached atoms, the window manager and the windows'
// facts, kept up to date by the events that the toolkit receives.
class FrameTracker : public QObject, public QAbstractNativeEventFilter {
 public:
  static FrameTracker& Of(xcb_connection_t* c) {
    static QPointer<FrameTracker> tracker;
    if (!tracker || tracker->c_ != c)
      tracker = new FrameTracker(c);
    return *tracker;
  }

  xcb_atom_t Atom(AtomName name) const { return atoms_[name]; }

  bool ReportsFrames() {
    if (!wm_checked_)
      CheckWindowManager();
    return reports_frames_;
  }

  const WindowFacts& Facts(xcb_window_t window) {
    WindowFacts& facts = windows_[window];
    // Both asked for before either answer is awaited: one round trip.
    std::optional<xcb_get_property_cookie_t> extents, states;
    if (facts.extents_stale)
      extents = AskProperty(c_, window, atoms_[kFrameExtents], XCB_ATOM_CARDINAL);
    if (facts.states_stale)
      states = AskProperty(c_, window, atoms_[kWmState], XCB_ATOM_ATOM);
    if (extents) {
      facts.extents = TakeProperty(c_, *extents);
      facts.extents_stale = false;
    }
    if (states) {
      facts.states = TakeProperty(c_, *states);
      facts.states_stale = false;
    }
    return facts;
  }

  void Await(xcb_window_t window, std::uint32_t sequence) { windows_[window].awaited = sequence; }

  bool Awaited(xcb_window_t window) const {
    const auto facts = windows_.find(window);
    return facts != windows_.end() && facts->second.awaited.has_value();
  }

  void Follow(xcb_window_t window, FrameListener& listener) {
    for (Follower& f : followers_) {
      if (f.listener == &listener) {
        f.window = window;
        return;
      }
    }
    followers_.push_back({window, &listener});
  }

  void Stop(FrameListener& listener) {
    followers_.erase(std::remove_if(followers_.begin(), followers_.end(),
                                    [&](const Follower& f) { return f.listener == &listener; }),
                     followers_.end());
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t")
      return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
      case XCB_PROPERTY_NOTIFY:
        PropertyChanged(*static_cast<const xcb_property_notify_event_t*>(message));
        break;
      case XCB_CONFIGURE_NOTIFY: {
        // Real or sent by the window manager, a configure notification that
        // the server delivers after taking the request is its answer.
        const xcb_window_t window =
            static_cast<const xcb_configure_notify_event_t*>(message)->window;
        const auto facts = windows_.find(window);
        if (facts != windows_.end() && facts->second.awaited &&
            AtOrAfter(event->full_sequence, *facts->second.awaited)) {
          facts->second.awaited.reset();
          TellAnswer(window);
        }
        break;
      }
      case XCB_MAP_NOTIFY:
        TellFrameNews(static_cast<const xcb_map_notify_event_t*>(message)->window);
        break;
      case XCB_DESTROY_NOTIFY: {
        const xcb_window_t window = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
        if (window == wm_window_)
          WindowManagerChanged();
        else
          windows_.erase(window);
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  struct Follower {
    xcb_window_t window;
    FrameListener* listener;
  };

  explicit FrameTracker(xcb_connection_t* c) : QObject(qGuiApp), c_(c), root_(DefaultRoot(c)) {
    // Every atom asked for before any answer is awaited: one round trip.
    std::array<xcb_intern_atom_cookie_t, kAtomCount> cookies{};
    for (std::size_t i = 0; i < kAtomCount; ++i)
      cookies[i] = xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(kAtomNames[i])),
                                   kAtomNames[i]);
    for (std::size_t i = 0; i < kAtomCount; ++i) {
      const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c_, cookies[i], nullptr));
      atoms_[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    qGuiApp->installNativeEventFilter(this);
  }

  // EWMH: the window named on the root window must exist and name itself;
  // a window manager that ended leaves the root's property behind.
  void CheckWindowManager() {
    wm_checked_ = true;
    reports_frames_ = false;
    wm_window_ = XCB_WINDOW_NONE;
    const auto check = AskProperty(c_, root_, atoms_[kSupportingWmCheck], XCB_ATOM_WINDOW);
    const auto supported = AskProperty(c_, root_, atoms_[kSupported], XCB_ATOM_ATOM);
    const std::vector<std::uint32_t> named = TakeProperty(c_, check);
    const std::vector<std::uint32_t> features = TakeProperty(c_, supported);
    if (named.size() != 1 || named[0] == root_ || IsOwn(named[0]))
      return;
    const xcb_window_t wm = named[0];
    // Told when the window goes, as the window manager ends. Selected before
    // the window's own property is read, so that a window gone in between
    // fails the check instead of going unnoticed.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    const xcb_void_cookie_t select =
        xcb_change_window_attributes_checked(c_, wm, XCB_CW_EVENT_MASK, &mask);
    const std::vector<std::uint32_t> own =
        TakeProperty(c_, AskProperty(c_, wm, atoms_[kSupportingWmCheck], XCB_ATOM_WINDOW));
    // Answered by now: the property's reply came after it.
    std::free(xcb_request_check(c_, select));
    if (own.size() != 1 || own[0] != wm)
      return;
    wm_window_ = wm;
    reports_frames_ = Holds(features, atoms_[kFrameExtents]);
  }

  // Whether a window is one of the program's own, whose event selection is
  // the toolkit's.
  bool IsOwn(xcb_window_t window) const {
    const xcb_setup_t* setup = xcb_get_setup(c_);
    return (window & ~setup->resource_id_mask) == setup->resource_id_base;
  }

  void PropertyChanged(const xcb_property_notify_event_t& event) {
    if (event.window == root_) {
      if (event.atom == atoms_[kSupportingWmCheck] || event.atom == atoms_[kSupported])
        WindowManagerChanged();
      return;
    }
    const auto facts = windows_.find(event.window);
    if (event.atom == atoms_[kFrameExtents]) {
      if (facts != windows_.end())
        facts->second.extents_stale = true;
      TellFrameNews(event.window);
    } else if (event.atom == atoms_[kWmState] && facts != windows_.end()) {
      facts->second.states_stale = true;
    }
  }

  void WindowManagerChanged() {
    wm_checked_ = false;
    for (auto& [window, facts] : windows_)
      facts.extents_stale = true;
    for (const Follower& f : followers_)
      TellFrameNews(f.window);
  }

  // Tells the followers of `window` once the event under way is handled; a
  // follower that stopped meanwhile is not told.
  void TellFrameNews(xcb_window_t window) {
    for (const Follower& f : followers_) {
      if (f.window != window)
        continue;
      FrameListener* listener = f.listener;
      QMetaObject::invokeMethod(
          this,
          [this, window, listener] {
            if (Following(window, listener))
              listener->FrameNews();
          },
          Qt::QueuedConnection);
    }
  }

  // The answer to a request that a later one has replaced by the time it is
  // told is no answer.
  void TellAnswer(xcb_window_t window) {
    for (const Follower& f : followers_) {
      if (f.window != window)
        continue;
      FrameListener* listener = f.listener;
      QMetaObject::invokeMethod(
          this,
          [this, window, listener] {
            const auto facts = windows_.find(window);
            if (Following(window, listener) && facts != windows_.end() && !facts->second.awaited)
              listener->PlaceAnswered();
          },
          Qt::QueuedConnection);
    }
  }

  bool Following(xcb_window_t window, const FrameListener* listener) const {
    return std::any_of(followers_.begin(), followers_.end(), [&](const Follower& f) {
      return f.window == window && f.listener == listener;
    });
  }

  xcb_connection_t* c_;
  xcb_window_t root_;
  std::array<xcb_atom_t, kAtomCount> atoms_{};
  bool wm_checked_ = false;
  bool reports_frames_ = false;
  xcb_window_t wm_window_ = XCB_WINDOW_NONE;
  std::unordered_map<xcb_window_t, WindowFacts> windows_;
  std::vector<Follower> followers_;
};

xcb_window_t IdOf(QWindow& window) {
  return static_cast<xcb_window_t>(window.winId());
}

// The server counts device pixels; Qt, and every rectangle of the program,
// counts logical ones, which differ under a scale factor (QT_SCALE_FACTOR).
int ToLogical(qreal device, qreal ratio) {
  return qRound(device / ratio);
}

std::uint32_t ToDevice(int logical, qreal ratio) {
  return static_cast<std::uint32_t>(qRound(logical * ratio));
}

// A window side in device pixels: the server holds 1 to 32 767, and takes
// the low 16 bits of anything else.
std::uint32_t DeviceSide(int logical, qreal ratio) {
  return static_cast<std::uint32_t>(std::clamp(qRound(logical * ratio), 1, 32767));
}

}  // namespace

void FollowFrame(QWindow& window, FrameListener& listener) {
  if (xcb_connection_t* c = Connection())
    FrameTracker::Of(c).Follow(IdOf(window), listener);
}

void StopFollowingFrame(FrameListener& listener) {
  if (xcb_connection_t* c = Connection())
    FrameTracker::Of(c).Stop(listener);
}

std::optional<QMargins> KnownFrameMargins(QWindow& window) {
  xcb_connection_t* c = Connection();
  if (c == nullptr)
    return window.frameMargins();
  FrameTracker& tracker = FrameTracker::Of(c);
  if (!tracker.ReportsFrames())
    return window.frameMargins();
  const std::vector<std::uint32_t>& extents = tracker.Facts(IdOf(window)).extents;
  if (extents.size() != 4)
    return std::nullopt;
  const qreal ratio = window.devicePixelRatio();
  return QMargins(ToLogical(extents[0], ratio), ToLogical(extents[2], ratio),
                  ToLogical(extents[1], ratio), ToLogical(extents[3], ratio));
}

std::optional<QRect> ReadOuterRect(QWindow& window) {
  const std::optional<QMargins> frame = KnownFrameMargins(window);
  if (!frame)
    return std::nullopt;
  return window.geometry().marginsAdded(*frame);
}

bool ShownNormal(QWindow& window) {
  xcb_connection_t* c = Connection();
  if (c == nullptr)
    return !(window.windowStates() &
             (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
  FrameTracker& tracker = FrameTracker::Of(c);
  const std::vector<std::uint32_t>& states = tracker.Facts(IdOf(window)).states;
  return std::none_of(kNotNormal.begin(), kNotNormal.end(),
                      [&](AtomName state) { return Holds(states, tracker.Atom(state)); });
}

bool PlaceAwaited(QWindow& window) {
  xcb_connection_t* c = Connection();
  return c != nullptr && FrameTracker::Of(c).Awaited(IdOf(window));
}

bool RequestOuterPlace(QWindow& window, const QPoint& corner, const QSize& client) {
  xcb_connection_t* c = Connection();
  if (c == nullptr)
    return false;
  // Qt's request as the frame's corner also sets the north-west gravity in
  // the size hints that the window manager reads.
  window.setFramePosition(corner);
  const qreal ratio = window.devicePixelRatio();
  const std::uint32_t values[] = {ToDevice(corner.x(), ratio), ToDevice(corner.y(), ratio),
                                  DeviceSide(client.width(), ratio),
                                  DeviceSide(client.height(), ratio)};
  const xcb_void_cookie_t request =
      xcb_configure_window(c, IdOf(window),
                           XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                               XCB_CONFIG_WINDOW_HEIGHT,
                           values);
  FrameTracker::Of(c).Await(IdOf(window), request.sequence);
  xcb_flush(c);
  return true;
}

}  // namespace sorbane
