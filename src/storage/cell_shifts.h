#pragma once
// Changes made to the cached page only, never to the file: shifting the cells of the current
// record one item right or left, and previewing an item one byte wider or narrower on every
// record of the page.
//
// The shifts edit the current record's slot; it reaches the file through flushRecord when the
// cursor leaves it. The width preview rewrites the page's slots, itemWidth and itemStart;
// itemWidthLoaded keeps the widths the table was opened with, and writing the new width into
// the files is the width change's own job. From the first preview step until endWidthPreview
// the page holds a layout the files do not have, so flushRecord writes nothing meanwhile.
//
// These cells are fitted by their own rule: "L" fills from the left, every other alignment
// (not only "R") from the right. A cut never splits a double-byte character: the broken half
// becomes a blank, and every item keeps exactly its width. A slot's 254 data bytes are rebuilt;
// whatever follows them (the CR LF of a record read from the file) is kept as it was.
//
// Expects a table's layout and its page in the cache (record_cache.h). An item outside
// 0 .. itemCount, or a cursor whose slot the cache has not, raises RuntimeError 9. The screens'
// part (beeping at a refusal, the column mask, speech, redrawing, the status boxes) is the
// caller's: the preview says what to show.

#include <array>
#include <optional>

#include "storage/open_table.h"

namespace zob {

// The current record's cells from `item` on move one item right: `item` becomes blank and the
// text of the last item is lost.
void shiftCellsRight(OpenTable& table, int item);
// The current record's cells after `item` move one item left: the text of `item` is lost and
// the last item becomes blank.
void shiftCellsLeft(OpenTable& table, int item);

// The colour of the column whose width is being changed: light cyan (&H00BBGGRR).
inline constexpr long kWidthMaskColor = 0x00FFFF80;

// What a width preview step leaves the screen to show: the item's column highlighted in
// kWidthMaskColor over records firstRecord .. lastRecord (the whole page), widthWords(width)
// announced after talkTag3, the sheet redrawn for the item and the status boxes updated.
struct WidthPreview {
  int item = 0;
  int width = 0;  // the item's new width
  long firstRecord = 0;
  long lastRecord = 0;
};

// "Width" and the width without blanks: "Width13".
Text widthWords(int width);

// The items may grow by one byte only while they end before data byte 254, so that every
// record keeps room for its CR LF. Tables made elsewhere whose items reach 255 or 256 still
// open, but cannot widen.
bool itemsCanWiden(const OpenTable& table);
// An item may shrink only while it is at least 2 bytes wide.
bool itemCanNarrow(const OpenTable& table, int item);

// One byte more for `item` on every record of the page: a cell of "/" (a line past the end of
// the table) gets one "/" more, any other cell a blank after it when the item is "L" and in
// front of it otherwise. Nothing changes, and nothing is returned, unless itemsCanWiden().
std::optional<WidthPreview> widenItemOnPage(OpenTable& table, int item);
// One byte less for `item` on every record of the page: an "L" item keeps its first bytes,
// any other its last. Nothing changes, and nothing is returned, unless itemCanNarrow(item).
std::optional<WidthPreview> narrowItemOnPage(OpenTable& table, int item);

// Ends a width preview, kept or given up: itemWidth takes `widths` for items 0 .. itemCount (the
// layout the files hold now), itemStart follows, and the page is read again from file #1 around
// the cursor, so write-backs go to the file again.
void endWidthPreview(OpenTable& table, const std::array<int, kMaxItems>& widths);

}  // namespace zob
