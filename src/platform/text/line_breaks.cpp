#include "platform/text/line_breaks.h"

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Eight UTF-16 units compared at once: the compiler makes one vector instruction of each
// comparison where the processor has them.
using EightUnits = uint16_t __attribute__((vector_size(16)));

bool anyLineBreak(const char16_t* units) {
  EightUnits eight;
  std::memcpy(&eight, units, sizeof eight);
  constexpr uint16_t kCr = '\r', kLf = '\n';
  const EightUnits hits = (eight == kCr) | (eight == kLf);
  uint64_t halves[2];
  std::memcpy(halves, &hits, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

}  // namespace

size_t findLineBreak(std::u16string_view text, size_t from) {
  size_t i = from;
  while (i + 8 <= text.size() && !anyLineBreak(text.data() + i)) i += 8;
  for (; i < text.size(); ++i)
    if (text[i] == u'\r' || text[i] == u'\n') return i;
  return text.size();
}

}  // namespace platform
