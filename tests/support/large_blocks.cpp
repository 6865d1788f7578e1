#include "support/large_blocks.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> watching{false};
std::atomic<long> largeBlocks{0};

}  // namespace

// The other forms of new and delete in the standard library come down to these.
void* operator new(std::size_t size) {
  if (watching && size >= zob_test::kLargeBlock) ++largeBlocks;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}

namespace zob_test {

LargeBlockWatch::LargeBlockWatch() {
  largeBlocks = 0;
  watching = true;
}

LargeBlockWatch::~LargeBlockWatch() {
  watching = false;
}

long LargeBlockWatch::count() const {
  return largeBlocks;
}

}  // namespace zob_test
