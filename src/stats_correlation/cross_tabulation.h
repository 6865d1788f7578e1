#pragma once
// The cross tabulation run: every pair of marked items crossed over the records of the run's
// range, each pair's report written to the results file as it is finished, the progress shown
// and spoken, a stop seen between pairs. The run window hands it what it needs (CrossRun); the
// window opens the results file and writes its header before, and ends and closes it after.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/text/encoding.h"
#include "stats_correlation/cross_table.h"

namespace zob {

using platform::Text;

// Hands the two cells of every record of the run's range, in record order, to the visitor.
using CellPairVisitor = std::function<void(std::string_view first, std::string_view second)>;
using CellPairSource =
    std::function<void(int firstItem, int secondItem, const CellPairVisitor& visit)>;

// Records first..last of the open table (file #1), read anew for every pair; records past the
// end of the file are left out, as they would count in category 0 only.
CellPairSource tableCellPairs(long first, long last);

struct CrossRun {
  // The items marked "1" and "2", each in ascending order.
  std::vector<int> group1;
  std::vector<int> group2;
  // Whether group 1 is crossed with group 2 (the window's check box is ticked). Read once at the
  // start (unticked: group 2 is group 1) and again for every candidate pair (unticked: only
  // pairs whose second item is higher than the first).
  std::function<bool()> acrossGroups;
  std::function<Text(int item)> itemName;
  CellPairSource cells;
  std::function<void(const Text& line)> writeLine;  // one line of the results file
  // The progress display's whole text and what the run says.
  Text headerText;  // crossHeaderText of the run's start
  std::function<void(const Text& text)> showProgress;
  std::function<void(Text& said)> talkS;
  // Lets pending events run; true when the user asked the run to stop meanwhile.
  std::function<bool()> yieldStopRequested;
};

enum class CrossRunEnd { kCompleted, kStopped };

// Each item of group 1 in order with each item of group 2 in order. Before the pairs of each
// group-1 item and after each crossed pair the run yields; a stop asked for there ends the run
// at once, every pair crossed before it fully reported: the window ends the file with
// "強制終了!!", as it does for each of its runs.
CrossRunEnd crossTabulation(const CrossRun& run);

// The records' cells counted into a cross table with its margins filled.
CrossTable countPair(const CellPairSource& cells, int firstItem, int secondItem);

}  // namespace zob
