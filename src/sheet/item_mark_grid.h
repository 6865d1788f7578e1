#pragma once
// The item grids in which the statistics windows let the user mark items: one row for each item
// 0 .. itemCount, column 0 (3 digits wide) holding the row's mark, column 1 (100 digits wide) the
// item as " i:name". The window keeps a busy flag that is 1 while its own code moves the grid's
// current cell, so that its handlers stay silent then; these helpers set it around their moves.

#include <vector>

#include "platform/text/encoding.h"
#include "platform/ui/grid.h"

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

}  // namespace zob
