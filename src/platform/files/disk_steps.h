#pragma once
// The steps by which the program brings files to the disk and puts them in place: bytes handed
// to the host, a file's bytes flushed to the disk, a rename, a folder's names flushed, a file
// removed. A watcher, set by a test, sees each step just before it is taken and just after it
// succeeds, so that the test can check their order or end the process at any one of them.
// Without a watcher a step costs one check of a flag.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class DiskStep { kWrite, kFlush, kRename, kFolderFlush, kRemove };

struct DiskStepEvent {
  DiskStep step;
  bool done;         // false just before the step, true just after it succeeded
  std::string path;  // the host path of the file or folder (a rename's source)
  std::string to;    // a rename's target
};

using DiskStepWatcher = std::function<void(const DiskStepEvent&)>;

// Sets the watcher (an empty one: none). Set it while no job runs; it is called on whichever
// thread takes the step.
void watchDiskSteps(DiskStepWatcher watcher);

// For the file layer: reports a step on a host path, or on an open descriptor (its path is
// looked up only while a watcher is set).
void reportDiskStep(DiskStep step, bool done, const std::string& path, const std::string& to = {});
void reportDiskStep(DiskStep step, bool done, int fd);

// The steps themselves, each reported before and after: the host's error number on failure
// (errno is kept for the caller), 0 on success.
int flushHostFile(int fd);
int flushHostFolder(const std::string& folder);
int renameHost(const std::string& from, const std::string& to);
int removeHost(const std::string& path);

}  // namespace platform
