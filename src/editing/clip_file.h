#pragma once
// The clip file "PIMCLip" in the current folder: the cells of the designated range, written
// with the progress dialog and a working stop, and their texts put on the clipboard.
//
// The file is written as a work file and put in place only when complete, so a stop leaves the
// previous clip file as it was; the work file of a job that was killed is removed when a table
// is next opened. Expects the table open as file #1; file failures are thrown as
// platform::RuntimeError.

#include <optional>
#include <string_view>

#include "speech/job_progress.h"

namespace platform {
class BulkWriter;
}

namespace zob {

// The two line forms of the clip file and the paste-undo file (editing/paste.h), CP932 lines
// ending in CR LF. A number line is the number as Str writes it (a sign place, the digits) and
// one blank; a quoted line is a double quote, the text as it is, a double quote.
Bytes numberLine(long n);
Bytes quotedLine(std::string_view text);
// Each form written with its CR LF.
void writeNumberLine(platform::BulkWriter& out, long n);
void writeQuotedLine(platform::BulkWriter& out, std::string_view text);
// The number of a number line: an optional "-" and digits, with blanks around them; nothing for
// any other line, or a number beyond the range of a long.
std::optional<long> readNumberLine(std::string_view line);
// The text of a quoted line: what lies between its first and its last double quote, so that a
// cell holding a double quote reads back whole; nothing for a line with fewer than two.
std::optional<std::string_view> readQuotedLine(std::string_view line);

// Without a range: a message, nothing else. Otherwise the clip file of the range (bounds taken
// in ascending order); a stop by the user leaves the stop request (SpeechState::stopRequested) set.
// On both paths the range is dropped, its mask hidden and the sheet redrawn.
void makeClipFile();

// The progress dialog's hooks for the jobs that delete records or blank a block: the block goes
// to the clip file first, and the job gives up when that was stopped.
class ClipFileHooks : public ProgressDialogHooks {
 public:
  bool clipFileStopped(long firstRecord, long lastRecord, int firstItem, int lastItem) override;
};

}  // namespace zob
