#pragma once
// The item grids in which the statistics windows let the user mark items: one row for each item
// 0 .. itemCount, column 0 (3 digits wide) holding the row's mark, column 1 (100 digits wide) the
// item as " i:name". The window keeps a busy flag that is 1 while its own code moves the grid's
// current cell, so that its handlers stay silent then; these helpers set it around their moves.

#include <functional>
#include <vector>

#include "platform/text/encoding.h"
#include "platform/ui/grid.h"
#include "speech/key_table.h"

namespace zob {

inline constexpr int kMarkCol = 0;
inline constexpr int kLabelCol = 1;

// Two columns, a row for every item of the open table labelled in column 1, no row marked; the
// current cell left in row 0, column 0.
void fillItemRows(platform::ui::Grid& grid, int& busy);

// The current row's mark, trimmed, read in column 0; the current cell is left in column 1.
platform::Text markBackInLabel(platform::ui::Grid& grid, int& busy);

// What a row change says: talkTag2, the current row's label, the state word, talkPause, the
// window's guide, talkComma and "ｺｳﾓｸｼﾃｲｸﾞﾘｯﾄﾞ".
platform::Text itemRowPhrase(const platform::ui::Grid& grid, const platform::Text& state,
                             const platform::Text& guide);

// The items whose rows hold `mark`, in item order.
std::vector<int> rowsMarked(const platform::ui::Grid& grid, const platform::Text& mark);

// The keys of an item grid, one table for every window that has one (any modifiers held): the
// arrows and the page keys move in the grid; the keypad's 1 and 2 ask the window to mark the
// current row for group 1 or 2, any other key to clear its mark (group 0); the window decides
// what a key does to a row already marked and which groups it has. On release every key but the
// page keys has the window say the current row, unless the window's own code is moving the grid.
struct ItemGridKeys {
  const int& busy;                   // the window's busy flag
  std::function<void(int)> markRow;  // the group the key asks for
  std::function<void()> sayRow;
};

// The key pressed and released in the grid; true when a row of the table took it.
bool itemGridKeyDown(int keyCode, int shift, const ItemGridKeys& grid);
bool itemGridKeyUp(int keyCode, int shift, const ItemGridKeys& grid);

// The table as the key guides read it.
KeyTableView itemGridKeyView();

}  // namespace zob
