#pragma once
// The range and point masks over the standard sheet, and the two common ends of a job that
// used a range: closeMoveDialog (the move and copy target form given up) and endJob.
//
// The placing routines take the block's bounds by reference and leave them ordered and
// clamped to the table (record 0 becomes 1, items past itemCount and records past the record
// count are cut back; with no record at all the records stay). They expect file #1 open on the
// table and the sheet's measures (lineHeight, charWidthUnit) set; a block that starts below the
// page leaves the label as it was.

namespace zob {

constexpr long kRangeMaskRed = 0x000000FF;         // a record or an item range
constexpr long kRangeMaskPink = 0x00C0C0FF;        // a cell block
constexpr long kPointMaskGreen = 0x0000FF00;       // the destination of a record or item move
constexpr long kPointMaskLightGreen = 0x0080FF80;  // where a moved or copied block would land

void placeRangeMask(long& fromRec, long& toRec, int& fromItem, int& toItem, long color);
void placePointMask(long& fromRec, long& toRec, int& fromItem, int& toItem, long color);
// The point mask 20 twips right and down, so that it shows beside a range mask on the same cells.
void placePointMaskBelow(long& fromRec, long& toRec, int& fromItem, int& toItem, long color);

// Both masks for the current range kind, then the sheet and the status boxes; nothing without a
// range.
void redrawRangeMasks();

// The range variables to 0 and the range mask hidden (the point mask is left alone).
void dropRange();

// Point designation given up: masks hidden, the move form unloaded (harmless when it is
// closed), the range dropped, the sheet redrawn and the cell box emptied, enabled and focused.
void closeMoveDialog();

// The common end of a job: page reloaded, job word emptied, the range dropped unless keepRange
// is 1, status boxes, redraw (which gives the cell box the focus) and the caption renewed.
void endJob(int keepRange);

}  // namespace zob
