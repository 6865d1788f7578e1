#include "platform/files/host_io.h"

#include <unistd.h>

#include <cerrno>

#include "platform/files/file_errors.h"

namespace platform {

HostFd::HostFd(int fd) : fd_(fd) {
  if (fd_ < 0) throw errorFromErrno(errno);
}

HostFd::~HostFd() {
  ::close(fd_);
}

void writeAllHost(int fd, std::string_view bytes) {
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
