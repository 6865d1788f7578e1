#pragma once
// What the cross tabulation writes to the results file for one pair of items, line by line (each
// written with a line end), and what its progress display shows. The layout has 11·H + 32 lines
// for H row categories: the counts with their shares of the total and the test line, the shares
// of each row total, the shares of each column total, and a 2x2 test of every cell against the
// rest of the table. A count takes as many places as the total has digits, when that is more
// than a column's 4 (5 in the blocks of shares), in every column alike.

#include <vector>

#include "platform/text/encoding.h"
#include "stats_correlation/cross_table.h"

namespace zob {

using platform::Text;

struct CrossPair {
  int firstItem = 0;  // its categories are the columns
  Text firstName;
  int secondItem = 0;  // its categories are the rows
  Text secondName;
};

// "■ 2:name× 5:name", each name cut to 10 characters.
Text crossPairLine(const CrossPair& pair);

// What the progress display shows above the pair line: the title, the table and the run's
// start, each line ended with CR LF.
Text crossHeaderText(const Text& filePath, const Text& date, const Text& time);

std::vector<Text> crossReportLines(const CrossPair& pair, const CrossTable& table,
                                   const TableTest& test);

}  // namespace zob
