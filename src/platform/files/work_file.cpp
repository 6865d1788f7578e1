#include "platform/files/work_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/files/disk_steps.h"
#include "platform/files/file_errors.h"
#include "platform/files/host_io.h"
#include "platform/files/names.h"

namespace platform {
namespace {

// Between the target's name and the number of each of its work files.
constexpr char16_t kWorkSuffix[] = u".~zw";

// Whether `name` is the name of one of the work files of a target named `targetName`.
bool namesWorkFileOf(std::u16string_view name, std::u16string_view targetName) {
  const Text prefix = Text(targetName) + kWorkSuffix;
  if (name.size() <= prefix.size() || !sameFileName(name.substr(0, prefix.size()), prefix))
    return false;
  std::u16string_view number = name.substr(prefix.size());
  return number.find_first_not_of(u"0123456789") == std::u16string_view::npos;
}

// Whether `name` is a work file of any target: a name, ".~zw" and a number.
bool namesSomeWorkFile(std::u16string_view name) {
  const Text suffix(kWorkSuffix);
  for (size_t at = name.size(); at-- > 0;) {
    if (at + suffix.size() > name.size()) continue;
    if (sameFileName(name.substr(at, suffix.size()), suffix))
      return at > 0 && namesWorkFileOf(name, name.substr(0, at));
  }
  return false;
}

// Whether a job still holds the work file's lock (WorkFile::lock_).
bool inUse(const std::string& host) {
  HostFd fd(::open(host.c_str(), O_RDONLY | O_CLOEXEC));
  return fd.get() >= 0 && ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Removes a leftover work file unless its job is still running or it cannot be removed (read-only
// or open): then it is left for a later call.
void removeIfPossible(FileSystem& fs, const Text& path) {
  try {
    if (!inUse(fs.hostPath(path))) fs.Kill(path);
  } catch (const RuntimeError&) {
  }
}

// Where the folder part of a drive path ends: after its last separator or drive colon.
size_t nameStart(std::u16string_view path) {
  size_t separator = path.find_last_of(u"\\/:");
  return separator == std::u16string_view::npos ? 0 : separator + 1;
}

}  // namespace

WorkFile::WorkFile(FileSystem& fs, std::u16string_view target) {
  FileSystem::Location loc = fs.locate(target);
  if (!loc.folderFound || loc.parts.empty()) throw fileError(err::kPathNotFound);
  if (loc.isFolder() || loc.readOnly()) throw fileError(err::kPathFileAccess);
  targetHost_ = loc.host;
  std::string base = targetHost_ + toUtf8(kWorkSuffix);
  for (int n = 0;; ++n) {
    host_ = base + std::to_string(n);
    int fd = ::open(host_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX);
      lock_ = fd;
      break;
    }
    if (errno != EEXIST) throw errorFromErrno(errno, Missing::kFolder);
  }
  path_ = fs.drivePathOfHost(host_);
}

WorkFile::~WorkFile() {
  if (!committed_) removeHost(host_);
  ::close(lock_);
}

void WorkFile::copyFrom(const std::string& hostSource) {
  HostFd in(::open(hostSource.c_str(), O_RDONLY | O_CLOEXEC));
  HostFd out(::open(host_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  char buffer[64 * 1024];
  for (;;) {
    ssize_t got = ::read(in.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw errorFromErrno(errno);
    if (got == 0) break;
    writeAllHost(out.get(), std::string_view(buffer, got));
  }
}

void WorkFile::commit() {
  sync();
  commitFinished();
}

void WorkFile::commitFinished() {
  if (renameHost(host_, targetHost_) != 0) throw errorFromErrno(errno);
  committed_ = true;
  // The new name lasts only once the folder holding it is on the disk too.
  if (flushHostFolder(targetHost_.substr(0, targetHost_.find_last_of('/') + 1)) != 0)
    throw errorFromErrno(errno);
}

void WorkFile::sync() {
  HostFd fd(::open(host_.c_str(), O_RDONLY | O_CLOEXEC));
  if (flushHostFile(fd.get()) != 0) throw errorFromErrno(errno);
}

void removeLeftoverWorkFiles(FileSystem& fs, std::u16string_view target) {
  const Text folder(target.substr(0, nameStart(target)));
  const std::u16string_view targetName = target.substr(folder.size());
  std::vector<Text> names;
  try {
    names = fs.listEntries(Text(target) + kWorkSuffix + u"*", true, false);
  } catch (const RuntimeError&) {  // a drive that is not ready holds nothing to remove now
    return;
  }
  for (const Text& name : names)
    if (namesWorkFileOf(name, targetName)) removeIfPossible(fs, folder + name);
}

void removeLeftoverWorkFilesIn(FileSystem& fs, const Text& folder, const std::vector<Text>& kept) {
  std::vector<Text> names;
  try {
    names = fs.listEntries(folder + u"*" + kWorkSuffix + u"*", true, false);
  } catch (const RuntimeError&) {
    return;
  }
  for (const Text& name : names) {
    const bool isKept =
        std::any_of(kept.begin(), kept.end(), [&](const Text& k) { return sameFileName(name, k); });
    if (!isKept && namesSomeWorkFile(name)) removeIfPossible(fs, folder + name);
  }
}

}  // namespace platform
