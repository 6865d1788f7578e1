#pragma once
// The steps a process takes on the disk (platform/files/disk_steps.h), recorded into memory that a
// child made with fork() shares with its parent, and the order those steps must keep for a new
// file to last: its bytes written, then flushed, then renamed into place, then its folder
// flushed.

#include <signal.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "platform/files/disk_steps.h"

namespace zob_test {

class SharedStepLog {
 public:
  SharedStepLog() {
    void* memory =
        ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    shared_ = new (memory) Shared();
  }
  ~SharedStepLog() { ::munmap(shared_, sizeof(Shared)); }
  SharedStepLog(const SharedStepLog&) = delete;
  SharedStepLog& operator=(const SharedStepLog&) = delete;

  // In the child: every step from now on is recorded (the first kMaxEntries of them in full).
  void record() {
    shared_->count = 0;
    platform::watchDiskSteps([this](const platform::DiskStepEvent& e) {
      const int at = shared_->count++;
      if (at >= kMaxEntries) return;
      Entry& entry = shared_->entries[at];
      entry.step = e.step;
      entry.done = e.done;
      copyPath(entry.path, e.path);
      copyPath(entry.to, e.to);
    });
  }
  int count() const { return shared_->count; }
  std::vector<platform::DiskStepEvent> events() const {
    std::vector<platform::DiskStepEvent> out;
    for (int i = 0; i < std::min<int>(count(), kMaxEntries); ++i) {
      const Entry& e = shared_->entries[i];
      out.push_back({e.step, e.done, e.path, e.to});
    }
    return out;
  }

 private:
  static constexpr int kMaxEntries = 8192;
  static constexpr size_t kPathBytes = 512;
  struct Entry {
    platform::DiskStep step;
    bool done;
    char path[kPathBytes];
    char to[kPathBytes];
  };
  struct Shared {
    std::atomic<int> count{0};
    Entry entries[kMaxEntries];
  };
  static void copyPath(char* out, const std::string& path) {
    const size_t n = std::min(path.size(), kPathBytes - 1);
    std::memcpy(out, path.data(), n);
    out[n] = '\0';
  }
  Shared* shared_;
};

// In the child: the process is killed when it reaches step `index` (0-based, counting the
// reports before and after each step, as SharedStepLog records them).
inline void killAtDiskStep(int index) {
  static std::atomic<int> seen;
  seen = 0;
  platform::watchDiskSteps([index](const platform::DiskStepEvent&) {
    if (seen++ == index) ::raise(SIGKILL);
  });
}

// A host path as the parent can compare it: the folders resolved, no trailing separator, and
// without the mark the host adds to the name of a file that was removed while open.
inline std::string comparablePath(std::string path) {
  const std::string deleted = " (deleted)";
  if (path.size() > deleted.size() && path.ends_with(deleted))
    path.resize(path.size() - deleted.size());
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const std::filesystem::path p(path);
  return (std::filesystem::weakly_canonical(p.parent_path()) / p.filename()).string();
}

// Files put in place together are renamed one straight after another, and the journal naming
// them is removed after them: the first file of the targets' folder removed after the renames,
// none of their targets. Before the first rename the journal must be on the disk, and its name in
// its folder: flushed after its last write (under its name, or one it had before a rename gave it
// this one), then the folder flushed after that flush and that rename. One line for each run of
// renames without one.
inline std::vector<std::string> unjournaledRenames(
    const std::vector<platform::DiskStepEvent>& events) {
  using platform::DiskStep;
  std::vector<std::string> faults;
  auto folderOf = [](const std::string& path) {
    return std::filesystem::path(comparablePath(path)).parent_path().string();
  };
  for (size_t first = 0; first < events.size();) {
    size_t end = first;
    std::vector<std::string> targets;
    while (end < events.size() && events[end].step == DiskStep::kRename) {
      if (events[end].done) targets.push_back(comparablePath(events[end].to));
      ++end;
    }
    if (targets.size() < 2) {
      first = std::max(end, first + 1);
      continue;
    }
    const std::string folder = folderOf(events[first].to);
    std::string name;  // the journal's, going back through its renames
    for (size_t i = end; i < events.size() && name.empty(); ++i)
      if (events[i].step == DiskStep::kRemove && folderOf(events[i].path) == folder &&
          std::find(targets.begin(), targets.end(), comparablePath(events[i].path)) ==
              targets.end())
        name = comparablePath(events[i].path);
    bool journaled = false, folderFlushed = false;
    for (size_t i = first; !name.empty() && i-- > 0;) {
      const platform::DiskStepEvent& e = events[i];
      const std::string path = comparablePath(e.path);
      if (e.step == DiskStep::kFolderFlush && e.done && path == folder) {
        folderFlushed = true;
      } else if (e.step == DiskStep::kRename && e.done && comparablePath(e.to) == name) {
        if (!folderFlushed) break;
        name = path;
      } else if (path == name && e.step == DiskStep::kWrite) {
        break;
      } else if (path == name && e.step == DiskStep::kFlush && e.done) {
        journaled = folderFlushed;
        break;
      }
    }
    if (!journaled)
      faults.push_back(std::to_string(targets.size()) + " files renamed together into " + folder +
                       " without a journal and its folder on the disk first");
    first = end;
  }
  return faults;
}

// What breaks the order a replacement must keep: each rename's source written, then flushed (under
// that name or one it had before), then renamed, then the target's folder flushed. One line for
// each fault.
inline std::vector<std::string> replacementOrderFaults(
    const std::vector<platform::DiskStepEvent>& events) {
  using platform::DiskStep;
  std::vector<std::string> faults;
  auto on = [&](size_t i, DiskStep step, bool done, const std::string& path) {
    return events[i].step == step && events[i].done == done &&
           comparablePath(events[i].path) == path;
  };
  for (size_t r = 0; r < events.size(); ++r) {
    if (events[r].step != DiskStep::kRename || !events[r].done) continue;
    const std::string from = comparablePath(events[r].path);
    const std::string to = comparablePath(events[r].to);
    // Back from the rename to the file's last write, under this name or a name it had before
    // an earlier rename gave it this one.
    size_t flushed = r;
    std::string name = from;
    for (size_t i = r; i-- > 0;) {
      if (on(i, DiskStep::kWrite, false, name)) break;
      if (on(i, DiskStep::kFlush, true, name)) {
        flushed = i;
        break;
      }
      if (events[i].step == DiskStep::kRename && events[i].done &&
          comparablePath(events[i].to) == name)
        name = comparablePath(events[i].path);
    }
    if (flushed == r)
      faults.push_back(from + " renamed to " + to + " without a flush after its writes");
    const std::string folder = std::filesystem::path(to).parent_path().string();
    bool folderFlushed = false;
    for (size_t i = r + 1; i < events.size() && !folderFlushed; ++i)
      folderFlushed = on(i, DiskStep::kFolderFlush, true, folder);
    if (!folderFlushed)
      faults.push_back(from + " renamed to " + to + " without a flush of " + folder);
  }
  for (const std::string& fault : unjournaledRenames(events)) faults.push_back(fault);
  return faults;
}

}  // namespace zob_test
