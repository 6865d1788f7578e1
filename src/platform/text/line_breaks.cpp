#include "platform/text/line_breaks.h"

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Whether any of four UTF-16 units (16 bits each) is zero.
bool anyZeroUnit(uint64_t four) {
  return ((four - 0x0001000100010001ULL) & ~four & 0x8000800080008000ULL) != 0;
}

}  // namespace

size_t findLineBreak(std::u16string_view text, size_t from) {
  constexpr uint64_t kFourCr = 0x000D000D000D000DULL, kFourLf = 0x000A000A000A000AULL;
  size_t i = from;
  for (; i + 4 <= text.size(); i += 4) {
    uint64_t four;
    std::memcpy(&four, text.data() + i, sizeof four);
    if (anyZeroUnit(four ^ kFourCr) || anyZeroUnit(four ^ kFourLf)) break;
  }
  for (; i < text.size(); ++i)
    if (text[i] == u'\r' || text[i] == u'\n') return i;
  return text.size();
}

}  // namespace platform
