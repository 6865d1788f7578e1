#include "platform/files/host_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>

#include "platform/files/disk_steps.h"
#include "platform/files/file_errors.h"

namespace platform {

namespace {

// Counted apart from the thread, so that asking for it starts no thread.
std::atomic<int> closesInFlight = 0;

// The last close of a file that a job has replaced frees its pages, a tenth of a second for a
// large table: that is left to a thread of its own, so that the job ends without waiting for it.
// One thread, started at the first such close, takes the descriptors through a pipe and closes
// them, and does nothing else: it never allocates, so a fork meanwhile cannot leave the child
// an allocator's lock that thread held. The thread is the process's that started it; a forked
// child closes its own descriptors itself.
class ReplacedFileCloser {
 public:
  static ReplacedFileCloser& instance() {
    static ReplacedFileCloser closer;
    return closer;
  }
  // Whether the descriptor was handed to the thread to close.
  bool handOver(int fd) {
    if (!running_ || ::getpid() != owner_) return false;
    ++closesInFlight;
    if (::write(pipe_[1], &fd, sizeof fd) == sizeof fd) return true;
    --closesInFlight;
    return false;
  }

 private:
  ReplacedFileCloser() : owner_(::getpid()) {
    if (::pipe2(pipe_, O_CLOEXEC) != 0) return;
    try {
      std::thread([this] { closeHandedOver(); }).detach();
      running_ = true;
    } catch (const std::system_error&) {
    }
  }
  void closeHandedOver() {
    for (;;) {
      int fd = -1;
      const ssize_t got = ::read(pipe_[0], &fd, sizeof fd);
      if (got < 0 && errno == EINTR) continue;
      if (got != sizeof fd) return;
      ::close(fd);
      --closesInFlight;
    }
  }

  pid_t owner_;
  int pipe_[2] = {-1, -1};
  bool running_ = false;
};

}  // namespace

HostFd::HostFd(int fd) : fd_(fd) {
  if (fd_ < 0) throw errorFromErrno(errno);
}

// Nothing is written by the close of a replaced file, so no failure of it could be told.
HostFd::~HostFd() {
  struct stat st {};
  if (::fstat(fd_, &st) == 0 && st.st_nlink == 0 && ReplacedFileCloser::instance().handOver(fd_)) return;
  ::close(fd_);
}

int hostClosesInFlight() {
  return closesInFlight;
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
