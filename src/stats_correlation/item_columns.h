#pragma once
// The values of some items of the open table over a range of records, read in one pass over the
// data file, each cell read once: for the runs of the correlation window, which pair every item
// with several others. Each value takes 8 bytes; nothing else of the table is held.
//
// The records are read in a few runs side by side, each with a reader of its own. Records past
// the end of the file read 0, as their "/" runs do. File failures throw platform::RuntimeError.

#include <span>
#include <string_view>
#include <vector>

namespace zob {

// A cell's value as a run reads it from the cell's CP932 bytes.
using CellValue = double (*)(std::string_view cellBytes);

// What the runtime's Val reads from a cell: blanks skipped, the longest leading number, 0 when
// there is none.
double valOfCellBytes(std::string_view cellBytes);

// Column k holds the values of item items[k], element j - first that of record j.
std::vector<std::vector<double>> readItemColumns(std::span<const int> items, long first, long last,
                                                 CellValue value = valOfCellBytes);

}  // namespace zob
