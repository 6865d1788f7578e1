#pragma once
// The values of some items of the open table over a range of records, read in one pass over the
// data file, each cell read once: for the runs of the correlation window, which pair every item
// with several others. Each value takes 8 bytes; nothing else of the table is held.
//
// A cell's value is what the runtime's Val reads from it: blanks skipped, the longest leading
// number, 0 when there is none. Records past the end of the file read 0, as their "/" runs do.
// File failures throw platform::RuntimeError.

#include <span>
#include <vector>

namespace zob {

// Column k holds the values of item items[k], element j - first that of record j.
std::vector<std::vector<double>> readItemColumns(std::span<const int> items, long first, long last);

}  // namespace zob
