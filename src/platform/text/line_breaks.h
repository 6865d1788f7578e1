#pragma once
// Finding the line breaks of long texts.

#include <cstddef>
#include <string_view>

namespace platform {

// Where the first CR or LF at or after `from` is in `text`, or text.size() when there is none.
// Searches eight units at a time, so a text of a million lines is gone through quickly.
size_t findLineBreak(std::u16string_view text, size_t from);

// Lines end at CR LF, CR or LF; a text ending in a line break ends in an empty line.
// Where the line holding `position` starts: 0, or just after the last line break before it (a CR
// LF whose LF is at `position` belongs to the line). Searches backwards eight units at a time, so
// its cost is the line's length, not the text's.
size_t lineStartOf(std::u16string_view text, size_t position);
// Where the line after the one starting at `lineStart` starts, or std::u16string_view::npos when
// that line is the text's last.
size_t nextLineStart(std::u16string_view text, size_t lineStart);

}  // namespace platform
