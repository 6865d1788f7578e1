#pragma once
// The open table: its paths, its item layout, the filler records, the record cache with its page,
// and the cursor. Storage's functions and jobs take the table they work on; its data file is the
// one open as #1 (kTableFile, records.h) with recordLength. The names are the ones every screen
// uses for them.

#include <array>
#include <vector>

#include "platform/text/encoding.h"

namespace zob {

using platform::Bytes;
using platform::Text;

constexpr int kMaxItems = 256;    // item arrays run 0 .. 255
constexpr int kCacheSlots = 102;  // slots 0 and 1 are work slots, 2 .. 101 the page
constexpr int kRecordDataBytes = 254;

struct OpenTable {
  // The table model and its data file.
  int recordLength = 0;
  Bytes blankRecord;
  Bytes slashRecord;
  Text filePath;
  Text fileDrive;
  Text otherPath;
  Text otherDrive;
  int itemCount = 0;
  std::array<Text, kMaxItems> itemName{};
  std::array<Text, kMaxItems> itemAlign{};
  std::array<int, kMaxItems> itemWidth{};
  std::array<int, kMaxItems> itemWidthLoaded{};
  std::array<int, kMaxItems> itemStart{};
  Text tableMemo;
  Text itemCountText;

  // A second table's items, or the new layout a restructuring job builds.
  int refItemCount = 0;
  std::array<Text, kMaxItems> refItemName{};
  std::array<Text, kMaxItems> refItemAlign{};
  std::array<int, kMaxItems> refItemWidth{};
  std::array<int, kMaxItems> refItemStart{};
  Text ioStatus;
  // Journals the last opening found beside the table and left as they are (storage/
  // table_swap.h), for the screens to tell the user of.
  std::vector<Text> journalsLeft;

  // The record cache around the cursor.
  std::array<Bytes, kCacheSlots> recordCache{};
  long pageTop = 0;
  int pageSize = 0;
  // True while the page, itemWidth and itemStart show a width preview that the files do not
  // hold; nothing of the page is written back until endWidthPreview.
  bool pageHoldsWidthPreview = false;

  // The cursor: record 1 .. record count + 1, item 0 .. itemCount.
  long currentRecord = 0;
  int currentItem = 0;
};

}  // namespace zob
