#include "platform/files/host_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "platform/files/disk_steps.h"
#include "platform/files/file_errors.h"

namespace platform {

HostFd::HostFd(int fd) : fd_(fd) {
  if (fd_ < 0) throw errorFromErrno(errno);
}

// The last close of a file that a job has replaced frees its pages, a tenth of a second for a
// large table: that is left to a thread of its own, so that the job ends without waiting for it.
// Nothing is written by such a close, so no failure of it could be told.
HostFd::~HostFd() {
  struct stat st {};
  if (::fstat(fd_, &st) == 0 && st.st_nlink == 0) {
    try {
      std::thread([fd = fd_] { ::close(fd); }).detach();
      return;
    } catch (const std::system_error&) {
    }
  }
  ::close(fd_);
}

void writeAllHost(int fd, std::string_view bytes) {
  reportDiskStep(DiskStep::kWrite, false, fd);
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw errorFromErrno(errno);
    bytes.remove_prefix(n);
  }
}

size_t readAtHost(int fd, long long offset, char* out, size_t count) {
  size_t got = 0;
  while (got < count) {
    ssize_t n = ::pread(fd, out + got, count - got, offset + got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw errorFromErrno(errno);
    if (n == 0) break;
    got += n;
  }
  return got;
}

}  // namespace platform
