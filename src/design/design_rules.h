#pragma once
// The rules of a table design, free of the design form: the numbers typed into its boxes and
// cells, the checks of one cell and of the whole grid, the name Shift+Down gives the next item,
// the name of the table's data file, and, for a redesign, the change test and the rewrite of one
// record.
//
// A design is items 0 .. itemCount, item i being the grid's row i + 1 with its name, alignment
// and width as the cells hold them. A redesign keeps the layout of the stored records
// (StoredLayout) and for every item of the design the stored item whose text it takes over
// (kNoSource for an item that is new), so that rows inserted and deleted in the grid cannot send
// one item's text into another. All functions are pure.

#include <string_view>
#include <vector>

#include "storage/record_relayout.h"
#include "storage/storage_state.h"

namespace zob {

// A design holds at most the items 0 .. 254.
constexpr int kMaxDesignItem = 254;
constexpr int kNoSource = -1;

// One grid row: the cells of columns 1 (name), 2 (alignment) and 3 (width).
struct DesignRow {
  Text name;
  Text align;
  Text width;
};

// A typed number: the leading number of the text (0 when there is none), taken to the nearest
// whole number, a half going to the even one.
double typedNumber(std::u16string_view text);

// Which of the editor's two checks of a cell: Enter's, whose messages start "再入力、", or the
// check made before an arrow key leaves the cell.
enum class CellCheck { kEnter, kLeave };

// The refusal of `text` for column 1 (more than 254 CP932 bytes), 2 (neither L nor R, in either
// case) or 3 (a width above 254 or below 1); "" when the text may stand. The text is taken
// trimmed; other columns accept anything.
Text cellRefusal(int column, const Text& text, CellCheck check);

// The check of the whole design (one row for each item 0 .. itemCount): "" when it may be
// committed, otherwise "項目", the item number with its sign place and the first reason found,
// or the total width reason for item itemCount + 1.
Text checkDesignRows(const std::vector<DesignRow>& rows);

// The name Shift+Down copies into the next row: the last run of the digits 0 .. 9 counted up
// by one ("第3回" gives "第4回", "x09" gives "x10"); a name without digits stays as it is.
Text nextItemName(const Text& name);

// The item as the definition file gets it: the name trimmed, "L" for a cell that trims to
// exactly "L" and "R" for anything else, the width as a whole number.
struct DesignItem {
  Text name;
  Text align;
  int width = 0;
  int source = kNoSource;  // the stored item whose text the item takes over
};
DesignItem designItemOf(const DesignRow& row, int source);

// The layout of the records as they are stored: start column, width and alignment of the items
// 0 .. count.
struct StoredLayout {
  int count = -1;  // -1: there are no stored records
  std::array<int, kMaxItems> start{};
  std::array<int, kMaxItems> width{};
  std::array<Text, kMaxItems> align{};
};

// Whether the records must be rewritten for the design: an item that is new, that took another
// item's place, or whose width or alignment (trimmed, exact) differs from its stored item.
// Names count for nothing, and items dropped at the end leave the others where they are.
bool designChanged(const std::vector<DesignRow>& rows, const std::vector<int>& sources,
                   const StoredLayout& stored);

// How a record moves into the new design: each item gets the text of its stored item, trimmed
// of blanks and fitted to its new width and alignment (a double-byte character the cut would
// split goes whole), or blanks when it has none.
RecordRelayout redesignRelayout(const StoredLayout& stored, const std::vector<DesignItem>& items);

// The data of one record in the new design, into `out` (254 bytes).
void redesignRecord(std::string_view record, const StoredLayout& stored,
                    const std::vector<DesignItem>& items, Bytes& out);

// The commit's name for the data file: the typed name trimmed, with ".txt" added unless it
// already ends in it (in any case).
Text dataFileName(const Text& typed);
// The file part of a name: what follows its last "\" or, without one, its drive's ":".
Text filePartOf(const Text& name);

// What leaving the file-name box says about the typed name: an extension other than ".txt", or
// no file part at all. Empty texts when the name may stand.
struct NameRefusal {
  Text message;
  Text title;
};
NameRefusal nameBoxRefusal(const Text& typed);

}  // namespace zob
