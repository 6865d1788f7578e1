#include "platform/text/large_text.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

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
  // The host provides the pages of a large room faster in parts side by side. (Large pages are
  // no help: on a host that hands its idle memory back they take several times as long to come.)
  const uintptr_t pages = (end - first) / page;
  const uintptr_t parts = std::min<uintptr_t>(kMostParts, 1 + pages / kPagesPerPart);
  const uintptr_t partBytes = pages / parts * page;
  std::vector<std::thread> helpers;
  for (uintptr_t k = 1; k < parts; ++k) {
    const uintptr_t from = first + k * partBytes;
    const uintptr_t to = k + 1 == parts ? end : from + partBytes;  // the last part takes the rest
    try {
      helpers.emplace_back([from, to] { populate(from, to); });
    } catch (const std::system_error&) {  // no thread to be had: this one does the part
      populate(from, to);
    }
  }
  populate(first, first + partBytes);
  for (std::thread& helper : helpers) helper.join();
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
