#pragma once
// The sorted copies of the output-file dialog: the table's records, those of the designated
// record range (or all) sorted, appended to the output table, while the table itself keeps its
// order and is never written. "narabekaef" asks one key item and its direction and can be
// stopped from the progress window; "MSORTF" sorts by the keys of a key table, once, on the
// keys combined (storage/record_sort.h). Both end with the end question and show the table
// they stay on or go to from record 1, item 0, once the output-file dialog has closed.

#include <vector>

#include "storage/record_sort.h"

namespace zob {

// How "narabekaef" left the output-file dialog.
enum class SortEnd {
  kNotWritten,    // nothing written, or a failure told: the dialog stays for another name
  kNotConfirmed,  // the sort declined; the range given up
  kNoKey,         // no key given: the dialog waits for a name again
  kStopped,       // stopped from the progress window
  kSorted,        // written and the end question answered
};

// "narabekaef". Once the dialog has closed on a declined, stopped or finished sort, showSortEnd
// shows the table as that end leaves it.
SortEnd sortIntoFile();
void showSortEnd(SortEnd end);
// "MSORTF", by the keys of the opener's key table: true when the output was written and the end
// question answered; once the dialog has closed too, showKeySortedTable shows the table.
bool sortByKeyTable(const std::vector<SortKey>& keys);
void showKeySortedTable();

}  // namespace zob
