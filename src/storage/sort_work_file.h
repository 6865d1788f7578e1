#pragma once
// The copy of the table that a sort by several keys leaves behind: "pim.$$$" in the current
// folder of the table's drive, the table's whole records in their order, CR LF included, and
// nothing else (a part of a record at the end is left out). Nothing reads it back; the next sort
// that writes it replaces it.

#include "platform/text/encoding.h"
#include "storage/open_table.h"

namespace zob {

// The copy's drive path: the table's drive, a colon and its name, no folder.
platform::Text sortWorkFilePath(const OpenTable& table);

// Writes the copy as a work file beside it and renames it into place once complete, so an older
// copy is replaced whole, longer or shorter. Assumes file #1 open on the table; failures throw
// the file layer's RuntimeError and leave the table and any older copy untouched.
void writeSortWorkFile(const OpenTable& table);

}  // namespace zob
