#include "platform/text/large_text.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "platform/machine/tuning.h"
#include "platform/threads/side_by_side.h"

namespace platform {
namespace {

// The least a thread of its own brings into memory (16 MiB of 4 KiB pages), and how many share
// a room.
constexpr uintptr_t kPagesPerPart = 4096;
constexpr uintptr_t kMostParts = 4;

}  // namespace

void bringIntoMemory(void* room, size_t bytes) {
  // Only the whole pages inside the room: the memory around it is not ours to touch.
  const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<uintptr_t>(room);
  const uintptr_t first = (start + page - 1) & ~(page - 1);
  const uintptr_t end = (start + bytes) & ~(page - 1);
  if (end <= first) return;
  // Large pages first, then the pages brought in by the kernel in parts side by side (their
  // measured gains are in platform/machine/tuning.cpp).
  machine::preferLargePages(reinterpret_cast<void*>(first), end - first);
  const uintptr_t pages = (end - first) / page;
  const uintptr_t parts = std::min<uintptr_t>(kMostParts, 1 + pages / kPagesPerPart);
  const uintptr_t partBytes = pages / parts * page;
  runSideBySide(parts, [&](size_t k) {
    const uintptr_t from = first + k * partBytes;
    const uintptr_t to = k + 1 == parts ? end : from + partBytes;  // the last part takes the rest
    machine::populateForWriting(reinterpret_cast<void*>(from), to - from);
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
