#pragma once
// One table, one writer: the table open in a run is marked as in use by a lock file beside its
// data file, ".~lock." and the file's name and "#", holding who opened it (user, host, process)
// and when. The run holds an advisory lock (flock) on that file as long as the table is its
// own; the system drops it when the process ends, however it ends, so a file left by a run
// that was killed is recognised as stale and taken over, the user to be told. The file is
// removed by its holder when it opens another table and at the end of the run.
//
// The lock file is readable by every user and the flock is taken on a descriptor for reading when
// this user may not write it, so that a table held by a run of another user is refused too. A
// lock file that is a link, anything but a file, or a file of other names too (a hard link), is
// refused rather than passed by: nothing marked through it would hold, and what is written to it
// would reach the other names. A folder where no lock file can be made (read-only) marks
// nothing: whoever can write there can write the table too, and nobody else can.
//
// Jobs that write a table beside the open one hold its mark while they write (files/
// output_jobs.h), so that they never write over a table another run has open.

#include <vector>

#include "platform/error.h"
#include "platform/text/encoding.h"

namespace zob {

// Raised when the table is held by another running instance (70, as a file in use).
class TableInUse : public platform::RuntimeError {
 public:
  TableInUse();
};

// Raised when the table's lock file is a link, anything but a file, or a file of more names (75).
class TableLockNotAFile : public platform::RuntimeError {
 public:
  TableLockNotAFile();
};

// While a table is being opened or written: marks the data file drive:path as this run's (at once,
// so that nothing of another run's table is touched), throwing TableInUse when another run holds
// it and TableLockNotAFile for a lock name that is no file. keepAlone() makes it the mark of the
// run's current table and drops the mark of the one before; destroyed without it, a mark taken
// here is dropped again unless it is the current table's, and the other marks stay.
class TableLockHold {
 public:
  explicit TableLockHold(const platform::Text& dataFile);
  ~TableLockHold();
  TableLockHold(const TableLockHold&) = delete;
  TableLockHold& operator=(const TableLockHold&) = delete;
  void keepAlone();

 private:
  std::string lockFile_;
  bool holding_ = false;
};

// The data files (drive paths) whose marks, left by runs that ended, were taken over since the
// last call: for the user to be told that they were cleared.
std::vector<platform::Text> takeStaleMarksTaken();

// The lock file's host path for a data file's host path.
std::string tableLockFile(const std::string& hostDataFile);
// Drops every mark of this run and removes its lock files.
void releaseTableLocks();

}  // namespace zob
