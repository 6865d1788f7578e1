#pragma once
// The start of a range designation: the range form opened on the range's first corner, the
// corner's block masked on the sheet, and the range-designation mode (Job::kRangeDesignation)
// switched on, in which the cell box passes every key to the form. Returns once the form is shown;
// the designation goes on in it.
//
// Expects the range variables set (rangeKind 1 cell block, 2 records, 3 items) and the table
// open as file #1. The bounds are passed by reference and come back ordered and clamped to the
// table, as the mask leaves them.

namespace zob {

void startRangeDesignation(long& firstRecord, long& lastRecord, int& firstItem, int& lastItem);

}  // namespace zob
