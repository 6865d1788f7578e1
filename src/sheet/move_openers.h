#pragma once
// The openers of the move and copy form (editing/frm_mssg.h) over a designated range: the cell
// box's arrow keys right after a designation (an item range moves by Left or Right, a record
// range by Up or Down, a cell block is copied by an arrow or moved by Ctrl+arrow), and the steps
// the menu's copy and move of a cell block share with them. Each opener sets the job, the cursor,
// movePoint and the form's captions, shows the form, draws the masks and gives the form's key box
// the focus.
//
// A range that cannot move at all (every item, or every record but the last two or fewer) is
// dropped with a beep; a direction without room only beeps, and nothing else changes. Expects the
// table open as file #1 and the range's bounds as the range form left them (ascending).

#include "platform/text/encoding.h"
#include "sheet/job.h"

namespace zob {

// An item range's move by Left (left) or Right; a record range's by Up (up) or Down.
void openItemMove(bool left);
void openRecordMove(bool up);
// A cell block's copy, or its move, by an arrow key: the guide names the block.
void openBlockJob(bool move);

// What the form serves, and what it shows for the job: its caption, the guide, the pending job
// and the run button.
struct MoveFormTexts {
  Job job;  // kMoveItems, kMoveRecords, kCopyBlock or kMoveBlock
  platform::Text caption;
  platform::Text guide;
  platform::Text summary;
  platform::Text runCaption;
};

// A cell block's job begun: the job kMoveBlock or kCopyBlock, the item bounds in order, the cursor
// on the block's top-left cell and movePoint on its record.
void startBlockJob(bool move);
// The form shown for the job begun, with the page around the cursor, the masks drawn and the
// focus in its key box.
void showMoveForm(const MoveFormTexts& texts);
// A run button's caption: the words, and "CR" on a second line.
platform::Text runButtonCaption(const platform::Text& words);

}  // namespace zob
