#include "platform/files/disk_flusher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// A flush that fails on the helper thread is not seen again by a later fsync of the file, so it
// must come back to the writer.
TEST(DiskFlusher, AFailedFlushComesBackWhenItStops) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);  // a pipe cannot be flushed
  {
    DiskFlusher flusher(ends[1]);
    flusher.handedOver(64LL * 1024 * 1024);
    EXPECT_EQ(flusher.stop(), EINVAL);
  }
  ::close(ends[0]);
  ::close(ends[1]);
}

TEST(DiskFlusher, NothingFlushedIsNoFailure) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  {
    DiskFlusher flusher(ends[1]);
    flusher.handedOver(1000);
    EXPECT_EQ(flusher.stop(), 0);
  }
  ::close(ends[0]);
  ::close(ends[1]);
}

}  // namespace
}  // namespace platform
