#pragma once
// The trend graph's runs on the trend window's picture, which the run window starts by its job
// tag: the opening view ("MLINE") draws every record of the range as a line across its items;
// the four modes of item means take each item's mean and both standard deviations over all
// records of the range ("MLINE0"), per group of a group item ("MLINE1"), over record and item
// blocks ("MLINE2") or over the records a search finds ("MLINE3"), append their report to the
// results file (file #2, opened by the caller), bar each mean by its SD and join the means.
//
// Each mode reads its records once, yielding at every tenth record so that the run window's
// Cancel can set the job tag to "BREAK"; a stopped mode writes and draws nothing more. The
// opening view yields before every record. Each expects file #1 open on the table, the record
// being typed written back, and throws platform::RuntimeError when a file fails.

#include "platform/ui/display_list.h"
#include "stats_groups/group_stats_state.h"
#include "stats_groups/trend_report.h"

namespace zob {

// The designated range, or records 1 to the last and items 1 to the last when none is.
TrendRange trendRangeOfSheet();

// The opening view: refuses a block without numbers, above 32767 or below -32768 (closing the
// trend window and the run window, the range kept), else makes the chart's initial settings
// from the block, captions and titles the trend window and draws one line per record.
void trendRecordValues();

// "MLINE0": refuses a range of more than 2000 records; the entries stay on one open line.
void trendItemMeans();
// "MLINE1": one line per group 1 .. the largest group value (at most 30), each entry a line of
// its own; closes file #2 at its end.
void trendGroupMeans(int groupItem);
// "MLINE2": the items of the item blocks over the records of the record blocks, drawn in
// `colour` (dashed when it is red); no header.
void trendBlockMeans(platform::ui::Color colour, const Text& recordBlocks, const Text& itemBlocks);
// "MLINE3": the records whose searched cell holds the string; no matching record is told and
// ends the mode.
void trendSearchMeans(const SearchTerms& terms);

}  // namespace zob
