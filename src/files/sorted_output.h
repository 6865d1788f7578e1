#pragma once
// The sorted copies of the output-file dialog: the table's records, those of the designated
// record range (or all) sorted, appended to the output table, while the table itself keeps its
// order and is never written. "narabekaef" asks one key item and its direction and can be
// stopped from the progress window; "MSORTF" sorts by the key table of frmMSORT, once, on the
// keys combined (storage/record_sort.h). Both end with the end question and show the table
// they stay on or go to from record 1, item 0.

namespace zob {

// "narabekaef".
void sortIntoFile();
// "MSORTF".
void sortByKeyTable();

}  // namespace zob
