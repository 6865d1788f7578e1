#pragma once
// The records of a range of the open table, read in one pass over the data file, in a few runs
// side by side, each with a reader of its own; nothing of the table is held past the record
// handed on. Records past the end of the file are not read. File failures throw
// platform::RuntimeError.

#include <cstddef>
#include <functional>
#include <string_view>

namespace zob {

// The runs of records read side by side.
constexpr std::size_t kColumnReadingParts = 4;

// Hands every record of first .. last that the file holds to `read`, with its run (0 ..
// kColumnReadingParts - 1); the runs call it side by side, each for its records in order.
using RecordRead = std::function<void(std::size_t part, long record, std::string_view bytes)>;
void readRecordsSideBySide(long first, long last, const RecordRead& read);

}  // namespace zob
