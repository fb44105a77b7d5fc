#pragma once

#include <string>

namespace sorbane {

// Names the machine, its boot and the space of process ids that this process
// runs in: "<host>.<boot>.<pid space>", each 16 lowercase hexadecimal digits
// made from the host name, the kernel's boot id and the process-id namespace.
// Two processes with the same name here see each other in /proc under the
// same ids; a folder shared between machines (NFS) or containers (other PID
// namespaces) shows files of writers with other names, and a name that
// differs from this one by its boot alone is this machine's from an earlier
// boot, whose processes have all gone. Empty when the boot id cannot be read
// (no /proc), where the name would tell too little.
std::string WriterMachine();

// The host part of such a name and its boot part; empty for a name of
// another form (earlier builds named the three together by one hash).
struct WriterMachineParts {
  std::string host;
  std::string boot;
  std::string pid_space;
};
WriterMachineParts SplitWriterMachine(const std::string& name);

}  // namespace sorbane
