#pragma once
// Temporary files that must not outlive the process. While one is registered, every signal
// that would end the process by default (and is neither ignored nor handled by someone else)
// first removes the registered files, then takes its default course. A file left by SIGKILL,
// which nothing can catch, is found by its free lock (see lockedTemporaryIsStale) later.

#include <string>

namespace pc {

/// Registers path (removed by a terminating signal) and returns its slot, or -1 when the path
/// is too long or all slots are taken; the file is then only found stale later.
int registerTemporary(const std::string& path);
/// Forgets the slot's path (after the file was renamed or removed); -1 is ignored.
void forgetTemporary(int slot);

/// Removes the file at path when it is provably left over: a regular file whose lock (taken
/// by its writer for as long as it lives) nobody holds. True when it was removed.
bool removeIfStale(const std::string& path);

}  // namespace pc
