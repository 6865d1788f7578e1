#pragma once
// Pasting the clip file "PIMCLip" (editing/clip_file.h) over the table from the current cell on,
// or into as many records inserted in front of the current record, and taking the last paste
// back from the table's paste-undo file, beside its data file and named after it
// (storage/work_files.h). The file outlives the run, so a paste can be taken back after the
// program is started again; it is the table's own, written and read only by the run that holds
// the table (storage/table_lock.h), so that runs beside each other never take back each other's
// pastes:
//
//   1   the first record pasted (the cursor's record)          number line
//   k   what each pasted record held before, in order          quoted line
//
// An overwrite keeps each record's bytes up to the end of the last item (a record past the end
// of the table as that many blanks); an insert keeps the blank record for each.
//
// Each job rewrites the table through its work files (storage/restructure.h), so a stop, an
// error or a crash leaves it wholly as it was or wholly pasted. The paste-undo file is written
// whole as a work file before the table is replaced; the old one is removed just before and the
// new one put in its place just after, so the file never names a paste the table does not hold
// (at worst there is none). A stopped or failed paste leaves the table and the paste-undo file of
// the last completed paste as they were. Only a file of this user with no other name is read
// back: a link or a file someone else put at its name is as good as none.
//
// Every procedure expects the table open as file #1 with the current record written back; the
// clip file and the paste-undo file are read and written in blocks without a file number.

#include <optional>

#include "storage/restructure.h"

namespace zob {

// The counts of a clip file that holds all the lines they announce, each in its form.
struct ClipShape {
  long records = 0;
  long items = 0;
};
// Reads the clip file through: nothing when it is missing, cannot be read, is shorter than its
// counts say or holds a count below 1 or a line of the wrong form.
std::optional<ClipShape> checkClipFile();

// The jobs themselves, for a clip file that has passed checkClipFile: the cells of each clip
// record from the current item on (cells past the last item dropped), fitted by the target
// item's width and alignment; an insert announces Str(count) & "業挿入されました。".
JobEnd pasteClip(bool insert, JobHooks& hooks);
// Writes the texts of the table's paste-undo file back, from its first record on, padded with
// blanks; no paste on this table, or a damaged or planted file, is kRefused and changes nothing.
JobEnd undoLastPaste(JobHooks& hooks);

// The menu's procedures: the message when there is nothing to paste or to take back, the job
// with the progress dialog, a failure told with the runtime's message, and the sheet redrawn.
void pasteOverwrite();
void pasteInsert();
// Asks first. Only the open table's last paste is taken back, whichever run made it; a table
// never pasted into gets the answer for no paste at all.
void undoPaste();

}  // namespace zob
