#pragma once
// The cells of a block of the open table rewritten in one pass over its data file. The new
// records go to the table's work file, which replaces the data file only once every record is
// in it (storage/table_swap.h): a stop or a crash at any moment leaves the table wholly as it
// was or wholly rewritten.
//
// Only records that exist take part (records past the end of the file are not made), and items
// beyond itemCount none. A record in which a cell changes is written as its 254 data bytes and
// CR LF, each new text fitted to its item's width and alignment; every other record, and a part
// of a record at the end of the file, keep their bytes. When no cell changes nothing is written.
// File failures throw platform::RuntimeError, with the table as it was.

#include <functional>
#include <optional>
#include <string_view>

#include "editing/cell_copy.h"
#include "platform/text/text.h"

namespace zob {

// A cell's new text from its text (blanks included) and its item number; nothing leaves the
// cell as it is.
using CellRewrite =
    std::function<std::optional<platform::Text>(std::u16string_view cell, int item)>;

// The number of cells given a new text.
long rewriteCells(const CellBlock& block, const CellRewrite& rewrite);

}  // namespace zob
