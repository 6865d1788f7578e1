#pragma once
// The jobs of the output-file dialog (form_hozon.h) that write records of the current table into
// the table named in its name box, and the steps they share: the output preparation, the end
// question whether to stay on the table or go to the new one, and the switch.
//
// An output table is a data file and its item-definition file. Save as replaces both; the other
// jobs append after the whole records of an output whose item layout equals the table's, and
// refuse any other existing output before they write. A job writes both files as work files
// (OutputFiles) and puts them in place together only when it is done, so that nothing appears
// under the output's names before the job's files are complete, and a job that fails or is
// stopped leaves the output as it was. The data work file is written by the copy
// (storage/record_sort.h) or, for the condition and string extractions, which append hit by hit
// while the user looks at each, through an OutputWorkFile.
//
// All run while the dialog is shown with the name box holding a full path; they expect the
// current table open as #1.

#include <memory>
#include <optional>
#include <string_view>

#include "files/output_name.h"
#include "platform/files/work_file.h"
#include "storage/record_sort.h"
#include "storage/table_lock.h"

namespace zob {

// The output named in the dialog's name box.
DrivePath outputOfNameBox();
// The output's data file, drive and path.
Text dataFileOf(const DrivePath& output);
// Whether two drive paths name one file: the file system's resolution of the names compared,
// letter case ignored. Names that cannot be resolved name no file.
bool sameFile(const Text& a, const Text& b);
// What the user is told when another run has the output `path` (without the drive) open.
Text heldOutputRefusal(const Text& path);
// The output dialog ready for another name, its name box focused.
void giveDialogBack();
// Whether an output's data file or its definition file is one of the current table's two files
// (letter case ignored, the file system's resolution of the names compared): writing it would
// spoil the table.
bool namesFileOfCurrentTable(const DrivePath& output);

// What the preparation does with an output file that is there already.
enum class ExistingOutput { kReplaced, kAppendedTo };

// The files of an output table while a job writes them: a work file beside each, the definition
// file's holding the open table's layout, and the output marked as this run's (storage/
// table_lock.h) so that no other run opens it meanwhile. Dropped before commit(), both work files
// go and the output's files stay as they were.
class OutputFiles {
 public:
  // Marks the output as this run's (TableInUse when another run has it open), removes what jobs
  // that never ended left of the output's files (storage/table_swap.h), then starts the data work
  // file; throws the file layer's RuntimeError when it cannot be made.
  explicit OutputFiles(const DrivePath& output);
  OutputFiles(const OutputFiles&) = delete;
  OutputFiles& operator=(const OutputFiles&) = delete;

  const DrivePath& output() const { return output_; }
  platform::WorkFile& data() { return data_; }
  // The definition work file written with the open table's layout; false when it cannot be
  // made, told as writeItemFile tells it. Failures while writing are thrown.
  bool writeDefinition();
  // Both work files, complete, put in the place of the output's files together; throws
  // RuntimeError, which leaves the output as it was.
  void commit();

 private:
  DrivePath output_;
  TableLockHold mark_;
  platform::WorkFile data_;
  std::optional<platform::WorkFile> definition_;
};

// An output made ready for a job: the whole records it keeps before the job's (0 for one that is
// replaced) and its files.
struct PreparedOutput {
  long keptRecords = 0;
  std::unique_ptr<OutputFiles> files;
};

// The output preparation: the dialog made inert, the current record written back, the output's
// data file checked (an output to append to must have the table's item layout), the caption
// showing its records, and its files started with the table's design. On a refusal or a
// failure, told to the user, nothing is written, the dialog is usable again with the focus in its
// name box, and nothing is returned.
std::optional<PreparedOutput> prepareOutput(const DrivePath& output, ExistingOutput existing);

// The copy into a prepared output: its kept records, then what `copy` takes of the table, the
// output's files then put in place. False when stopped. A stop or a failure (thrown as the file
// layer's RuntimeError) leaves the output as it was.
bool writeOutputCopy(PreparedOutput& prepared, const TableCopy& copy,
                     const StopCheck& stopRequested = neverStop);

// An output that a job appends to over a while, hit by hit: the output's data work file holding
// the output's bytes, open as #3 while the job writes, and put in place with the definition file
// only when the job closes it, so that a crash or a failure leaves the output as it was. An
// output whose length is not a whole number of records takes new records after its length taken
// to the nearest whole number of records; none of its bytes before them change. Records put one
// after another are kept and written to #3 a block at a time: the work file is nobody's until it
// is put in place.
class OutputWorkFile {
 public:
  // Takes the prepared output's files. Throws the file layer's RuntimeError when the copy cannot
  // be made or opened; nothing is left.
  explicit OutputWorkFile(PreparedOutput prepared);
  // Without close(): #3 closed and the work file removed, the output as it was.
  ~OutputWorkFile();
  OutputWorkFile(const OutputWorkFile&) = delete;
  OutputWorkFile& operator=(const OutputWorkFile&) = delete;

  // The record number of the first record the job adds.
  long firstNewRecord() const { return firstNewRecord_; }
  // The record at record number recNo: its first 254 bytes, then CR LF.
  void put(long recNo, std::string_view record);
  // Records in the output as it will be.
  long count() const;
  // #3 closed and the output's files put in place; throws RuntimeError on a failure, which
  // leaves the output as it was.
  void close();

 private:
  void writeHeld();

  // Held, not looked up: the job's owner (a window of the program) may let it go only when the
  // program ends, after the program's file system was let go.
  std::shared_ptr<platform::FileSystem> fs_;
  std::unique_ptr<OutputFiles> files_;
  long firstNewRecord_ = 1;
  long count_ = 0;
  long heldFirst_ = 0;    // the record number of the first record in held_
  platform::Bytes held_;  // records put and not yet written to #3, one after another
};

// The dialog's caption: the output's name, ":" and the count of its records as given.
void showOutputCount(const Text& count);

// The job's end, told to the user and the dialog usable again, after a write that failed.
void reportFailedWrite(const std::exception& failure);

// The end question of a job, asked with yes and no only; true for "はい" (stay on the table).
bool askToStayOnTable(const Text& questionLine);

// Makes the output the current table, open as #1 at record 1, item 0. False when its
// definition file cannot be read (told by the reader): the current table stays open and current.
bool switchToOutput(const DrivePath& output);

// The page around the cursor loaded, the sheet redrawn and the status boxes told.
void showCursorPage();
// The end of a sort, once its window has closed: the open table shown from record 1, item 0, the
// caption naming it with its record count.
void showTableFromStart();

// Where a copy to the output left the user.
enum class CopyEnd {
  kNotCopied,  // nothing written, or a failure told: the dialog stays for another name
  kOnTable,    // copied; the user stays on the table
  kOnOutput,   // copied; the output is the table now
};

// "saveas": every record of the table copied to the output, which it replaces. Once the
// output-file dialog has closed on a copy, showSavedTable ends the job, the cell box focused on
// the output.
CopyEnd copyWholeTable();
void showSavedTable(CopyEnd end);
// "rtenki": the records of the designated record range appended to the output. Once the dialog
// has closed on a copy, showRangeCopiedTable shows the table the user is on.
CopyEnd copyRecordRange();
void showRangeCopiedTable(CopyEnd end);

}  // namespace zob
