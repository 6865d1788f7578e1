#pragma once
// The copy and the move of a block of cells within the open table, written record by record in
// place in file #1 (no work file: each affected record is read and written once, a row of a move
// to other rows twice, the destination first, so that a cell is never only in neither place).
//
// Source cell (r, i) goes to (r + toRecord - firstRecord, i + toItem - firstItem), its text
// without the blanks at both ends fitted to the destination item's width and alignment. Cells
// whose destination lies past the last record or the last item are neither copied nor, in a
// move, blanked; no record is added. Rows and items are taken in the order that reads every
// source cell before anything is written over it. File failures are thrown as
// platform::RuntimeError; the records written until then stay written.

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
