#pragma once
// The sort of the open table in place by the keys of a key table: the records of the designated
// record range, or all of them, ordered by the first key, records equal in it by the second, and
// so on (one sort on the combined key, storage/record_sort.h). Before it sorts, it leaves the
// table as it was in "pim.$$$" (storage/sort_work_file.h).

#include <vector>

#include "storage/record_sort.h"

namespace zob {

// The window passes yieldStopRequested: no key stops the sort, but a stop request raised
// meanwhile by another part of the program does (the table then stays as it was). A stop request
// left from before, or the OK answer of the OK/cancel dialog in the same place, is cleared first.
// File failures throw the file layer's RuntimeError with the table byte for byte as it was and file
// #1 open on it. The caller reloads the page.
void sortTableByKeys(const std::vector<SortKey>& keys, const StopCheck& stopRequested);

}  // namespace zob
