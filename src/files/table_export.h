#pragma once
// What the export windows (frm_csv.h, frm_wpc.h) share: the file they write beside the open
// table, and the main window shown again when they close.
//
// The export is written into a work file beside its target and renamed over it only when it is
// complete, so an export given up or cut short leaves any earlier export of that name as it was.
// What an export that was killed left beside its target goes when the next export starts.

#include <functional>
#include <string_view>

#include "platform/files/durable.h"
#include "platform/files/work_file.h"
#include "platform/text/encoding.h"
#include "platform/ui/form.h"

namespace zob {

using platform::Bytes;
using platform::Text;

class TableExport {
 public:
  // Starts the export file `path` (a drive path); failures throw platform::RuntimeError (76 a
  // missing folder, 75 a read-only file of that name).
  explicit TableExport(const Text& path);
  TableExport(const TableExport&) = delete;
  TableExport& operator=(const TableExport&) = delete;

  void write(std::string_view bytes) { out_.write(bytes); }
  // Room for the next `count` bytes, filled by the caller before it next uses the export.
  char* extend(size_t count) { return out_.extend(count); }
  // Puts the complete export in its place.
  void finish();

 private:
  platform::WorkFile work_;
  platform::BulkWriter out_;
};

// Writes a line for each record first .. last of the open table into `out`: makeLine appends
// record r's line (its whole record, CR LF included) to a text. beforeRecord(r) runs on the
// program's thread before each record, in order, and gives the export up by returning false.
// Returns false when it was given up, true when every line is written.
//
// The records come in batches: while the program runs beforeRecord for a batch, the batch's lines
// are made side by side, each part reading its records itself, and the batch before is written.
bool exportRecordLines(TableExport& out, long first, long last,
                       const std::function<bool(long r)>& beforeRecord,
                       const std::function<void(std::string_view record, Bytes& lines)>& makeLine);

// Run and Cancel of an export window: Cancel may come while Run yields, and Run then gives the
// export up. One per window, for one showing at a time.
class ExportRun {
 public:
  // A fresh showing: nothing run, nothing cancelled.
  void reset();
  // Runs `write` (false when it saw a cancel); true when the export is complete. A failure of
  // the files is told, and the window closed and the table shown again.
  bool run(platform::ui::Form& window, const std::function<bool()>& write);
  // The window closed and the table shown again; a run that is yielding is given up.
  void cancel(platform::ui::Form& window);
  bool cancelled() const { return cancelled_; }

 private:
  bool running_ = false;
  bool cancelled_ = false;
};

// The record number an export window shows, as Str shows a positive number (a blank, then the
// digits), followed by a fixed text: counted up one record at a time rather than formatted anew
// for each of millions of records.
class RecordNumberText {
 public:
  RecordNumberText(long first, std::u16string_view after);
  const Text& text() const { return text_; }
  // The text of the next record number.
  void countUp();

 private:
  Text text_;
  size_t digitsEnd_;
};

// The export file beside the open table: its data file's name with `extension`.
Text exportPathOfTable(std::u16string_view extension);

// The page around the cursor loaded again, the sheet, the caption and the status boxes redrawn.
void showTableAfterExport();

}  // namespace zob
