#include "platform/text/large_text.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform {
namespace {

#ifdef MADV_POPULATE_WRITE
constexpr int kPopulateWrite = MADV_POPULATE_WRITE;
#else
constexpr int kPopulateWrite = 23;  // Linux 5.14 and later, where the C library does not name it
#endif

}  // namespace

void bringIntoMemory(void* room, size_t bytes) {
  // Only the whole pages inside the room: the memory around it is not ours to touch.
  const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<uintptr_t>(room);
  const uintptr_t first = (start + page - 1) & ~(page - 1);
  const uintptr_t end = (start + bytes) & ~(page - 1);
  if (end <= first) return;
  // Large pages first: the room then takes one fault per two megabytes instead of one per page,
  // and is given back as quickly.
  ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
  ::madvise(reinterpret_cast<void*>(first), end - first, kPopulateWrite);
}

void reserveLargeText(Text& text, size_t units) {
  text.reserve(units);
  bringIntoMemory(text.data(), text.capacity() * sizeof(char16_t));
}

Text copyOfText(std::u16string_view text) {
  Text copy;
  if (text.size() >= kLargeTextUnits) reserveLargeText(copy, text.size());
  copy.append(text);
  return copy;
}

}  // namespace platform
