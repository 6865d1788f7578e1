#pragma once
// The Spearman run: every item of group 1 ranked against every item of group 2 over the records
// of the run's range, the report written to the results file line by line (each written with a
// line end), the pair in progress shown, a stop seen between pairs. It is handed what it needs
// (SpearmanRun) with the results file open and the report's first lines (title, table, date and
// time) written; the run writes the rest of the header and its pair sections. After a stop the
// caller ends the file.
//
// The values of every item taking part are read once, all items in one pass over the records,
// each as the decimal its cell is written as (9 bytes a record and item, rank_correlation.h), and
// each item is put in order once; a pair then costs linear time. Once in order an item keeps only
// its records' groups of equal values (4 bytes a record), and the lines of a pair's records left
// out go to the file in blocks. Nothing else grows with the table: putting an item in order takes
// 16 bytes a record twice over while it lasts (32 where its values need more than 64 bits as whole
// numbers of their finest place).

#include <functional>
#include <vector>

#include "platform/text/encoding.h"
#include "stats_correlation/rank_correlation.h"

namespace zob {

using platform::Text;

// The values of `items`, one column per item in the order given, each in record order over the
// run's range.
using ItemValueSource = std::function<std::vector<RankColumn>(const std::vector<int>& items)>;

// Records first..last of the open table (file #1), those past the end of the file left out.
ItemValueSource tableItemValues(long first, long last);

struct ItemRange {
  int first = 0;
  int last = 0;
};

struct SpearmanRun {
  ItemRange group1, group2;
  bool omitZeros = true;  // a record holding 0 in either item of a pair is left out of the pair
  // What the header names: the table and the records.
  Text filePath;
  long firstRecord = 1, lastRecord = 0;
  std::function<Text(int item)> itemName;
  ItemValueSource values;
  std::function<void(const Text& line)> writeLine;
  // Whole lines of CP932 bytes, each ended with CR LF, written as they are.
  std::function<void(const platform::Bytes& lines)> writeLines;
  std::function<void(const Text& text)> showProgress;  // the pair in progress
  // Lets pending events run; true when the user asked the run to stop meanwhile.
  std::function<bool()> yieldStopRequested;
};

enum class SpearmanEnd { kCompleted, kStopped };

// The pairs i = group1.first..last, for each i j = group2.first..last. Before each pair the run
// yields; a stop asked for there ends the run after the pairs reported.
SpearmanEnd spearmanRun(const SpearmanRun& run);

}  // namespace zob
