#include "stats_correlation/item_columns.h"

#include <algorithm>

#include "platform/text/large_text.h"
#include "scoring/scoring_pass.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace zob {

std::vector<std::vector<double>> readItemColumns(std::span<const int> items, long first,
                                                 long last) {
  const StorageState& st = storage();
  const long count = std::max(0L, last - first + 1);
  // Each column's room is taken at once, as a large list's is: a column filled page by page
  // costs a page fault for each of its small pages.
  std::vector<std::vector<double>> columns(items.size());
  for (std::vector<double>& column : columns) {
    platform::reserveLarge(column, static_cast<size_t>(count));
    column.resize(static_cast<size_t>(count), 0.0);
  }
  if (count == 0) return columns;
  TableReader table;
  const long inFile = std::min(last, table.count());
  for (long r = first; r <= inFile; ++r) {
    const std::string_view record = table.get(r);
    for (size_t k = 0; k < items.size(); ++k) {
      const int item = items[k];
      columns[k][r - first] =
          valOfCell(trimBlanks(cellView(record, st.itemStart[item], st.itemWidth[item])));
    }
  }
  return columns;
}

}  // namespace zob
