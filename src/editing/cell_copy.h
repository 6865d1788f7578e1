#pragma once
// The copy and the move of a block of cells within the open table, made in one pass over its data
// file. The new records go to the table's work file, which replaces the data file only once every
// record is in it (storage/table_swap.h): a stop or a crash at any moment leaves the table wholly
// as it was or wholly changed.
//
// Source cell (r, i) goes to (r + toRecord - firstRecord, i + toItem - firstItem), its text
// without the blanks at both ends fitted to the destination item's width and alignment. Cells
// whose destination lies past the last record or the last item are neither copied nor, in a
// move, blanked; no record is added. Every source cell is taken as it was before the job, so
// blocks that overlap their destinations copy what they held. A destination record, and a source
// record of a move, is written as its 254 data bytes and CR LF; every other record keeps its bytes.
// File failures throw platform::RuntimeError, with the table as it was.

namespace zob {

// The block's bounds, each pair in ascending order.
struct CellBlock {
  long firstRecord;
  long lastRecord;
  int firstItem;
  int lastItem;
};

// A move blanks every source cell it copies, before its text is written to the destination.
void copyCells(const CellBlock& block, long toRecord, int toItem, bool move);

}  // namespace zob
