#pragma once
// Bringing a file's bytes to the disk on a thread of its own while its writer goes on writing.
//
// A writer's closing fsync waits for the disk to take every byte not yet flushed. On some hosts
// that flush costs time in proportion to the bytes it takes whenever it comes (a virtual disk
// writes its own host's cache out: 256 MB took about 0.17 s however early they had been handed
// over), so a large file is flushed a piece at a time behind the writer, and the closing fsync
// finds little left.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

class DiskFlusher {
 public:
  // Bytes that make a flush worth its host call, and a file worth a flusher.
  static constexpr long long kFlushBytes = 8 * 1024 * 1024;

  explicit DiskFlusher(int fd);
  ~DiskFlusher();  // stops; `fd` must stay open until then
  DiskFlusher(const DiskFlusher&) = delete;
  DiskFlusher& operator=(const DiskFlusher&) = delete;

  // The bytes handed to the host so far: the thread flushes again once enough have come.
  void handedOver(long long written);
  // Ends the thread once the flushes already due are done. Returns the errno of the first flush
  // that failed, 0 if none did: a failed flush is not reported again by a later fsync.
  int stop();

 private:
  void run();

  int fd_;
  std::mutex mutex_;
  std::condition_variable wake_;
  long long written_ = 0;
  long long flushed_ = 0;
  bool stopping_ = false;
  int failure_ = 0;
  std::thread thread_;
};

}  // namespace platform
