#pragma once

#include <string>

namespace sorbane {

// Names the machine, and the space of process ids, that this process runs in:
// 16 lowercase hexadecimal digits made from the host name, the kernel's boot
// id and the process-id namespace. Two processes with the same name here see
// each other in /proc under the same ids; a folder shared between machines
// (NFS) or containers (other PID namespaces) shows files of writers with
// other names. Empty when the boot id cannot be read (no /proc), where the
// name would tell too little.
std::string WriterMachine();

}  // namespace sorbane
