#pragma once
// The lines of a data listing, worked out from the table's item layout: the font size by the
// table's width, the column each printed item starts at, the file line and the item list of the
// first page, the staircase of item names, a record's line plain or between bars, and the rule
// lines. One printed column is one CP932 byte. The printing itself is FrmPRINT's.

#include <string_view>
#include <vector>

#include "storage/storage_state.h"

namespace zob {

// The items firstItem .. lastItem of a listing, with or without ruled lines.
struct ListedItems {
  int first = 0;
  int last = 0;
  bool ruled = false;
};

// 6.6 points on 10-inch paper; otherwise 9.6 for a table whose records end by column 120, else
// 7.8. The whole table's width counts, whichever items are printed.
double listingFontSize(const StorageState& st, bool tenInchPaper);

// The column (from 1) at which each printed item's data starts, indexed by item + 1 (index 0
// stands for item -1); 0 for the items before the first. Ruled, a bar goes before each item.
std::vector<int> listingColumnStarts(const StorageState& st, const ListedItems& items);

// "[ファイル名] " with the drive and path, "   記録数;" and the count as a number prints.
Text listingFileLine(const StorageState& st, long recordCount);
// Two lines an item: its number and name, its width and alignment.
std::vector<Text> listingItemLines(const StorageState& st, const ListedItems& items);
// One line an item: bars at the first data column of every earlier item, then the item's
// number, its full stop and its whole name.
std::vector<Text> listingStaircase(const StorageState& st, const ListedItems& items);

// A record's bytes (CR LF or not) from the first printed item's first byte through the last
// one's last byte.
Bytes plainRecordLine(const StorageState& st, const ListedItems& items, std::string_view record);
// "|", then each item's bytes followed by "|".
Bytes ruledRecordLine(const StorageState& st, const ListedItems& items, std::string_view record);
// The rule between two records: "|", each item's dashes followed by "+", the last one's by "|".
Text innerRuleLine(const StorageState& st, const ListedItems& items);
// The rule above the first and below the last record: "+", dashes, "+".
Text outerRuleLine(const StorageState& st, const ListedItems& items);

}  // namespace zob
