#include "storage/table_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/files/file_errors.h"
#include "platform/files/file_system.h"
#include "platform/files/work_file.h"

namespace zob {
namespace {

// A lock file this run holds: the descriptor that keeps its flock, the holds that use it (a table
// being opened, an output being written) and whether it marks the current table.
struct HeldLock {
  int fd = -1;
  int holds = 0;
  bool current = false;
};

// The lock files this run holds, by host path.
std::map<std::string, HeldLock>& heldLocks() {
  static std::map<std::string, HeldLock> held;
  return held;
}

void release(const std::string& lockFile) {
  auto it = heldLocks().find(lockFile);
  if (it == heldLocks().end()) return;
  ::unlink(lockFile.c_str());  // while locked: no other run can have taken it meanwhile
  ::close(it->second.fd);
  heldLocks().erase(it);
}

// The data files whose marks runs that ended had left, taken over since they were last told.
std::vector<platform::Text>& staleMarksTaken() {
  static std::vector<platform::Text> taken;
  return taken;
}

std::string holderLine() {
  const passwd* user = ::getpwuid(::getuid());
  char host[256] = "";
  ::gethostname(host, sizeof host - 1);
  char when[32] = "";
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
  return std::string(user != nullptr ? user->pw_name : "?") + "," + host + "," +
         std::to_string(::getpid()) + "," + when + "\n";
}

enum class Take { kTaken, kHeldElsewhere, kNoMark, kNotAFile };

// Opens the lock file for its flock, never through a link: made when it is not there (`made`),
// readable by every user so that a run of any of them sees the mark; one this user may not write
// (another user's) is opened for reading, which a flock needs no more than.
int openLockFile(const std::string& lockFile, bool& made) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0644);
  made = fd >= 0;
  if (fd < 0 && errno == EEXIST) fd = ::open(lockFile.c_str(), O_RDWR | kFlags);
  if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS)) return fd;
  return ::open(lockFile.c_str(), O_RDONLY | kFlags);
}

// Whether something other than a file stands at the host path: a link, a folder, a device.
bool otherThanAFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// Takes the mark; `stale` tells whether it was there already, left by a run that ended.
Take take(const std::string& lockFile, bool& stale) {
  for (;;) {
    bool made = false;
    const int fd = openLockFile(lockFile, made);
    if (fd < 0) return otherThanAFile(lockFile) ? Take::kNotAFile : Take::kNoMark;
    // A second name (a hard link) would carry what is written to the mark into another file.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
      ::close(fd);
      return Take::kNotAFile;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool held = errno == EWOULDBLOCK;
      ::close(fd);
      return held ? Take::kHeldElsewhere : Take::kNoMark;
    }
    // A holder that ended removed it after this run opened it: a lock on it marks nothing.
    if (!platform::stillNamed(fd, lockFile)) {
      ::close(fd);
      continue;
    }
    const std::string holder = holderLine();
    if (::ftruncate(fd, 0) != 0 || ::write(fd, holder.data(), holder.size()) < 0) {
      // The mark stands by its lock; what it says of the holder is for people only.
    }
    heldLocks()[lockFile] = HeldLock{fd, 0, false};
    stale = !made;
    static const bool releasedAtExit = std::atexit(releaseTableLocks) == 0;
    (void)releasedAtExit;
    return Take::kTaken;
  }
}

}  // namespace

TableInUse::TableInUse()
    : platform::RuntimeError(platform::err::kPermissionDenied, "Table in use by another run") {}

TableLockNotAFile::TableLockNotAFile()
    : platform::RuntimeError(platform::err::kPathFileAccess, "Table lock is no file") {}

std::string tableLockFile(const std::string& hostDataFile) {
  const std::filesystem::path data(hostDataFile);
  return (data.parent_path() / (".~lock." + data.filename().string() + "#")).string();
}

TableLockHold::TableLockHold(const platform::Text& dataFile) {
  try {
    lockFile_ = tableLockFile(platform::fileSystem().hostPath(dataFile));
  } catch (const platform::RuntimeError&) {
    return;  // no such file can be opened: the open tells why
  }
  if (!heldLocks().contains(lockFile_)) {
    bool stale = false;
    switch (take(lockFile_, stale)) {
      case Take::kTaken:
        if (stale) staleMarksTaken().push_back(dataFile);
        break;
      case Take::kHeldElsewhere:
        throw TableInUse();
      case Take::kNotAFile:
        throw TableLockNotAFile();
      case Take::kNoMark:
        return;
    }
  }
  ++heldLocks()[lockFile_].holds;
  holding_ = true;
}

TableLockHold::~TableLockHold() {
  auto it = heldLocks().find(lockFile_);
  if (!holding_ || it == heldLocks().end()) return;
  if (--it->second.holds == 0 && !it->second.current) release(lockFile_);
}

void TableLockHold::keepAlone() {
  for (auto it = heldLocks().begin(); it != heldLocks().end();) {
    HeldLock& held = it->second;
    const std::string lockFile = (it++)->first;
    held.current = lockFile == lockFile_;
    if (held.holds == 0 && !held.current) release(lockFile);
  }
}

std::vector<platform::Text> takeStaleMarksTaken() {
  std::vector<platform::Text> taken;
  std::swap(taken, staleMarksTaken());
  return taken;
}

void releaseTableLocks() {
  while (!heldLocks().empty()) release(heldLocks().begin()->first);
}

}  // namespace zob
