#include "platform/files/work_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include "platform/files/disk_steps.h"
#include "platform/files/file_errors.h"
#include "platform/files/host_io.h"
#include "platform/files/names.h"

namespace platform {
namespace {

// The number a run puts after a suffix: decimal, without leading zeros.
bool isMadeNumber(std::u16string_view number) {
  return !number.empty() && number.size() <= 9 &&
         number.find_first_not_of(u"0123456789") == std::u16string_view::npos &&
         (number.size() == 1 || number.front() != u'0');
}

// Whether `name` is a file of `suffix` of any target: a name, the suffix and a number.
bool namesSomeFileOf(std::u16string_view name, std::u16string_view suffix) {
  const size_t at = name.rfind(suffix);
  return at != std::u16string_view::npos && at > 0 && namesFileOf(name, name.substr(0, at), suffix);
}

// Removes a leftover unless a run still holds it, it is not a file of ours (a link, a folder, a
// device) or it cannot be removed (read-only or open): then it is left for a later call. The
// leftover stays locked until it is gone, so that no run takes it meanwhile.
void removeIfUnheld(FileSystem& fs, const Text& path, const LeftoverUse& use) {
  try {
    const std::string host = fs.hostPath(path);
    HostFd fd(::open(host.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || !stillNamed(fd.get(), host)) return;
    if (!use || use(path)) fs.Kill(path);
  } catch (const RuntimeError&) {
  }
}

// Where the folder part of a drive path ends: after its last separator or drive colon.
size_t nameStart(std::u16string_view path) {
  size_t separator = path.find_last_of(u"\\/:");
  return separator == std::u16string_view::npos ? 0 : separator + 1;
}

// Gives the new file `fd` what the file it replaces (`kept`, stat'ed) has: its owner (refused with
// OwnerNotKept when the system will not let this user give it away: the job writes nothing then,
// rather than take another user's file), its group where this user may give it, and its mode. A
// group that cannot be kept takes the group's permissions with it, so that this user's own group
// gains no access to a file that was not its own.
void keepOwnerAndMode(int fd, const struct stat& kept) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) throw errorFromErrno(errno);
  mode_t mode = kept.st_mode & 07777;
  if (made.st_uid != kept.st_uid && ::fchown(fd, kept.st_uid, kept.st_gid) != 0)
    throw OwnerNotKept();
  if (made.st_uid == kept.st_uid && made.st_gid != kept.st_gid &&
      ::fchown(fd, static_cast<uid_t>(-1), kept.st_gid) != 0)
    mode &= ~static_cast<mode_t>(S_IRWXG | S_ISGID);
  if (::fchmod(fd, mode) != 0) throw errorFromErrno(errno);
}

// The file a work file takes the place of, when a plain file stands at the target's name.
std::optional<struct stat> replacedFile(const std::string& targetHost) {
  struct stat st {};
  if (::lstat(targetHost.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return st;
}

}  // namespace

OwnerNotKept::OwnerNotKept()
    : RuntimeError(err::kPermissionDenied, "The file's owner cannot be kept") {}

bool ownPlainFile(const std::string& host) {
  struct stat st {};
  return ::lstat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
         st.st_nlink == 1;
}

bool namesFileOf(std::u16string_view name, std::u16string_view targetName,
                 std::u16string_view suffix) {
  const size_t at = targetName.size();
  return name.size() > at + suffix.size() && sameFileName(name.substr(0, at), targetName) &&
         name.substr(at, suffix.size()) == suffix && isMadeNumber(name.substr(at + suffix.size()));
}

bool stillNamed(int fd, const std::string& host) {
  struct stat open {
  }, named{};
  return ::fstat(fd, &open) == 0 && ::lstat(host.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

WorkFile::WorkFile(FileSystem& fs, std::u16string_view target, std::u16string_view suffix,
                   TargetName name) {
  FileSystem::Location loc = fs.locate(target);
  if (!loc.folderFound || loc.parts.empty()) throw fileError(err::kPathNotFound);
  if (name == TargetName::kExact && loc.parts.back() != loc.lastAsGiven) {
    // Another case's file is another file: the target is made beside it.
    loc.host = loc.folderHost + "/" + toUtf8(loc.lastAsGiven);
    loc.exists = ::stat(loc.host.c_str(), &loc.st) == 0;
  }
  if (loc.isFolder() || loc.readOnly()) throw fileError(err::kPathFileAccess);
  targetHost_ = loc.host;
  const std::string base = targetHost_ + toUtf8(suffix);
  for (int n = 0; lock_ < 0;) {
    host_ = base + std::to_string(n);
    const int fd =
        ::open(host_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno != EEXIST) throw errorFromErrno(errno, Missing::kFolder);
      // A file of another run, one left over, or whatever someone put there (a link, a pipe):
      // none is written through, the next number is taken.
      ++n;
      continue;
    }
    ::flock(fd, LOCK_EX);
    // Cleared as a leftover of another run between its making and its lock: made again.
    if (stillNamed(fd, host_))
      lock_ = fd;
    else
      ::close(fd);
  }
  // A journal never takes its target's place: it stays this run's own.
  const std::optional<struct stat> replaced =
      suffix == kWorkSuffix ? replacedFile(targetHost_) : std::nullopt;
  if (replaced) {
    try {
      keepOwnerAndMode(lock_, *replaced);
    } catch (RuntimeError& e) {
      removeHost(host_);
      ::close(lock_);
      e.setFile(fs.drivePathOfHost(targetHost_));
      throw;
    }
  }
  path_ = fs.drivePathOfHost(host_);
}

WorkFile::~WorkFile() {
  if (!committed_) removeHost(host_);
  ::close(lock_);
}

void WorkFile::copyFrom(const std::string& hostSource) {
  HostFd in(openPlainHostFile(hostSource, O_RDONLY | O_CLOEXEC, false));
  HostFd out(openPlainHostFile(host_, O_WRONLY | O_TRUNC | O_CLOEXEC, true));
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

void WorkFile::keepPrivate() {
  if (::fchmod(lock_, S_IRUSR | S_IWUSR) != 0) throw errorFromErrno(errno);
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
    if (namesFileOf(name, targetName, kWorkSuffix)) removeIfUnheld(fs, folder + name, nullptr);
}

void removeLeftoversIn(FileSystem& fs, const Text& folder, std::u16string_view suffix,
                       const std::vector<Text>& kept, const LeftoverUse& use) {
  std::vector<Text> names;
  try {
    names = fs.listEntries(folder + u"*" + Text(suffix) + u"*", true, false);
  } catch (const RuntimeError&) {
    return;
  }
  for (const Text& name : names) {
    const bool isKept =
        std::any_of(kept.begin(), kept.end(), [&](const Text& k) { return sameFileName(name, k); });
    if (!isKept && namesSomeFileOf(name, suffix)) removeIfUnheld(fs, folder + name, use);
  }
}

}  // namespace platform
