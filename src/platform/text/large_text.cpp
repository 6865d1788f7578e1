#include "platform/text/large_text.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "platform/threads/side_by_side.h"

namespace platform {
namespace {

#ifdef MADV_POPULATE_WRITE
constexpr int kPopulateWrite = MADV_POPULATE_WRITE;
#else
constexpr int kPopulateWrite = 23;  // Linux 5.14 and later, where the C library does not name it
#endif

// The least a thread of its own brings into memory (16 MiB of 4 KiB pages), and how many share
// a room.
constexpr uintptr_t kPagesPerPart = 4096;
constexpr uintptr_t kMostParts = 4;

void populate(uintptr_t from, uintptr_t to) {
  ::madvise(reinterpret_cast<void*>(from), to - from, kPopulateWrite);
}

}  // namespace

void bringIntoMemory(void* room, size_t bytes) {
  // Only the whole pages inside the room: the memory around it is not ours to touch.
  const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<uintptr_t>(room);
  const uintptr_t first = (start + page - 1) & ~(page - 1);
  const uintptr_t end = (start + bytes) & ~(page - 1);
  if (end <= first) return;
  // Large pages first: a virtual machine that keeps its own copy of the page tables makes the
  // first write to each small page cost microseconds even after the room was brought in, so that
  // 512 MiB in small pages took 0.65 s to be ready against 0.27 s in large ones (0.04 s when the
  // host still held them). The host provides the pages faster in parts side by side.
  ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
  const uintptr_t pages = (end - first) / page;
  const uintptr_t parts = std::min<uintptr_t>(kMostParts, 1 + pages / kPagesPerPart);
  const uintptr_t partBytes = pages / parts * page;
  runSideBySide(parts, [&](size_t k) {
    const uintptr_t from = first + k * partBytes;
    populate(from, k + 1 == parts ? end : from + partBytes);  // the last part takes the rest
  });
}

void reserveLargeText(Text& text, size_t units) {
  reserveLarge(text, units);
}

Text copyOfText(std::u16string_view text) {
  Text copy;
  if (text.size() >= kLargeTextUnits) reserveLargeText(copy, text.size());
  copy.append(text);
  return copy;
}

}  // namespace platform
