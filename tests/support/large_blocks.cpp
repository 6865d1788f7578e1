/*
 * Replaces the global allocation operators so that requests can be counted on their way to the C
 * allocator. The forms of new reach take, the throwing ones through takeOrThrow, and take raises
 * the counter while the flag is set. A watch object only resets the counter and switches that
 * flag. Both are shared by the whole process, so watches must not overlap: a second one restarts
 * the count, and the first to end stops it for both.
 */
#include "support/large_blocks.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Atomic because any thread may allocate during a watch.
std::atomic<bool> watching{false};
std::atomic<long> largeBlocks{0};

// Every form of new comes here and every form of delete goes to free, so that the sanitizer sees
// each block taken and given back the same way, whichever form the library (the nothrow one of a
// stable sort's buffer, say) or the program asked for.
void* take(std::size_t size, std::size_t alignment) {
  // Counts the size asked for, before the allocation is tried: 16384 bytes count, 16383 do not,
  // and a request that then fails is still counted.
  if (watching && size >= zob_test::kLargeBlock) ++largeBlocks;
  // malloc(0) may return null, which takeOrThrow would take for a lack of memory.
  if (size == 0) size = 1;
  // The forms without an alignment pass 0 and so end here.
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  void* block = nullptr;
  return posix_memalign(&block, alignment, size) == 0 ? block : nullptr;
}

void* takeOrThrow(std::size_t size, std::size_t alignment) {
  if (void* block = take(size, alignment)) return block;
  throw std::bad_alloc();
}

std::size_t bytes(std::align_val_t alignment) {
  return static_cast<std::size_t>(alignment);
}

}  // namespace

void* operator new(std::size_t size) {
  return takeOrThrow(size, 0);
}
void* operator new[](std::size_t size) {
  return takeOrThrow(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return takeOrThrow(size, bytes(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return takeOrThrow(size, bytes(alignment));
}
// The nothrow forms call take directly, so a failure reaches the caller as null instead of an
// exception.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return take(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return take(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return take(size, bytes(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return take(size, bytes(alignment));
}

// free accepts null and blocks from both malloc and posix_memalign, so every delete form can
// ignore its size and alignment.
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
  std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  std::free(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(block);
}

namespace zob_test {

// The counter is cleared before the flag goes up, so no request counted by this watch is wiped.
LargeBlockWatch::LargeBlockWatch() {
  largeBlocks = 0;
  watching = true;
}

LargeBlockWatch::~LargeBlockWatch() {
  watching = false;
}

// The number of requests so far, not of blocks still held: a delete does not lower it.
long LargeBlockWatch::count() const {
  return largeBlocks;
}

}  // namespace zob_test
