/*
 * Builds a name from hashes of the host name, the boot id and the PID namespace link, and splits
 * such a name back into its three parts. Each part is a 64-bit FNV-1a hash printed as 16 hex
 * digits, so a valid name is exactly 50 characters long.
 */
#include "writer_machine.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>

namespace sorbane {

namespace {

// FNV-1a, 64 bits, as 16 lowercase hexadecimal digits.
std::string Hex(const std::string& text) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ULL;
  }
  char hex[17];
  // Sixteen digits plus the terminating NUL fill the 17 bytes.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

std::string BootId() {
  std::ifstream in("/proc/sys/kernel/random/boot_id");
  std::string id;
  std::getline(in, id);
  // Only the first line is read. A failed open or read leaves the stream false and gives an empty
  // id.
  return in ? id : std::string();
}

// "pid:[4026531836]"; empty where the kernel does not tell.
std::string PidNamespace() {
  char link[64];
  const ssize_t n = ::readlink("/proc/self/ns/pid", link, sizeof link);
  // readlink does not terminate its result, so the string is built from the returned length n.
  return n > 0 ? std::string(link, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

std::string WriterMachine() {
  const std::string boot_id = BootId();
  if (boot_id.empty())
    return {};
  struct utsname names {};
  ::uname(&names);
  return Hex(names.nodename) + "." + Hex(boot_id) + "." + Hex(PidNamespace());
}

WriterMachineParts SplitWriterMachine(const std::string& name) {
  const auto hex16 = [](const std::string& part) {
    return part.size() == 16 && part.find_first_not_of("0123456789abcdef") == std::string::npos;
  };
  // The dots at 16 and 33 separate three 16-character parts. Any other shape, or uppercase digits,
  // gives all-empty parts.
  if (name.size() != 3 * 16 + 2 || name[16] != '.' || name[33] != '.')
    return {};
  WriterMachineParts parts{name.substr(0, 16), name.substr(17, 16), name.substr(34, 16)};
  if (!hex16(parts.host) || !hex16(parts.boot) || !hex16(parts.pid_space))
    return {};
  return parts;
}

}  // namespace sorbane
