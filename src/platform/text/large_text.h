#pragma once
// Room for a very large text taken at once.

#include <cstddef>

#include "platform/text/encoding.h"

namespace platform {

// From how many units a text is large enough for its room to be taken at once.
constexpr size_t kLargeTextUnits = size_t{1} << 20;

// Makes room in `text` for `units` UTF-16 units; when the text is large (kLargeTextUnits or
// more), the kernel brings all of it into memory at once, in large pages and a few parts side by
// side: a text of hundreds of megabytes filled page by page would otherwise take a hundred
// thousand page faults one after another, which cost more than filling it. A kernel that cannot
// do it brings each page in when it is first written, as usual.
void reserveLargeText(Text& text, size_t units);

// A copy of `text`, whose room is taken as above when the text is large.
Text copyOfText(std::u16string_view text);

// Has the kernel bring the whole pages of `bytes` bytes of fresh room at `room` into memory in one
// call, as above, for room that is not a Text.
void bringIntoMemory(void* room, size_t bytes);

// Makes room in `list` for `count` elements, brought into memory at once as above when it is as
// large as a large text: for the lists of values a job holds for a whole table. A list that has
// the room already keeps it as it is, so that a buffer filled again and again is brought in once.
template <class List>
void reserveLarge(List& list, size_t count) {
  if (list.capacity() >= count) return;
  list.reserve(count);
  const size_t bytes = list.capacity() * sizeof(typename List::value_type);
  if (bytes >= kLargeTextUnits * sizeof(char16_t)) bringIntoMemory(list.data(), bytes);
}

}  // namespace platform
