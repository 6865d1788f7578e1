#pragma once
// The one routine that brings the visible sheet up to date after anything changed: it draws
// the cached page in the active view for `item` (callers pass the current item), then gives
// the keyboard back to the main window's cell box unless a job that points at the sheet runs.
// The standard and grid views leave the focus alone while an item width change ("chfln") runs.
// With no table open nothing is drawn. It writes currentRecord (0 becomes 1) and, in the grid
// view, cache work slot 1 and the order of the range's first and last record.

namespace zob {

void refreshSheet(int& item);

// The sheet's rows start at this top (twips) in the sheet window, under its buttons.
constexpr long kSheetTop = 240;

// Where the current-cell box is shown, from its place `boxTop`: there, the page's rows standing
// above and below it, unless the page starts at the table's first record and that row would
// stand below the sheet's top, leaving an empty band above it; then as much higher as puts the
// first record at the sheet's top.
long shownCellBoxTop(long boxTop, long currentRecord, long pageTop, long lineHeight);

// The sheet redrawn at the current record and item, and the status boxes showing them.
void showCursor();

}  // namespace zob
