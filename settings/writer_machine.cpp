#include "writer_machine.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>

namespace sorbane {

namespace {

// FNV-1a, 64 bits.
void Mix(std::uint64_t& hash, const std::string& text) {
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ULL;
  }
  // A separator, so that ("ab", "c") and ("a", "bc") differ.
  hash ^= 0xFF;
  hash *= 0x100000001B3ULL;
}

std::string BootId() {
  std::ifstream in("/proc/sys/kernel/random/boot_id");
  std::string id;
  std::getline(in, id);
  return in ? id : std::string();
}

// "pid:[4026531836]"; empty where the kernel does not tell.
std::string PidNamespace() {
  char link[64];
  const ssize_t n = ::readlink("/proc/self/ns/pid", link, sizeof link);
  return n > 0 ? std::string(link, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

std::string WriterMachine() {
  const std::string boot_id = BootId();
  if (boot_id.empty())
    return {};
  struct utsname names {};
  ::uname(&names);
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  Mix(hash, names.nodename);
  Mix(hash, boot_id);
  Mix(hash, PidNamespace());
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

}  // namespace sorbane
