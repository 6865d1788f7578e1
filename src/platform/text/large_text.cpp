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

void reserveLargeText(Text& text, size_t units) {
  text.reserve(units);
  // Only the whole pages inside the text's own room: the memory around it is not ours to touch.
  const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<uintptr_t>(text.data());
  const uintptr_t first = (start + page - 1) & ~(page - 1);
  const uintptr_t end = (start + text.capacity() * sizeof(char16_t)) & ~(page - 1);
  if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, kPopulateWrite);
}

}  // namespace platform
