#pragma once
// What a group means run writes to the results file and says at its end, as lines of text (each
// written with a line end). Numbers in the opening header stand as Print # writes them (" 5 "),
// everywhere else without a sign blank.

#include <vector>

#include "platform/text/encoding.h"
#include "stats_groups/group_figures.h"

namespace zob {

using platform::Text;

// What the report names: the table, the record range, the items summed and the group item.
struct GroupRunNames {
  Text filePath;
  long firstRecord = 0;
  long lastRecord = 0;
  int firstItem = 0;
  int lastItem = 0;
  int groupItem = 0;
  Text groupItemName;
};

// The run's title, table, date ("MM-DD-YYYY") and time, and the note on the group data.
std::vector<Text> runTitleLines(const GroupRunNames& names, const Text& date, const Text& time);
// The range of records, the items summed and the group item: written once the frame of the
// distribution windows is up.
std::vector<Text> runRangeLines(const GroupRunNames& names);

// One item's table of groups 1..last: N, sum, and the mean, SD, u, maximum and minimum in one
// number pattern that holds the smallest and largest of them, leading zeros blanked; then the
// records that took no part; then an empty line.
std::vector<Text> itemTableLines(const GroupRunNames& names, int item, const Text& itemName,
                                 const GroupFigures& figures, const ItemValues& counters);

// The lower triangle of t, df, F and F's degrees of freedom for every pair of groups 1..last,
// the later group as the row.
std::vector<Text> pairTableLines(const GroupFigures& figures);

// What the run says at its end about the last item: each group's N, mean, SD (divisor N),
// maximum and minimum, and the records that took no part.
Text spokenSummary(const GroupFigures& figures, const ItemValues& counters, const Text& talkTag1,
                   const Text& talkPause);

}  // namespace zob
