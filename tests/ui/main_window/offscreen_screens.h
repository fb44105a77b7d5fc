#pragma once

// Screens of a chosen size for the offscreen platform, for the applications
// built while an OffscreenScreens exists (the platform reads its settings as
// each application object starts). Sizes are in device pixels.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "test_files.h"

namespace sorbane::testing {

// Sets an environment variable for its own life, then gives the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedEnv() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// Device pixels per logical pixel in this run (QT_SCALE_FACTOR, 1 without).
inline int ScaleFactor() {
  return qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
             ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR")
             : 1;
}

class OffscreenScreens {
 public:
  explicit OffscreenScreens(const std::vector<QRect>& screens)
      : platform_("QT_QPA_PLATFORM", Platform(dir_, screens)) {}

 private:
  static QByteArray Platform(const TempDir& dir, const std::vector<QRect>& screens) {
    std::string json = "{\"screens\": [";
    for (std::size_t i = 0; i < screens.size(); ++i) {
      const QRect& s = screens[i];
      json += (i ? ", " : "") + std::string("{\"name\": \"screen") + std::to_string(i) +
              "\", \"x\": " + std::to_string(s.x()) + ", \"y\": " + std::to_string(s.y()) +
              ", \"width\": " + std::to_string(s.width()) +
              ", \"height\": " + std::to_string(s.height()) + ", \"logicalDpi\": 96}";
    }
    json += "]}";
    const std::string path = dir.File("screens.json");
    WriteBytes(path, json);
    return QByteArray("offscreen:configfile=") + path.c_str();
  }

  TempDir dir_;
  ScopedEnv platform_;
};

}  // namespace sorbane::testing
