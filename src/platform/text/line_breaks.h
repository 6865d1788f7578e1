#pragma once
// Finding the line breaks of long texts.

#include <cstddef>
#include <string_view>

namespace platform {

// Where the first CR or LF at or after `from` is in `text`, or text.size() when there is none.
// Searches eight units at a time, so a text of a million lines is gone through quickly.
size_t findLineBreak(std::u16string_view text, size_t from);

}  // namespace platform
