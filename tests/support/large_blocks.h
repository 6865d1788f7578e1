#pragma once
// Counts the large blocks the program asks operator new for while a LargeBlockWatch lives. The
// test binary replaces every form of the global operator new and delete for this
// (large_blocks.cpp); they pass every request on to malloc and free.

#include <cstddef>

namespace zob_test {

constexpr std::size_t kLargeBlock = 16 * 1024;

class LargeBlockWatch {
 public:
  LargeBlockWatch();
  ~LargeBlockWatch();
  LargeBlockWatch(const LargeBlockWatch&) = delete;
  LargeBlockWatch& operator=(const LargeBlockWatch&) = delete;

  // Blocks of kLargeBlock bytes or more asked for since the watch began.
  long count() const;
};

}  // namespace zob_test
