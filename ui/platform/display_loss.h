#pragma once

#include <functional>

namespace sorbane {

// The display server may go before the program: a logout without a session
// manager, a compositor that crashes. Qt then ends the program from inside
// its event loop with exit(1), and nothing of the program's own ending runs.
// save runs then, at the exit, before the toolkit's own data goes; it must
// need no display. The last object made is the one that counts; once it has
// gone, an exit saves nothing.
class DisplayLossSave {
 public:
  explicit DisplayLossSave(std::function<void()> save);
  ~DisplayLossSave();
  DisplayLossSave(const DisplayLossSave&) = delete;
  DisplayLossSave& operator=(const DisplayLossSave&) = delete;
};

}  // namespace sorbane
