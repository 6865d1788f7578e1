#pragma once
// The two jobs that take their data from a second table, chosen with one of its items in the
// other table's item dialog: putting the open table's records into the order that the second
// table's keys give, and replacing codes by the texts that a code table gives for them.
//
// Keys, codes and cells are compared as texts (decoded from CP932) with the half-width blanks at
// both ends trimmed and, in upper-case mode, both sides in upper case (ASCII and full-width Latin
// letters); a full-width blank counts as text. Each lookup goes through an index built once, so
// a job reads the second table once and the open table's range at most three times.
//
// The second table's data file is read by its drive path with the open table's recordLength and
// never written or made. The open table is rebuilt through the work files of table_swap.h: it
// is replaced only when its new records are complete, so a failure (thrown as
// platform::RuntimeError) or a crash leaves it as it was. Each job expects file #1 open on the
// table with the current record written back, and leaves #1 open on the result with the model
// reset (resetTableModel); ending the job on the screen is the caller's.

#include <cstdint>
#include <string_view>

#include "storage/storage_state.h"

namespace zob {

enum class CaseMode { kExact, kUpperCase };

// Bytes start .. start + width - 1 of a record's data (1-based), as the item arrays give them.
struct ItemSpan {
  int start = 1;
  int width = 0;
};

// What a key, a code or a cell is compared as; empty when the bytes hold only blanks.
Text comparedText(std::string_view bytes, CaseMode mode);

// The whole records of a second table's data file (drive:path); 0 when it is not there.
long otherTableRecords(const Text& dataFile);

// The fingerprint by which the ordering indexes the keys of its range. Two texts with the same
// fingerprint are checked against each other, so a weaker one costs time, never the result.
using KeyHash = std::uint64_t (*)(std::u16string_view key);
std::uint64_t keyHash(std::u16string_view key);

struct OrderRun {
  Text orderTable;     // drive:path of the order table's data file
  ItemSpan orderItem;  // the order table's item whose values give the order
  long first = 1;      // the range of the open table, bounds in either order, both from 1;
  long last = 1;       // records past the end of the table are not there to order
  int item = 0;        // the open table's item the keys are looked up in
  CaseMode mode = CaseMode::kExact;
};

// Records before the range stay first; then, for each order-table record whose key is not
// blank, the first record of the range (in record order) that no earlier key took and whose
// cell equals the key, or a blank record when there is none; then the range's other records
// that are not blank, in their order; then the records after the range. The table holds
// exactly these records afterwards.
void orderByOtherTable(const OrderRun& run, KeyHash hash = keyHash);

struct CodeRun {
  Text codeTable;        // drive:path of the code table's data file
  int codeWidth = 0;     // the width of its item 0, which holds the codes
  ItemSpan replacement;  // its item whose field replaces a code, padding included
  long firstRecord = 1;  // the work area: records from 1, ascending (past the end: none)
  long lastRecord = 1;
  int firstItem = 0;  // items of the open table, ascending
  int lastItem = 0;
  CaseMode mode = CaseMode::kExact;
};

// In each record of the work area, the first item (in item order) whose cell equals a code
// takes the replacement of the first code-table record with that code, fitted to the item by
// its width and alignment; the record's later items stay. Nothing is rewritten when no cell
// holds a code.
void replaceCodes(const CodeRun& run);

}  // namespace zob
