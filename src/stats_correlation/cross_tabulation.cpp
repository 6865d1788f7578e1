/*
 * Crosses pairs of items: crossTabulation picks the pairs, countPair pulls the records' two cells
 * through a CellPairSource into a table, and crossPair tests that table and writes its report.
 * Each pair gets a table of its own, so no counts carry over to the next. Output, speech and stop
 * requests pass through the CrossRun callbacks, which keeps the pair loop free of window and file
 * handling.
 */
#include "stats_correlation/cross_tabulation.h"

#include <algorithm>

#include "platform/number/number.h"
#include "stats_correlation/cross_report.h"
#include "storage/record_blocks.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::Str;

Text pairWords(const CrossPair& pair, const char16_t* state) {
  return u"ｺｳﾓｸ" + Str(pair.firstItem) + u"と" + Str(pair.secondItem) + state;
}

void showPair(const CrossRun& run, const CrossPair& pair, const char16_t* state) {
  run.showProgress(run.headerText + crossPairLine(pair) + u"\r\n");
  Text said = pairWords(pair, state);
  run.talkS(said);
}

void crossPair(const CrossRun& run, const CrossPair& pair) {
  const CrossTable table = countPair(run.cells, pair.firstItem, pair.secondItem);
  const TableTest test = testTable(table);
  showPair(run, pair, u"のｸﾛｽ実行中");
  for (const Text& line : crossReportLines(pair, table, test)) run.writeLine(line);
}

}  // namespace

CellPairSource tableCellPairs(long first, long last) {
  return [first, last](int firstItem, int secondItem, const CellPairVisitor& visit) {
    const StorageState& st = storage();
    RecordBlocks records(storage());
    const long inFile = std::min(last, records.count());
    // A first below 1 starts at record 1, and a range that begins past the end of the file visits
    // nothing.
    for (long r = std::max(first, 1L); r <= inFile; ++r) {
      const std::string_view record = records.get(r);
      visit(cellView(record, st.itemStart[firstItem], st.itemWidth[firstItem]),
            cellView(record, st.itemStart[secondItem], st.itemWidth[secondItem]));
    }
  };
}

CrossTable countPair(const CellPairSource& cells, int firstItem, int secondItem) {
  CrossTable table;
  cells(firstItem, secondItem, [&table](std::string_view first, std::string_view second) {
    table.add(crossCategory(first), crossCategory(second));
  });
  table.fillMargins();
  return table;
}

CrossRunEnd crossTabulation(const CrossRun& run) {
  const std::vector<int>& group2 = run.acrossGroups() ? run.group2 : run.group1;
  for (int first : run.group1) {
    if (run.yieldStopRequested()) return CrossRunEnd::kStopped;
    for (int second : group2) {
      // Within one group a pair is taken once and no item meets itself: items 2, 5 and 7 give 2×5,
      // 2×7 and 5×7.
      if (!run.acrossGroups() && second <= first) continue;
      const CrossPair pair{first, run.itemName(first), second, run.itemName(second)};
      crossPair(run, pair);
      // The pair's report is already written here, so a stop skips only its closing words.
      if (run.yieldStopRequested()) return CrossRunEnd::kStopped;
      showPair(run, pair, u"のｸﾛｽ終了");
    }
  }
  return CrossRunEnd::kCompleted;
}

}  // namespace zob
