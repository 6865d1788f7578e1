#include "storage/record_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/files/file_errors.h"
#include "platform/files/file_system.h"
#include "storage/records.h"
#include "storage/table_lock.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

constexpr char kCrLf[] = "\r\n";

Bytes& slot(OpenTable& table, int index) {
  checkIndex(index, kCacheSlots);
  return table.recordCache[index];
}

// The runtime opens a read-only file for reading alone; a table must take its records back, so
// such a data file cannot be opened as one.
void refuseReadOnly(const Text& dataFile) {
  platform::FileSystem& fs = platform::fileSystem();
  if (fs.FileExists(dataFile) && (fs.GetAttr(dataFile) & platform::attr::kReadOnly) != 0)
    throw TableReadOnly();
}

// Only a file holds records: a folder, a device or a pipe in the data file's place (itself or
// where a link leads) is refused before anything of it is read.
// A name that names no file (none given, or one the file system refuses) is left to the reading
// of its definition file to tell.
void refuseOtherThanAFile(const Text& dataFile) {
  if (dataFile.ends_with(u'\\')) return;
  struct stat st {};
  std::string host;
  try {
    host = platform::fileSystem().hostPath(dataFile);
  } catch (const platform::RuntimeError&) {
    return;
  }
  if (::stat(host.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw TableNotAFile();
}

bool endsInCrLf(long recNo) {
  return getRecord(kTableFile, recNo).ends_with(kCrLf);
}

// A data file whose first or last record does not end in CR LF holds lines of some other length
// or none: read as records of recordLength, every record written back would overwrite two bytes
// of its text with a line end. Two records tell it without reading the whole file. Bytes after
// the last whole record (a last line shorter than a record, or without its end) are no record:
// the table would show, count, save and export one line less than its file holds.
void refuseOtherLineLengths(const OpenTable& table) {
  const long count = recordCount(table, kTableFile);
  if (platform::fileSystem().Lof(kTableFile) % table.recordLength != 0 ||
      (count > 0 && (!endsInCrLf(1) || !endsInCrLf(count))))
    throw platform::fileError(platform::err::kBadRecordLength);
}

// A data file its owner may not read is told as such, not as a file of another kind: by its
// permission bits, as the runtime tells a read-only file, or by the system's refusal.
void refuseUnreadable(const Text& dataFile) {
  struct stat st {};
  const std::string host = platform::fileSystem().hostPath(dataFile);
  if (::stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  if ((st.st_mode & S_IRUSR) == 0 || ::access(host.c_str(), R_OK) != 0) throw TableUnreadable();
}

// A data file that this user may read but not write (another user's, whose permission bits leave
// others reading alone) is told as such: a table must take its records back. Read-only by its own
// bits it is refused as read-only before this.
void refuseUnwritable(const Text& dataFile) {
  const std::string host = platform::fileSystem().hostPath(dataFile);
  if (::faccessat(AT_FDCWD, host.c_str(), W_OK, AT_EACCESS) != 0 &&
      (errno == EACCES || errno == EPERM))
    throw TableUnwritable();
}

void readIntoWorkSlot1(OpenTable& table, long recNo) {
  if (recNo <= recordCount(table, kTableFile)) slot(table, 1) = getRecord(kTableFile, recNo);
}

}  // namespace

TableUnreadable::TableUnreadable()
    : platform::RuntimeError(platform::err::kPermissionDenied, "Permission denied") {}

TableUnwritable::TableUnwritable()
    : platform::RuntimeError(platform::err::kPermissionDenied, "Permission denied for writing") {}

TableReadOnly::TableReadOnly()
    : platform::RuntimeError(platform::err::kPathFileAccess, "Table is read-only") {}

TableNotAFile::TableNotAFile()
    : platform::RuntimeError(platform::err::kPathFileAccess, "Table is no file") {}

int currentSlot(const OpenTable& table) {
  return static_cast<int>(table.currentRecord - table.pageTop + 2);
}

void loadPage(OpenTable& table, long recNo) {
  long count = recordCount(table, kTableFile);
  table.pageTop = std::clamp(recNo - table.pageSize / 2 + 1, 1L, std::max(recNo, 1L));
  for (int k = 1; k <= table.pageSize; ++k) {
    long record = table.pageTop + k - 1;
    if (record <= count)
      slot(table, k + 1) = getRecord(kTableFile, record);
    else
      slot(table, k + 1) = record == recNo ? table.blankRecord : table.slashRecord;
  }
}

void scrollPageUp(OpenTable& table) {
  if (table.currentRecord == 1 || table.pageTop == 1) return;
  --table.pageTop;
  for (int i = table.pageSize - 1; i >= 1; --i) slot(table, i + 2) = slot(table, i + 1);
  slot(table, 2) = getRecord(kTableFile, table.pageTop);
}

bool flushRecord(OpenTable& table) {
  if (table.pageHoldsWidthPreview) return false;
  Bytes data = recordData(slot(table, currentSlot(table)));
  if (table.currentRecord > recordCount(table, kTableFile)) {
    if (data == table.slashRecord || data == table.blankRecord) return false;
    putRecord(table, kTableFile, table.currentRecord, data + kCrLf);
    return true;
  }
  // The record keeps the bytes that end it on disk, and one that holds what the disk holds is
  // not written at all: moving through a table leaves its file as it was, whatever ends its lines.
  const Bytes onDisk = getRecord(kTableFile, table.currentRecord);
  const Bytes record = data + onDisk.substr(std::min(onDisk.size(), data.size()));
  if (record == onDisk) return false;
  putRecord(table, kTableFile, table.currentRecord, record);
  return table.currentRecord == recordCount(table, kTableFile);
}

Text getCellText(OpenTable& table, int item) {
  return platform::toText(itemBytes(table, slot(table, currentSlot(table)), item));
}

Text getWorkItem1(OpenTable& table, int item) {
  return platform::toText(itemBytes(table, slot(table, 1), item));
}

Text getItemOfRecord(OpenTable& table, long recNo, int item) {
  slot(table, 0) = getRecord(kTableFile, recNo);
  return platform::toText(itemBytes(table, slot(table, 0), item));
}

void setWorkItem1(OpenTable& table, const Text& value, int item) {
  slot(table, 1) = withItemValue(table, slot(table, 1), item, value);
}

void setWorkItem0(OpenTable& table, const Text& value, int item) {
  slot(table, 0) = withItemValue(table, slot(table, 0), item, value);
}

void storeTextInCell(OpenTable& table, const Text& input) {
  Bytes& current = slot(table, currentSlot(table));
  current = withItemValue(table, current, table.currentItem, input);
}

void resetTableModel(OpenTable& table) {
  computeItemStarts(table.itemWidth, table.itemCount, table.itemStart);
  table.currentRecord = std::clamp(table.currentRecord, 1L, recordCount(table, kTableFile) + 1);
  readIntoWorkSlot1(table, table.currentRecord);
  loadPage(table, table.currentRecord);
}

ItemFileOutcome openTableModel(OpenTable& table, const Text& path, const Text& drive) {
  const Text dataFile = drive + u":" + path;
  TableLockHold lock(dataFile);  // before anything of a table another run holds is touched
  refuseOtherThanAFile(dataFile);
  table.journalsLeft = recoverTableFiles(path, drive);
  ItemFileOutcome outcome = readItemFile(table, path, drive);
  if (outcome.failed()) return outcome;
  platform::FileSystem& fs = platform::fileSystem();
  fs.Close(kTableFile);
  refuseUnreadable(dataFile);
  refuseReadOnly(dataFile);
  refuseUnwritable(dataFile);
  fs.Open(dataFile, platform::OpenMode::kRandom, kTableFile, table.recordLength);
  try {
    refuseOtherLineLengths(table);
  } catch (const platform::RuntimeError&) {
    fs.Close(kTableFile);
    throw;
  }
  lock.keepAlone();
  table.filePath = path;
  table.fileDrive = drive;
  computeItemStarts(table.itemWidth, table.itemCount, table.itemStart);
  table.currentRecord = 1;
  table.currentItem = 0;
  readIntoWorkSlot1(table, 1);
  loadPage(table, 1);
  return outcome;
}

}  // namespace zob
