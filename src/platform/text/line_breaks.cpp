/*
 * Finds line breaks and line starts by skipping blocks of eight units that hold no break, then
 * looking unit by unit. The forward search serves nextLineStart, while lineStartOf does its own
 * backward walk. Both rely on one block test, which reads eight units unconditionally, so callers
 * check the bounds first.
 */
#include "platform/text/line_breaks.h"

#include <algorithm>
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
  // A lane that compares equal has all its bits set, so any hit leaves a nonzero half.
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

size_t lineStartOf(std::u16string_view text, size_t position) {
  for (size_t i = std::min(position, text.size()); i > 0;) {
    if (i >= 8 && !anyLineBreak(text.data() + i - 8)) {
      i -= 8;
      continue;
    }
    const size_t at = --i;
    if (text[at] == u'\n') return at + 1;
    // A CR followed by LF is passed over: in "a\r\nb", position 2 gives 0.
    if (text[at] == u'\r' && (at + 1 == text.size() || text[at + 1] != u'\n')) return at + 1;
  }
  return 0;
}

size_t nextLineStart(std::u16string_view text, size_t lineStart) {
  const size_t end = findLineBreak(text, lineStart);
  if (end == text.size()) return std::u16string_view::npos;
  return end + (text.substr(end).starts_with(u"\r\n") ? 2 : 1);
}

}  // namespace platform
