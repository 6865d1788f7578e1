#pragma once
// The clip file "PIMCLip" in the current folder: the cells of the designated range, written
// with the progress dialog and a working stop, and their texts put on the clipboard.
//
// The file is written as a work file and put in place only when complete, so a stop leaves the
// previous clip file as it was; the work file of a job that was killed is removed when a table
// is next opened. Expects the table open as file #1; file failures are thrown as
// platform::RuntimeError.

#include "speech/job_progress.h"

namespace zob {

// Without a range: a message, nothing else. Otherwise the clip file of the range (bounds taken
// in ascending order); a stop by the user leaves the stop request (sharedArgs element 0) at 1.
// On both paths the range is dropped, its mask hidden and the sheet redrawn.
void makeClipFile();

// The progress dialog's hooks for the jobs that delete records or blank a block: the block goes
// to the clip file first, and the job gives up when that was stopped.
class ClipFileHooks : public ProgressDialogHooks {
 public:
  bool clipFileStopped(long firstRecord, long lastRecord, int firstItem, int lastItem) override;
};

}  // namespace zob
