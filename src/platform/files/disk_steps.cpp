#include "platform/files/disk_steps.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "platform/files/host_io.h"

namespace platform {
namespace {

std::atomic<bool> watched{false};

DiskStepWatcher& watcher() {
  static DiskStepWatcher instance;
  return instance;
}

std::string hostPathOf(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[4096];
  ssize_t n = ::readlink(link, target, sizeof target);
  return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

// The result of a host call that set errno on failure, as an error number.
int outcome(int result) {
  return result == 0 ? 0 : errno;
}

// Takes a step between its two reports; errno still holds a failure's number afterwards.
template <class Act, class... Where>
int takeStep(DiskStep step, Act act, const Where&... where) {
  reportDiskStep(step, false, where...);
  const int error = act();
  if (error == 0) reportDiskStep(step, true, where...);
  errno = error;
  return error;
}

// The file a rename puts its source over, held open across the rename: the file's last close, which
// frees its pages (a tenth of a second for a large table), then falls to the holder's closing
// thread (HostFd) instead of holding up the rename. Nothing when there is no such file.
std::optional<HostFd> holdReplacedFile(const std::string& target) {
  const int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  return std::optional<HostFd>(std::in_place, fd);
}

}  // namespace

void watchDiskSteps(DiskStepWatcher w) {
  watched = false;
  watcher() = std::move(w);
  watched = static_cast<bool>(watcher());
}

void reportDiskStep(DiskStep step, bool done, const std::string& path, const std::string& to) {
  if (watched) watcher()({step, done, path, to});
}

void reportDiskStep(DiskStep step, bool done, int fd) {
  if (watched) watcher()({step, done, hostPathOf(fd), {}});
}

int flushHostFile(int fd) {
  return takeStep(
      DiskStep::kFlush, [&] { return outcome(::fsync(fd)); }, fd);
}

int flushHostFolder(const std::string& folder) {
  return takeStep(
      DiskStep::kFolderFlush,
      [&] {
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return errno;
        const int error = outcome(::fsync(fd));
        ::close(fd);
        return error;
      },
      folder);
}

int renameHost(const std::string& from, const std::string& to) {
  return takeStep(
      DiskStep::kRename,
      [&] {
        const std::optional<HostFd> replaced = holdReplacedFile(to);
        return outcome(::rename(from.c_str(), to.c_str()));
      },
      from, to);
}

int removeHost(const std::string& path) {
  return takeStep(
      DiskStep::kRemove, [&] { return outcome(::unlink(path.c_str())); }, path);
}

}  // namespace platform
