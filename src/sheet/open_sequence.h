#pragma once
// Opening a table from a dialog (the table open dialog, the model and sample tables of the start
// screen): the table becomes the current one, the window that chose it closes, and the main
// window shows the table in the view the user had (the standard sheet, or the card of one
// record), the cursor on record 1, item 0, the focus in the cell box.

#include "platform/error.h"
#include "platform/text/encoding.h"
#include "platform/ui/form.h"
#include "storage/item_file.h"

namespace zob {

struct OpenFrom {
  platform::ui::Form* callerWindow = nullptr;  // unloaded once the table is open
  bool statusBoxesAtOnce = true;               // the open dialog leaves them to the end
};

// Opens drive:path. A definition file that cannot be read is told and returned, and nothing
// changes (the previous table stays current and open). A data file that cannot be opened throws
// platform::RuntimeError, with the new layout read and no table open: the caller puts things
// back.
ItemFileOutcome openTableFromDialog(const platform::Text& path, const platform::Text& drive,
                                    const OpenFrom& from);

// What the user is told when the data file `path` (without the drive) did not open: that
// another run has it open (TableInUse), that it may not be read (TableUnreadable), that it is
// read-only (TableReadOnly), that this user may not write it (TableUnwritable), that it is no
// file (TableNotAFile), that its mark's name is taken by something else (TableLockNotAFile),
// else that it is no table of ours.
platform::Text dataFileRefusal(const platform::Text& path, const platform::RuntimeError& failure);

// Tells the user of each journal the opening of the current table found and left as it is,
// by its path: what was found, and where; then of the marks cleared (tellStaleMarksCleared).
void tellJournalsLeft();
// Tells the user of each table whose mark, left by a run that ended, this run took over.
void tellStaleMarksCleared();

// A current table (filePath not blank) has its data file open as #1: opened again when a job
// closed it. False when it cannot be opened; true when it is open or no table is current.
bool reopenCurrentTable();

}  // namespace zob
