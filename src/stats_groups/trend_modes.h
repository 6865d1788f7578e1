#pragma once
// The trend graph's runs on the trend window's picture, which the run window starts by its job
// tag: the opening view ("MLINE") draws every record of the range as a line across its items;
// the four modes of item means take each item's mean and both standard deviations over all
// records of the range ("MLINE0"), per group of a group item ("MLINE1"), over record and item
// blocks ("MLINE2") or over the records a search finds ("MLINE3"), append their report to the
// results file (file #2, opened by the caller), bar each mean by its SD and join the means.
//
// Each mode reads its records once, yielding at every tenth record so that the run window's
// Cancel can set the job to kStop; a stopped mode writes and draws nothing more. The
// opening view yields before every record. Each expects file #1 open on the table, the record
// being typed written back, and throws platform::RuntimeError when a file fails.

#include <optional>

#include "platform/ui/display_list.h"
#include "stats_groups/group_stats_state.h"
#include "stats_groups/trend_report.h"

namespace zob {

// The block mode's line, dashed.
inline constexpr platform::ui::Color kTrendRed = 255;

// The designated range, or records 1 to the last and items 1 to the last when none is.
TrendRange trendRangeOfSheet();

// The window caption naming the table and the records and items of the record-value trend.
Text trendCaption(const Text& filePath, const TrendRange& range);

// The block's extremes, read through scanMaxMin, as the record-value trend takes them: kStopped
// when the job became kStop during the scan (nothing told), else a refusal already told
// (a block without numbers, a maximum above 32767, a minimum below -32768) or the two values.
struct TrendExtremes {
  enum Outcome { kStopped, kNoNumbers, kTooLarge, kTooSmall, kFound } outcome = kStopped;
  double max = 0;
  double min = 0;
};
TrendExtremes scanTrendExtremes(const TrendRange& range);

// The record-value trend on the trend window's picture: the axes and titles, then every record
// of `range` over its items, joined in lines or as dots by the settings' dotMode; an overlay
// colour (red) draws dashed and prints each record's ID at its last point, `{}` draws in the
// picture's drawing colour. The program yields at every tenth record.
void drawRecordLines(const TrendRange& range, std::optional<platform::ui::Color> colour);

// The overlays on the record-value trend, in red, dashed, each record's ID at its last point:
// the records of the record block list over the items of the item block list, on axes labelled
// with those items (the first dot of a record smaller); or every record of `range` that the
// search finds, over the range's items, the axes drawn before the first. Neither changes the
// settings. Each yields at every tenth record and stops when the job became kStop.
void drawBlockOverlay(const Text& recordBlocks, const Text& itemBlocks);
void drawSearchOverlay(const TrendRange& range, const SearchTerms& terms);

// The opening view: refuses a block without numbers, above 32767 or below -32768 (closing the
// trend window and returning false; the caller closes its own window and ends the job, the range
// kept), else makes the chart's initial settings from the block, captions and titles the trend
// window and draws one line per record.
bool trendRecordValues();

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
