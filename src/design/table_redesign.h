#pragma once
// The rewrite of a redesigned table: every record read in the stored layout and written in the
// new one (design_rules.h redesignRecord), the records and the new item-definition file put in
// the table's place together through the work files and journal of the restructuring jobs
// (storage/table_swap.h). A failure or a crash at any moment leaves the old table or the new one,
// never a mix.
//
// Expects file #1 open on the table (fileDrive:filePath) with recordLength, and tableMemo holding
// the memo the new definition file gets. Leaves #1 open on the table, old or new; the item
// variables are the caller's to bring up to the new design. File failures are thrown as
// platform::RuntimeError after the work files were removed. A tail shorter than a record is not
// carried over, as in every restructuring job.

#include <vector>

#include "design/design_rules.h"

namespace zob {

void rewriteTable(const StoredLayout& stored, const std::vector<DesignItem>& items);

// The layout of the open table's records as the item variables describe it.
StoredLayout storedLayoutOfTable();

}  // namespace zob
