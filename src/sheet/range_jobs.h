#pragma once
// The jobs on a designated range that both the cell box's keys (Del and Ins right after a range
// designation) and the menu's commands run: deleting records, deleting and inserting items and
// blanking a cell block, each with its question, and the return to the cell box afterwards.
//
// Each job first stores what was typed into the cell box and writes the current record back, so
// that the table it rewrites holds every edit. Expects the table open as file #1; the jobs run
// with the progress dialog, and their file failures are not caught here.

#include <optional>

#include "platform/text/encoding.h"

namespace zob {

struct RecordBlock {
  long first = 0;
  long last = 0;
};

// The records from .. to (either order) that exist in a table of `recordCount` records; nothing
// when none of them does. Pure.
std::optional<RecordBlock> existingRecords(long from, long to, long recordCount);

// "記録 5" for one record, "記録 5から記録 10の範囲の記録" for several (the bounds as given).
platform::Text recordSpanText(long first, long last);
// The record deletion's question for records first .. last; true on OK.
bool confirmRecordDeletion(long first, long last);
// Deletes the records from .. to (either order) that exist, through the clip file (a stop of the
// progress dialog keeps them all); a block of none beeps and deletes nothing. False then.
bool deleteExistingRecords(long from, long to);

// The designated item range deleted after its question; a table of only the ID item beeps.
void deleteDesignatedItems();
// Items inserted at the designated item range after its question.
void insertAtDesignatedItems();
// The designated cell block blanked after its question, through the clip file; the page is
// reloaded afterwards.
void eraseDesignatedBlock();

// Back to the cell box after a command: the job and the range gone, the status boxes, the
// sheet and the caption renewed, the box emptied and focused.
void finishRangeCommand();

}  // namespace zob
