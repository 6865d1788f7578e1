#pragma once
// The card and grid views of the sheet redraw, for refreshSheet alone. Both follow currentItem
// and expect the open table's page in the record cache. drawGrid returns false when an item
// width change runs, in which case the redraw must not take the focus.

namespace zob {

void drawCard();
bool drawGrid();

}  // namespace zob
