#pragma once
// The variables of the sheet and its cell editor that every screen shares: the view, the job,
// the range, the input scope and limit, and the measures of the sheet. One SheetState
// lives in the run; start-up gives them their start values.

#include <array>

#include "platform/text/encoding.h"
#include "sheet/job.h"

namespace zob {

// The kinds of range SheetState::rangeKind holds.
constexpr int kNoRange = 0, kCellBlock = 1, kRecordRange = 2, kItemRange = 3;

struct SheetState {
  int displayKind = 0;  // 0 standard sheet, 1 card of one record, 2 grid
  // The job by which an opener tells a shared form what it finishes (jobTag of old).
  Job job = Job::kNone;
  int rangeKind = kNoRange;  // one of the kinds above
  long rangeFirstRecord = 0, rangeLastRecord = 0;
  int rangeFirstItem = 0, rangeLastItem = 0;
  // No range: the kind and the four bounds 0.
  void clearRange() {
    endRecordRange();
    rangeFirstItem = rangeLastItem = 0;
  }
  // The range a job ends: no kind and no records; the item bounds stay until a new range sets
  // them.
  void endRecordRange() {
    rangeKind = kNoRange;
    rangeFirstRecord = rangeLastRecord = 0;
  }
  int inputLimit = 0;     // bytes after which the cell box stores; 0 for the item's width
  int allItemsInput = 0;  // 1: input runs over all items; 0: over the entry items only
  int alwaysShownItem = 0;
  int readFixedItemOn = 0;
  long charWidthUnit = 0;  // twips of one character of the sheet
  long lineHeight = 0;     // twips of one row of the sheet
  // Where the sheet's current-cell box stands (its top in twips) while the page fills the sheet
  // above it: the sheet window puts it there and moves it as the page grows or shrinks; the
  // redraw shows it higher while the table's first record would stand below the sheet's top.
  long cellBoxTop = 0;
  long inputCharWidth = 0;  // twips of cell box per byte of item width
  platform::Text cellText;  // the current cell as the status boxes are given it
  int skipFocusSpeech = 0;  // 1: the cell box's next focus arrival says nothing
  // status boxes and views
  // 1 from the user's first key in a status box until it loses the focus: the boxes' change
  // handling then speaks typed text instead of the new cursor position.
  int statusBoxTyping = 0;
  long movePoint = 0;  // the destination record or item of a move or copy
  // What the grid view laid out last, so that it sets column widths and headers only on a change.
  struct GridLayout {
    int lastItemCount = 0;
    int lastPageSize = 0;
    long lastRecordCount = 0;
    std::array<int, 256> lastItemWidth{};
    std::array<platform::Text, 256> lastItemName{};
  } gridLayoutState;

  // cell editor
  platform::Text pendingInputText;  // the cell box's text as its last change left it
  int movingFlag = 0;  // 1 while Enter or a cursor key stores and moves: the emptying is not said
  std::array<int, 256> entryItem{};  // 1: the item is an entry item
  int idAutoUpdate = 0;              // 1: each record stepped onto gets the next ID
  float idNumber = 0;                // the ID the current record gets in ID auto mode
  platform::Text editedCellText;     // the ID cell just written, for the status boxes
  // True while the status boxes put a stored cell into the cell box for editing: a text that
  // fills the item then is no input to store and move on from.
  bool showingCellInBox = false;

  // The user formulas of Ctrl with numeric-pad 3 .. 9 (slot = digit - 3), kept for the run only.
  std::array<platform::Text, 7> formulaSlots{};
};

// The running program's sheet state.
SheetState& sheet();
// Whether the job that points at the sheet is `job`.
inline bool isJob(Job job) {
  return sheet().job == job;
}
// Ends `job` when it is still the one under way: a window that closes ends its own job, not one
// that another window has set since.
inline void endJobIfOn(Job job) {
  if (isJob(job)) sheet().job = Job::kNone;
}

}  // namespace zob
