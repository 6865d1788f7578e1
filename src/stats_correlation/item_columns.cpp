#include "stats_correlation/item_columns.h"

#include <algorithm>
#include <memory>

#include "platform/text/large_text.h"
#include "platform/threads/side_by_side.h"
#include "scoring/scoring_pass.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace zob {

double valOfCellBytes(std::string_view cellBytes) {
  return valOfCell(trimBlanks(cellBytes));
}

void readRecordsSideBySide(long first, long last, const RecordRead& read) {
  std::vector<std::unique_ptr<TableReader>> readers;
  for (size_t part = 0; part < kColumnReadingParts; ++part)
    readers.push_back(std::make_unique<TableReader>(storage()));
  const long recordsInFile = std::max(0L, std::min(last, readers[0]->count()) - first + 1);
  platform::runRangesSideBySide(static_cast<size_t>(recordsInFile), kColumnReadingParts,
                                [&](size_t part, size_t begin, size_t end) {
                                  TableReader& table = *readers[part];
                                  for (size_t j = begin; j < end; ++j) {
                                    const long record = first + static_cast<long>(j);
                                    read(part, record, table.get(record));
                                  }
                                });
}

std::vector<std::vector<double>> readItemColumns(std::span<const int> items, long first, long last,
                                                 CellValue value) {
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
  readRecordsSideBySide(first, last, [&](size_t, long r, std::string_view record) {
    for (size_t k = 0; k < items.size(); ++k)
      columns[k][static_cast<size_t>(r - first)] =
          value(cellView(record, st.itemStart[items[k]], st.itemWidth[items[k]]));
  });
  return columns;
}

}  // namespace zob
