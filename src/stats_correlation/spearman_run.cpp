#include "stats_correlation/spearman_run.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "platform/error.h"
#include "platform/number/number.h"
#include "stats_correlation/item_columns.h"
#include "stats_correlation/pairs_worked_ahead.h"
#include "stats_correlation/rank_correlation.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::CStr;
using platform::printForm;

Text itemList(ItemRange span) {
  Text line;
  for (int k = span.first; k <= span.last; ++k) line += u"/" + printForm(k);
  return line;
}

// The header's lines after the title, the table and the date.
void writeHeader(const SpearmanRun& run) {
  // The first record is printed as the single-precision number the report has always shown.
  const float firstRecord = static_cast<float>(run.firstRecord);
  for (const Text& line :
       {u"/Access File(A) Name:" + run.filePath + u"/Record:" + printForm(firstRecord) + u" ---- " +
            printForm(run.lastRecord),
        Text(u"/Access Item "), itemList(run.group1), Text(u"/Access another Item "),
        itemList(run.group2), Text(run.omitZeros ? u"/Omission 0 " : u"/Not Omissio 0")})
    run.writeLine(line);
}

// The items of both groups, each once, with the place of its values.
std::map<int, std::size_t> itemsTakingPart(const SpearmanRun& run) {
  std::map<int, std::size_t> places;
  for (ItemRange span : {run.group1, run.group2})
    for (int k = span.first; k <= span.last; ++k) places.emplace(k, 0);
  std::size_t place = 0;
  for (auto& [item, at] : places) at = place++;
  return places;
}

// What a pair needs of an item once it is in order: its records' groups of equal values and the
// group of its zeros (groups.count when it holds none).
struct RankedItem {
  ValueGroups groups;
  std::uint32_t zeroGroup = 0;
};

RankedItem rankedItem(const RankColumn& values) {
  RankedItem item{valueGroups(values), 0};
  item.zeroGroup = item.groups.count;
  for (std::size_t r = 0; r < values.size(); ++r) {
    if (values.isZero(r)) {
      item.zeroGroup = item.groups.group[r];
      break;
    }
  }
  return item;
}

void writeResult(const SpearmanRun& run, const RankCorrelation& r) {
  if (r.n < 2) {
    run.writeLine(u"Ｎ＜２のため計算不能");
  } else if (r.allTied) {
    run.writeLine(u"全データ同値のため計算不能");
  } else {
    run.writeLine(u"   Rs=" + printForm(r.consistency) + u"  CONSISTENCY    " + u"     Rs=" +
                  printForm(r.correctness) + u"  CORRECTNESS");
    run.writeLine(u"   n=" + printForm(r.n));
    run.writeLine(u"  CR=" + printForm(r.criticalRatio));
  }
}

// The lines of the records left out are written in blocks of about this size: few writes, and
// little memory however many records are left out.
constexpr std::size_t kLeftOutBlock = 1 << 20;

// "     Invalid (A) [0] Data Nr=" and the record's place in the range as Print # writes a whole
// number (a sign blank, the digits, a blank), then CR LF.
void appendLeftOutLine(platform::Bytes& lines, std::size_t place) {
  char digits[24];
  char* end = std::to_chars(digits, digits + sizeof digits, place).ptr;
  lines += "     Invalid (A) [0] Data Nr= ";
  lines.append(digits, end);
  lines += " \r\n";
}

// Whether record m is kept for the pair: with zeros omitted, only when neither value is 0.
bool keptForPair(const RankedItem& x, const RankedItem& y, std::size_t m) {
  return x.groups.group[m] != x.zeroGroup && y.groups.group[m] != y.zeroGroup;
}

// Marks in `kept` the records kept for the pair; leaves it empty when every record is kept.
void markKeptRecords(bool omitZeros, const RankedItem& x, const RankedItem& y,
                     std::vector<std::uint8_t>& kept) {
  kept.clear();
  if (!omitZeros) return;
  kept.resize(x.groups.group.size());
  for (std::size_t m = 0; m < kept.size(); ++m) kept[m] = keptForPair(x, y, m);
}

// Writes the line of each record the pair leaves out, `lines` holding a block at a time.
void writeLeftOutLines(const SpearmanRun& run, const RankedItem& x, const RankedItem& y,
                       platform::Bytes& lines) {
  if (!run.omitZeros) return;
  lines.clear();
  for (std::size_t m = 0; m < x.groups.group.size(); ++m) {
    if (keptForPair(x, y, m)) continue;
    appendLeftOutLine(lines, m + 1);
    if (lines.size() >= kLeftOutBlock) {
      run.writeLines(lines);
      lines.clear();
    }
  }
  if (!lines.empty()) run.writeLines(lines);
}

struct ItemPair {
  int i = 0, j = 0;
};

void reportPair(const SpearmanRun& run, ItemPair pair, const RankedItem& x, const RankedItem& y,
                const RankCorrelation& result, platform::Bytes& lines) {
  const auto [i, j] = pair;
  run.writeLine(u"");
  run.writeLine(u"/ITEM " + printForm(i) + u":" + run.itemName(i));
  run.writeLine(u"/ITEM " + printForm(j) + u":" + run.itemName(j));
  run.showProgress(u"/ITEM " + CStr(i) + u":" + run.itemName(i) + u"/ITEM " + CStr(j) +
                   run.itemName(j) + u"　計算中．．．");
  writeLeftOutLines(run, x, y, lines);
  writeResult(run, result);
}

}  // namespace

ItemValueSource tableItemValues(long first, long last) {
  return [first, last](const std::vector<int>& items) {
    const StorageState& st = storage();
    const long from = std::max(first, 1L), to = std::min(last, tableRecords(st));
    const auto count = static_cast<std::size_t>(std::max(0L, to - from + 1));
    std::vector<RankColumn> columns;
    for (std::size_t k = 0; k < items.size(); ++k) columns.emplace_back(count);
    if (count == 0) return columns;
    readRecordsSideBySide(from, to, [&](std::size_t, long r, std::string_view record) {
      for (std::size_t k = 0; k < items.size(); ++k)
        columns[k].read(static_cast<std::size_t>(r - from),
                        cellView(record, st.itemStart[items[k]], st.itemWidth[items[k]]));
    });
    return columns;
  };
}

SpearmanEnd spearmanRun(const SpearmanRun& run) {
  writeHeader(run);
  const std::map<int, std::size_t> places = itemsTakingPart(run);
  std::vector<int> items;
  for (const auto& [item, place] : places) items.push_back(item);
  std::vector<RankColumn> values = run.values(items);
  std::vector<RankedItem> columns;
  for (RankColumn& list : values) {
    columns.push_back(rankedItem(list));
    list = RankColumn();  // freed for the next item's groups
  }
  std::vector<ItemPair> pairs;
  for (int i = run.group1.first; i <= run.group1.last; ++i)
    for (int j = run.group2.first; j <= run.group2.last; ++j) pairs.push_back({i, j});
  const auto column = [&](int item) -> const RankedItem& { return columns[places.at(item)]; };
  PairsWorkedAhead<RankCorrelation> results(pairs.size(), [&](std::size_t p) {
    const RankedItem& x = column(pairs[p].i);
    const RankedItem& y = column(pairs[p].j);
    std::vector<std::uint8_t> kept;
    markKeptRecords(run.omitZeros, x, y, kept);
    return rankCorrelation(x.groups, y.groups, kept);
  });
  platform::Bytes lines;
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    if (run.yieldStopRequested()) return SpearmanEnd::kStopped;
    reportPair(run, pairs[p], column(pairs[p].i), column(pairs[p].j), results.of(p), lines);
  }
  return SpearmanEnd::kCompleted;
}

}  // namespace zob
