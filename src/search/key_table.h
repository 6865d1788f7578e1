#pragma once
// The key table of the multi-key sort as typed: each key row's item number and direction ("A"
// ascending, "D" descending), what is wrong with it, and the sort keys it names.
//
// Pure and total: nothing is thrown.

#include <optional>
#include <vector>

#include "platform/text/encoding.h"
#include "storage/record_sort.h"

namespace zob {

// Key row r + 1 of the table: the texts of its item column (1) and its direction column (3).
struct KeyRowText {
  platform::Text item;
  platform::Text order;
};

struct KeyTableFault {
  platform::Text message;
  int row;     // 1 for the first key row
  int column;  // 1 the item, 3 the direction
};

// The first fault met checking the rows from the last up, so the last row's of several: an
// item left blank ("キー項目無記入"), one that is not all half-width digits once trimmed and
// made half-width ("キー項目数字以外使用"), a number past itemCount ("無い項目番号を指定"), a
// direction other than "A" or "D" ("A D 以外の記入").
std::optional<KeyTableFault> checkKeyTable(const std::vector<KeyRowText>& rows, int itemCount);

// The keys of rows that passed the check, the first row the most significant: the item's number
// and ascending for "A", descending for anything else.
std::vector<SortKey> sortKeysOf(const std::vector<KeyRowText>& rows);

}  // namespace zob
