/*
 * Flushes a file on a background thread while its writer carries on. The writer posts its running
 * byte total through handedOver, and the thread wakes once kFlushBytes or more are unflushed; the
 * mutex guards the totals, the stop flag and the first error.
 */
#include "platform/files/disk_flusher.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

DiskFlusher::DiskFlusher(int fd) : fd_(fd), thread_([this] { run(); }) {}

DiskFlusher::~DiskFlusher() {
  stop();
}

void DiskFlusher::handedOver(long long written) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    written_ = written;
    if (written_ - flushed_ < kFlushBytes) return;
  }
  wake_.notify_one();
}

int DiskFlusher::stop() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
  return failure_;
}

void DiskFlusher::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    const auto flushDue = [this] { return written_ - flushed_ >= kFlushBytes; };
    wake_.wait(lock, [&] { return stopping_ || flushDue(); });
    // A flush already due is done even when stopping: the closing fsync would do its work.
    if (!flushDue()) return;
    // The total is copied before unlocking: bytes posted during the flush may not be covered by it
    // and must still count as unflushed.
    const long long upTo = written_;
    lock.unlock();
    const int result = ::fdatasync(fd_);
    const int error = errno;
    lock.lock();
    flushed_ = upTo;
    if (result != 0 && failure_ == 0) failure_ = error;
  }
}

}  // namespace platform
