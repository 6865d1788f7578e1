#pragma once
// One table, one writer: the table open in a run is marked as in use by a lock file beside its
// data file, ".~lock." and the file's name and "#", holding who opened it (user, host, process)
// and when. The run holds an advisory lock (flock) on that file as long as the table is its
// own; the system drops it when the process ends, however it ends, so a file left by a run
// that was killed is recognised as stale and taken over. The file is removed by its holder
// when it opens another table and at the end of the run.
//
// A folder where no lock file can be made (read-only) marks nothing: whoever can write there
// can write the table too, and nobody else can.

#include "platform/error.h"
#include "platform/text/encoding.h"

namespace zob {

// Raised when the table is held by another running instance (70, as a file in use).
class TableInUse : public platform::RuntimeError {
 public:
  TableInUse();
};

// While a table is being opened: marks the data file drive:path as this run's (at once, so that
// nothing of another run's table is touched), throwing TableInUse when another run holds it.
// keepAlone() makes it the run's only mark once the table is open; destroyed without it, a mark
// taken here is dropped again and the marks held before stay.
class TableLockHold {
 public:
  explicit TableLockHold(const platform::Text& dataFile);
  ~TableLockHold();
  TableLockHold(const TableLockHold&) = delete;
  TableLockHold& operator=(const TableLockHold&) = delete;
  void keepAlone();

 private:
  std::string lockFile_;
  bool taken_ = false;
  bool kept_ = false;
};

// The lock file's host path for a data file's host path.
std::string tableLockFile(const std::string& hostDataFile);
// Drops every mark of this run and removes its lock files.
void releaseTableLocks();

}  // namespace zob
