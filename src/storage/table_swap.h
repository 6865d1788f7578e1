#pragma once
// Rebuilding the open table through work files beside it, and putting them in its place.
//
// A job reads the table with a TableReader and writes the new records into a TableSwap: a work
// file of the data file beside it (and, for a job that changes the layout too, one of the
// definition file), this run's own (platform/files/work_file.h), so that runs working in one
// folder never meet in a file. Only commit() touches the table: it writes the work files out to
// the disk and renames them over the table's files, so the table is at every moment wholly old or
// wholly new. A data file and a definition file that change together are named first in a
// journal, the data file's name, ".~zj" and a number, that recoverTableFiles reads when the table
// is next opened: a swap cut short after the journal is finished, the table's other leftovers
// removed.
//
// Both classes work on the table they are given: its data file (fileDrive:filePath) open as #1
// with recordLength; neither takes another file number. File failures throw platform::RuntimeError
// with the runtime's number; a TableSwap that is dropped without commit() removes its work files
// and leaves the table as it was, still open as #1.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/durable.h"
#include "platform/files/work_file.h"
#include "storage/open_table.h"

namespace zob {

// Reads the table's records from its data file in large blocks: reading them in order,
// forwards or backwards, costs one system call per block, a jump to another record one more.
// A reader of another table's data file (by its drive path) reads it the same way, with the
// table's recordLength; the file must exist (53 otherwise).
class TableReader {
 public:
  explicit TableReader(const OpenTable& table);
  TableReader(const OpenTable& table, const Text& dataFile);
  ~TableReader();
  TableReader(const TableReader&) = delete;
  TableReader& operator=(const TableReader&) = delete;

  // Records in the table when the reader was made.
  long count() const { return count_; }
  // Record recNo (1 .. count()) as it is on disk, CR LF included; valid until the next get.
  std::string_view get(long recNo);
  // The same for records wanted in no order, or of which only a part is read, through a mapping
  // of the data file rather than a system call each; the block that get() holds stays. Valid as
  // long as the reader.
  std::string_view fetch(long recNo);
  // What follows the last whole record: a part of a record that the record count leaves out.
  std::string tail();

 private:
  platform::BulkReader file_;
  size_t length_;  // recordLength
  long count_;
  long first_ = 0;  // record number in buffer_'s first slot
  long held_ = 0;   // records in buffer_
  std::string buffer_;
};

class TableSwap {
 public:
  // Creates the data work file empty beside the table; a read-only data file raises 75. The table
  // must outlive the swap.
  explicit TableSwap(const OpenTable& table);
  ~TableSwap();
  TableSwap(const TableSwap&) = delete;
  TableSwap& operator=(const TableSwap&) = delete;

  // Appends one record to the data work file: the first 254 data bytes of `record` (padded with
  // blanks) and CR LF.
  void put(std::string_view record);
  // Appends bytes as they are: a record that a job leaves untouched, or the table's tail.
  void putAsIs(std::string_view bytes);
  // Room for the 254 data bytes of the next record of the data work file (CR LF follows them), for
  // the caller to fill before it next uses the swap.
  char* putInPlace();
  // Writes the layout held in the ref item lists (items 0 .. lastItem, with tableMemo) as a work
  // file of the definition file, so that commit() replaces it together with the data file; a
  // read-only definition file raises 75, and so does one that is not in the data file's folder
  // (a table whose two links lead to two folders), which no rename could replace with it at once.
  void putLayout(int lastItem);
  // Replaces the table's data file (and its definition file after putLayout) by the work files
  // and opens the data file again as #1 with recordLength.
  void commit();

 private:
  void renamePair();

  const OpenTable& table_;
  // Drive paths of the table's files as a job writes them: for a table kept as a link, the file
  // the link names, so that the link stays and leads to the new table.
  Text dataFile_;
  Text itemFile_;
  platform::WorkFile dataWork_;
  platform::BulkWriter work_;
  std::optional<platform::WorkFile> itemWork_;  // after putLayout
};

// Appends `record` to `records` as TableSwap::put writes it, for records made apart from the swap
// and handed to it with putAsIs.
void appendSwapRecord(Bytes& records, std::string_view record);

// A work file beside a file of a table, and that file: drive paths in one folder.
struct FileSwap {
  Text work;
  Text target;
};

// Puts work files in the place of their targets, all in `folder` (drive:folder\), together: the
// journal naming them (this run's, named after the first target) is written to the disk first, and
// `journaled` called (from then on the work files are the journal's), then the renames are made and
// the journal removed. A stop during the renames leaves the journal for recoverTableFiles to finish
// when the table is next opened or written. The work files' bytes must be on the disk. Failures
// throw platform::RuntimeError; before `journaled` nothing has changed, and a journal that could
// not be written whole is gone.
void swapTableFiles(const Text& folder, const std::vector<FileSwap>& swaps,
                    const std::function<void()>& journaled);

// Brings the table drive:path back to a whole table after jobs that never ended: finishes each
// swap of the table whose journal is complete and that no live run holds, then removes the work
// files such jobs left (work_files.h): the work files and journals of its data and definition
// files (a sort's among them), in the current folder those of the clip file and the paste-undo
// file. Only what this program could have written for the table is obeyed: a journal named after
// its data file, of the user who runs, naming the table's own work files of that user and the
// table's two files, none a link. Only files named exactly as a run names them, and that no live
// run holds, go; every other file stays, so does a work file that cannot be removed. Returns the
// journals in the table's folder that no live run holds and that were left as they are (another
// table's, or one not to obey), drive paths for the user to be told of. Does nothing in a folder
// that does not exist.
std::vector<Text> recoverTableFiles(const Text& path, const Text& drive);

// Puts a data work file and a definition work file in the place of a table's two files (drive
// paths in one folder) together, through swapTableFiles: the table is at every moment wholly old
// or wholly new, a stop between the renames finished when the table is next recovered. Their
// bytes are brought to the disk first. Failures throw platform::RuntimeError; one before the
// journal is written leaves both work files to their objects.
void putTableFilesInPlace(platform::WorkFile& data, const Text& dataFile, platform::WorkFile& items,
                          const Text& itemFile);

}  // namespace zob
