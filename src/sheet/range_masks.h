#pragma once
// The range and point masks laid over the standard sheet, and the common end of a job, endJob.
//
// The placing routines take the block by reference and order and clamp it in place (records to
// 1 .. the record count, items to the item count), so a caller passing the range variables gets
// them corrected. A block starting below the page moves and shows nothing. Showing a mask hides
// the current-cell box; the redraw brings it back once no range is left.
//
// All expect the table open as #1 with the page loaded and the sheet form's measures set.

namespace zob {

// Mask colours (&H00BBGGRR).
inline constexpr long kRangeRed = 0x000000FF;
inline constexpr long kBlockPink = 0x00C0C0FF;
inline constexpr long kPointGreen = 0x0000FF00;
inline constexpr long kFillLightGreen = 0x0080FF80;

void placeRangeMask(long& fromRec, long& toRec, int& fromItem, int& toItem, long color);
void placePointMask(long& fromRec, long& toRec, int& fromItem, int& toItem, long color);
// The point mask 20 twips right of and below the block.
void placePointMaskBelow(long& fromRec, long& toRec, int& fromItem, int& toItem, long color);

// The masks for the current range kind (nothing without a range), then the sheet redrawn and
// the status boxes brought up to the cursor.
void redrawRangeMasks();

// The range variables to 0 and the range mask hidden (the point mask is left alone).
void dropRange();
// One mask hidden, or the current-cell box shown again; the range variables are left alone.
void hideRangeMask();
void hidePointMask();
void showCurrentCellBox();

// The page reloaded around the cursor, the job cleared, the range removed unless
// keepRange is 1, the status boxes, the sheet and the main caption renewed.
void endJob(int keepRange);

}  // namespace zob
