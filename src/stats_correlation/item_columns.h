#pragma once
// The records of a range of the open table, read in one pass over the data file, in a few runs
// side by side, each with a reader of its own; and the values of some items over them, each cell
// read once, for the runs that rank every value of an item. Each value takes 8 bytes; nothing else
// of the table is held. Records past the end of the file read 0, as their "/" runs do. File
// failures throw platform::RuntimeError.

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace zob {

// A cell's value as a run reads it from the cell's CP932 bytes.
using CellValue = double (*)(std::string_view cellBytes);

// What the runtime's Val reads from a cell: blanks skipped, the longest leading number, 0 when
// there is none.
double valOfCellBytes(std::string_view cellBytes);

// The runs of records read side by side.
constexpr std::size_t kColumnReadingParts = 4;

// Hands every record of first .. last that the file holds to `read`, with its run (0 ..
// kColumnReadingParts - 1); the runs call it side by side, each for its records in order.
using RecordRead = std::function<void(std::size_t part, long record, std::string_view bytes)>;
void readRecordsSideBySide(long first, long last, const RecordRead& read);

// Column k holds the values of item items[k], element j - first that of record j.
std::vector<std::vector<double>> readItemColumns(std::span<const int> items, long first, long last,
                                                 CellValue value = valOfCellBytes);

}  // namespace zob
