#include "display_loss.h"

#include <cstdlib>
#include <utility>

namespace sorbane {

namespace {

std::function<void()>& PendingSave() {
  static std::function<void()> save;
  return save;
}

extern "C" void SaveAtExit() {
  // Once only, whatever exits meanwhile.
  if (std::function<void()> save = std::exchange(PendingSave(), nullptr))
    save();
}

}  // namespace

DisplayLossSave::DisplayLossSave(std::function<void()> save) {
  // Made before the exit handler is registered, so that it goes after it ran.
  std::function<void()>& pending = PendingSave();
  static const bool registered = std::atexit(SaveAtExit) == 0;
  if (registered)
    pending = std::move(save);
}

DisplayLossSave::~DisplayLossSave() {
  PendingSave() = nullptr;
}

}  // namespace sorbane
