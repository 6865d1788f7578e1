#pragma once
// What the trend modes of item means write to the results file: each mode's header lines and one
// entry per item, numbers in their Str form (a blank before a number that is not negative).
// Entries of the modes that keep them on one line carry no line end; the caller writes them so.

#include <vector>

#include "platform/number/exact_sums.h"
#include "platform/text/encoding.h"
#include "stats_groups/group_report.h"

namespace zob {

using platform::Text;

// The figures of one item over the records a mode takes, from the exact moments of the values
// accepted: their mean and the standard deviations with divisors N and N - 1 (0 for one value),
// each correctly rounded, the item's point (the exact mean rounded half to even), and the records
// examined whose cell was not accepted. No value gives zeros and the dropped count.
struct ItemMeanFigures {
  double sum = 0;
  double N = 0;
  double mean = 0;
  double SD = 0;
  double SDu = 0;
  double point = 0;
  double dropped = 0;
};
ItemMeanFigures itemMeanFigures(const platform::ExactMoments& values, double dropped);

// The header of a mode: an empty line, the title, the table, the date and the time, the record
// and the item range (the group item is not named here).
std::vector<Text> trendHeaderLines(const Text& title, const GroupRunNames& names, const Text& date,
                                   const Text& time);
// The line the group mode adds to its header.
Text groupItemLine(int groupItem);
// The lines the search mode adds to its header: the string as typed, how it matches, where.
struct SearchTerms {
  Text searched;
  bool allItems = false;
  bool wholeCell = false;
  bool caseMatters = false;
  int searchItem = 0;
};
std::vector<Text> searchHeaderLines(const SearchTerms& terms);

// An item's entry: of the modes over all records or over blocks (no line end), of a group pass
// (a line of its own), of the search mode (no line end).
Text itemMeansEntry(int item, const ItemMeanFigures& f);
Text groupMeansEntry(int item, const ItemMeanFigures& f);
Text searchMeansEntry(int item, const ItemMeanFigures& f);

}  // namespace zob
