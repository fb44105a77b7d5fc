#pragma once

#include <functional>
#include <string>

namespace sorbane {

// The settings' file-system layer: reading a whole file, and replacing one
// atomically under a lock. Everything above it (the INI rules, the storage,
// the placement) is shared, so the same actions give the same bytes on every
// system. One implementation per system: atomic_file_posix_*.cpp, fd_read.cpp
// and writer_machine.cpp on POSIX, described below; atomic_file_windows_*.cpp
// on Windows, which keep the same promises with the Windows means (see
// atomic_file_windows_steps.h): a replacement by MoveFileExW after
// FlushFileBuffers, a read-only file refused, a link followed to its final
// target, a lock with a bounded wait, and the removal of the new files that a
// killed writer left.

// The longest wait for another writer's lock of the folder (of the lock file on
// Windows).
inline constexpr int kFolderLockWaitMs = 3000;

// Replaces a file's contents so that the file on disk is always either the old
// file or the new one, never a mixture or a truncated file: the new contents go
// to a new file beside the old one, in the same folder, which is flushed to
// disk (fsync) and then renamed over the old one; the folder is flushed after
// the rename. The new file's name is "." + name + ".tmp-" + the writer's
// machine, process id and start time + six random characters.
//
// What the replacement keeps:
// - A file without write permission refuses: the update fails when access()
//   denies writing, and also when the file's mode has no write bit at all
//   (0444, 0555, ...), since a process with super-user rights passes every
//   access() check. The rename would otherwise replace a file that the process
//   could not have written.
// - The file keeps its permission bits (mode & 07777) and, as far as the
//   process is allowed to set them, its owner and group. A file that did not
//   exist is created with mode 0666 less the process's umask, as open() would.
// - A path that is a symbolic link (or a chain of them) is followed, and the
//   link's final target is replaced; the link itself is left as it is. A link
//   whose target does not exist creates that target.
// - Links are followed only where the kernel's protected_symlinks rule would
//   follow them: a link in a sticky world-writable folder (such as /tmp) must
//   belong to the process or to the folder's owner, else the update refuses
//   (EACCES) and nothing is written.
// - Only a regular file (or a missing one) is replaced; a folder, a device or a
//   pipe at that path refuses.
// Limits, inherent in replacing by rename: the new file must be creatable in
// the target's folder, so a writable file in a folder that may not be written
// refuses; other hard links to the old file keep the old contents; extended
// attributes and ACLs beyond the mode bits are not copied.
//
// A writer killed between the creation of its new file and the rename leaves
// that file beside the old one (the old file is intact). The next update in
// that folder removes it, under the folder's lock, when it is certainly
// abandoned: the name tells the writer's machine (WriterMachine), process id
// and start time, and a file of this machine whose writer no longer runs
// goes (the start time keeps a reused id from keeping it), and so does a file
// of this machine's name from an earlier boot. A file of another machine or
// PID namespace stays, as its writer cannot be seen from here;
// so does a name of earlier builds, which tells no machine, unless it belongs
// to the process's user and is more than a day old.
//
// Writers that go through UpdateFileAtomically serialise on an advisory lock
// (flock) of the target's folder, so that the read of the old contents, the
// change and the rename form one step and two processes changing the same file
// do not lose each other's changes. Readers take no lock: they see either the
// old file or the new one. A lock held by another process is waited for at
// most kFolderLockWaitMs; then the update fails (EWOULDBLOCK). Where the
// folder cannot be opened or the file system refuses the lock (flock on some
// NFS mounts), the update goes on without it and removes nothing.
//
// Every function returns true on success and false on failure, with errno set
// to the cause; on failure the file at the path is unchanged.

// Calls make_contents with the current contents of the file (nullptr when the
// file does not exist) and replaces the file with what it returns. The file is
// replaced even when the contents are the same, so that a write fails or
// succeeds whatever the value.
bool UpdateFileAtomically(
    const std::string& path,
    const std::function<std::string(const std::string* current)>& make_contents);

// Replaces the file's contents by `contents`.
bool WriteFileAtomically(const std::string& path, const std::string& contents);

// Reads the whole file into `out`; false when there is no readable regular
// file at that path (a folder, a pipe or a device is none).
bool ReadRegularFile(const std::string& path, std::string& out);

}  // namespace sorbane
