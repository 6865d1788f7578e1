#pragma once
// The check of a condition table before an extraction run: each row is a type ("L" text, "N"
// numeric), an item number, an operator and a condition. The check normalises the cells it
// visits so that the run reads them as they stand, and stops at the first fault.

#include <array>
#include <vector>

#include "platform/text/text.h"

namespace zob {

// Columns 1 to 4 of one row; column 0 (the row's number) belongs to the grid.
struct ConditionRow {
  platform::Text type, item, op, condition;
};

struct ConditionTableFault {
  platform::Text message;  // "" when the table is usable
  int row = 0;             // the faulty cell, 0-based; column 1..4 as in the grid
  int column = 1;
};

// Drops the blank rows at the end, then rewrites every visited cell in its normal form: the type
// and operator upper-cased half width without blanks, the item number as digits, a numeric
// condition half width without blanks, a text condition trimmed and kept as typed (the run folds
// case itself when case is ignored). The first fault ends the check; the cells before it and the
// faulty one stay rewritten.
ConditionTableFault checkConditionTable(std::vector<ConditionRow>& rows, int itemCount);

}  // namespace zob
