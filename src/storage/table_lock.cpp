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

#include "platform/files/file_errors.h"
#include "platform/files/file_system.h"

namespace zob {
namespace {

// The lock files this run holds, by host path, with the descriptor that keeps their flock.
std::map<std::string, int>& heldLocks() {
  static std::map<std::string, int> held;
  return held;
}

void release(const std::string& lockFile) {
  auto it = heldLocks().find(lockFile);
  if (it == heldLocks().end()) return;
  ::unlink(lockFile.c_str());  // while locked: no other run can have taken it meanwhile
  ::close(it->second);
  heldLocks().erase(it);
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

// Whether the descriptor still names the file at `path`: a holder that ended removed it after
// this run opened it, and a lock on the removed file marks nothing.
bool stillNamed(int fd, const std::string& path) {
  struct stat open {
  }, named{};
  return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

enum class Take { kTaken, kHeldElsewhere, kNoMark };

Take take(const std::string& lockFile) {
  for (;;) {
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return Take::kNoMark;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool held = errno == EWOULDBLOCK;
      ::close(fd);
      return held ? Take::kHeldElsewhere : Take::kNoMark;
    }
    if (!stillNamed(fd, lockFile)) {
      ::close(fd);
      continue;
    }
    const std::string holder = holderLine();
    if (::ftruncate(fd, 0) != 0 || ::write(fd, holder.data(), holder.size()) < 0) {
      // The mark stands by its lock; what it says of the holder is for people only.
    }
    heldLocks()[lockFile] = fd;
    static const bool releasedAtExit = std::atexit(releaseTableLocks) == 0;
    (void)releasedAtExit;
    return Take::kTaken;
  }
}

}  // namespace

TableInUse::TableInUse()
    : platform::RuntimeError(platform::err::kPermissionDenied, "Table in use by another run") {}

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
  if (heldLocks().contains(lockFile_)) return;
  switch (take(lockFile_)) {
    case Take::kTaken:
      taken_ = true;
      break;
    case Take::kHeldElsewhere:
      throw TableInUse();
    case Take::kNoMark:
      break;
  }
}

TableLockHold::~TableLockHold() {
  if (taken_ && !kept_) release(lockFile_);
}

void TableLockHold::keepAlone() {
  kept_ = true;
  for (auto it = heldLocks().begin(); it != heldLocks().end();) {
    const std::string other = (it++)->first;
    if (other != lockFile_) release(other);
  }
}

void releaseTableLocks() {
  while (!heldLocks().empty()) release(heldLocks().begin()->first);
}

}  // namespace zob
