// Slow storage for the session-end tests: loaded with LD_PRELOAD, it makes
// every fsync wait SLOW_FSYNC_MS milliseconds first, as a disk or a network
// folder that answers late would.
#include <dlfcn.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

extern "C" int fsync(int fd) {
  using Fsync = int (*)(int);
  static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
  if (const char* ms = std::getenv("SLOW_FSYNC_MS")) {
    const long wait = std::strtol(ms, nullptr, 10);
    timespec left{wait / 1000, (wait % 1000) * 1'000'000};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
  }
  return real(fd);
}
