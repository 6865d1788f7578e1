#pragma once
// The host calls the file classes share: an owned descriptor and whole transfers that retry
// interrupted calls. Failures throw the runtime's error through errorFromErrno. Internal to
// platform/files.

#include <cstddef>
#include <string_view>

namespace platform {

// Owns a host descriptor; a negative one (a failed open) throws the error errno holds.
class HostFd {
 public:
  explicit HostFd(int fd);
  ~HostFd();
  HostFd(const HostFd&) = delete;
  HostFd& operator=(const HostFd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The closes of replaced files that HostFd handed to its closing thread and that are not done: a
// test that forks waits until there are none.
int hostClosesInFlight();

// Writes every byte at the descriptor's position.
void writeAllHost(int fd, std::string_view bytes);
// Reads from byte `offset` until `count` bytes are in `out` or the file ends; the count read.
size_t readAtHost(int fd, long long offset, char* out, size_t count);

}  // namespace platform
