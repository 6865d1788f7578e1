#pragma once
// Block lists: records or items named as numbers joined by "-" (from .. to) and "/" (the next
// block), "10-15/80-100/3". Blocks count in the order written, each from its smaller bound to
// its larger; a number may come again; leading "-" and "/" and empty blocks are skipped
// (nextRange, storage/text_utilities.h). And what a block extraction makes of them: the output
// file's name, the memo of its definition file and its records.
//
// The list functions are pure. takeOutputLayout reads the open table's items; writeBlockTable
// expects the table open as file #1.

#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/work_file.h"
#include "platform/text/encoding.h"

namespace zob {

using platform::Text;

constexpr int kRecordBlocks = 1;  // the kind of a record list; any other kind is an item list
constexpr int kItemBlocks = 2;

// "" for a sound list; otherwise the fault found first: a character other than a digit, "-" or
// "/", two "-" in one block, then a bound outside 1 .. recordCount (records) or 0 .. itemCount
// (items).
Text checkBlockList(Text list, int kind, long recordCount, int itemCount);

// The blocks of a checked list, in order, each as its bounds in rising order.
std::vector<std::pair<long, long>> blocksOf(Text list);

// The numbers of a checked item list, block after block; no more than limit + 1 of them are made,
// so that a list naming too many is seen without making them all.
std::vector<int> expandItemList(const Text& list, size_t limit);

// An output name as typed: a drive letter when the second character is ":" (upper-cased; "" when
// there is none), and the path, with ".TXT" added when it holds no "." and a "\" put in front
// when it has none there.
struct OutputName {
  Text drive;
  Text path;
};
OutputName splitOutputName(const Text& answer);
// A drive answer is one letter A .. Z (after upper-casing).
bool isDriveLetter(const Text& drive);

// The memo of an extraction's definition file: the source path, "より、項目", each item's number
// with its sign place and "､" while the memo is no longer than 200 characters (then "等" and no
// more), and "を転送による".
Text extractionMemo(const Text& sourcePath, const std::vector<int>& items);

// The output items' layout, taken from the open table's items, into the second table's lists
// (storage's refItem variables), as the definition file of an extraction is written from them.
void takeOutputLayout(const std::vector<int>& items);

// The new table of a block extraction, dataFile (a drive path) and its definition file itemFile,
// put in place: for each record of the record blocks, the listed items' bytes joined, padded
// with blanks to 254 bytes, then CR LF, written into a work file of dataFile, then that and
// `definition`, a complete work file of itemFile, put in place together (storage/table_swap.h):
// a stop at any moment leaves both files as they were or both new. Failures are thrown, with
// `step` 7 while the data work file is made and 8 after; they leave both files as they were.
void writeBlockTable(platform::WorkFile& definition, const Text& dataFile, const Text& itemFile,
                     const std::vector<std::pair<long, long>>& blocks,
                     const std::vector<int>& items, int& step);

}  // namespace zob
