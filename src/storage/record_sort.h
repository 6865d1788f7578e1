#pragma once
// Sorting a range of records of the open table by one item or by several, in the table itself or
// into a copy in another table's data file.
//
// The key of a record for an item is the item's bytes converted to text, blanks included; keys
// compare by their UTF-16 code units, a key that begins another coming first. With several keys
// the records are ordered by the first, records equal in it by the second, and so on, each key
// in its own direction: one sort on the combined key. Records equal in every key end up together
// in no fixed order.
//
// The sort is an external merge sort, so a table of any length sorts in bounded memory: the
// range is read in large sequential blocks, cut into runs that fit the memory budget, each run
// sorted in memory (every key converted once) and, when there is more than one, written to a
// run file beside the table; the runs are then merged into a work file that also carries the
// records before and after the range and any tail shorter than a record, unchanged. Only when
// the work file is complete is file #1 closed, the work file renamed over the table and #1
// opened again on it with the same record length. Callers reload the page afterwards.
//
// Works on the table it is given, whose data file fileDrive & ":" & filePath is open as #1 for
// Random access with its recordLength. A stop, or a failure thrown as the file
// layer's RuntimeError (75 for a read-only table, 61 for a full disk, ...), leaves the table
// byte for byte as it was and #1 open on it; run files and the work file are removed on every
// path. Both are work files of the data file (platform/files/work_file.h), so those of a sort
// that was killed are removed when the table is next opened.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/files/work_file.h"
#include "platform/text/encoding.h"
#include "storage/open_table.h"

namespace zob {

// Lets the runtime process pending events and answers whether the user asked to stop. The sort
// calls it before anything else, between its phases and every few thousand records.
using StopCheck = std::function<bool()>;

// A stop check for callers that offer no way to stop.
bool neverStop();

// Records of the range plus their keys held in memory at once, before runs go to disk.
constexpr size_t kSortMemoryBudget = size_t{64} << 20;

// One key of a sort: an item of the open table's layout and its direction.
struct SortKey {
  int item;
  bool ascending;
};

// Sorts records lo .. hi of file #1 by the keys, the first the most significant. A range with
// lo >= hi, starting before record 1 or ending past the last record, or no key, changes nothing
// and touches nothing. An item outside 0 .. 255 raises 9.
void sortRecords(const OpenTable& table, long lo, long hi, const std::vector<SortKey>& keys,
                 const StopCheck& stopRequested = neverStop,
                 size_t memoryBudget = kSortMemoryBudget);

// sortRecords by `item`: ascending when order is 1, otherwise descending.
void quickSortRecords(const OpenTable& table, long lo, long hi, int item, int order,
                      const StopCheck& stopRequested = neverStop,
                      size_t memoryBudget = kSortMemoryBudget);

// What a copy takes of the open table: its records first .. last, in their order except the
// records sortFirst .. sortLast among them, which are sorted by `keys` (none: nothing sorted).
struct TableCopy {
  long first = 0;
  long last = 0;
  std::vector<SortKey> keys = {};
  long sortFirst = 0;
  long sortLast = 0;
};

// Writes into `work`, a work file of the data file `output` (a drive path), the first
// keptRecords whole records of the file there, then what `copy` takes of the table (file #1),
// records as they are on disk, CR LF included, the bytes brought to the disk; putting it in
// place is the caller's (sorted runs, when the range needs them, go beside the table). The table
// and `output` are never written. Returns false when stopped; a stop, or a failure thrown as the
// file layer's RuntimeError, leaves no run file behind.
bool copyTableRecords(const OpenTable& table, platform::WorkFile& work,
                      const platform::Text& output, long keptRecords, const TableCopy& copy,
                      const StopCheck& stopRequested = neverStop,
                      size_t memoryBudget = kSortMemoryBudget);

}  // namespace zob
