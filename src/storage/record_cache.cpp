#include "storage/record_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/files/file_errors.h"
#include "platform/files/file_system.h"
#include "storage/records.h"
#include "storage/table_lock.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

constexpr char kCrLf[] = "\r\n";

Bytes& slot(int index) {
  checkIndex(index, kCacheSlots);
  return storage().recordCache[index];
}

// The runtime opens a read-only file for reading alone; a table must take its records back, so
// such a data file cannot be opened as one (75, as a read-only medium refuses it).
void refuseReadOnly(const Text& dataFile) {
  platform::FileSystem& fs = platform::fileSystem();
  if (fs.FileExists(dataFile) && (fs.GetAttr(dataFile) & platform::attr::kReadOnly) != 0)
    throw platform::fileError(platform::err::kPathFileAccess);
}

bool endsInCrLf(long recNo) {
  return getRecord(kTableFile, recNo).ends_with(kCrLf);
}

// A data file whose first or last record does not end in CR LF holds lines of some other length
// or none: read as records of recordLength, every record written back would overwrite two bytes
// of its text with a line end. Two records tell it without reading the whole file.
void refuseOtherLineLengths() {
  const long count = recordCount(kTableFile);
  if (count > 0 && (!endsInCrLf(1) || !endsInCrLf(count)))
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

void readIntoWorkSlot1(long recNo) {
  if (recNo <= recordCount(kTableFile)) slot(1) = getRecord(kTableFile, recNo);
}

}  // namespace

TableUnreadable::TableUnreadable()
    : platform::RuntimeError(platform::err::kPermissionDenied, "Permission denied") {}

int currentSlot() {
  return static_cast<int>(storage().currentRecord - storage().pageTop + 2);
}

void loadPage(long recNo) {
  StorageState& st = storage();
  long count = recordCount(kTableFile);
  st.pageTop = std::clamp(recNo - st.pageSize / 2 + 1, 1L, std::max(recNo, 1L));
  for (int k = 1; k <= st.pageSize; ++k) {
    long record = st.pageTop + k - 1;
    if (record <= count)
      slot(k + 1) = getRecord(kTableFile, record);
    else
      slot(k + 1) = record == recNo ? st.blankRecord : st.slashRecord;
  }
}

void scrollPageUp() {
  StorageState& st = storage();
  if (st.currentRecord == 1 || st.pageTop == 1) return;
  --st.pageTop;
  for (int i = st.pageSize - 1; i >= 1; --i) slot(i + 2) = slot(i + 1);
  slot(2) = getRecord(kTableFile, st.pageTop);
}

bool flushRecord() {
  const StorageState& st = storage();
  if (st.pageHoldsWidthPreview) return false;
  Bytes data = recordData(slot(currentSlot()));
  if (st.currentRecord > recordCount(kTableFile)) {
    if (data == st.slashRecord || data == st.blankRecord) return false;
    putRecord(kTableFile, st.currentRecord, data + kCrLf);
    return true;
  }
  // The record keeps the bytes that end it on disk, and one that holds what the disk holds is
  // not written at all: moving through a table leaves its file as it was, whatever ends its lines.
  const Bytes onDisk = getRecord(kTableFile, st.currentRecord);
  const Bytes record = data + onDisk.substr(std::min(onDisk.size(), data.size()));
  if (record == onDisk) return false;
  putRecord(kTableFile, st.currentRecord, record);
  return st.currentRecord == recordCount(kTableFile);
}

Text getCellText(int item) {
  return platform::toText(itemBytes(slot(currentSlot()), item));
}

Text getWorkItem1(int item) {
  return platform::toText(itemBytes(slot(1), item));
}

Text getItemOfRecord(long recNo, int item) {
  slot(0) = getRecord(kTableFile, recNo);
  return platform::toText(itemBytes(slot(0), item));
}

void setWorkItem1(const Text& value, int item) {
  slot(1) = withItemValue(slot(1), item, value);
}

void setWorkItem0(const Text& value, int item) {
  slot(0) = withItemValue(slot(0), item, value);
}

void storeTextInCell(const Text& input) {
  Bytes& current = slot(currentSlot());
  current = withItemValue(current, storage().currentItem, input);
}

void resetTableModel() {
  StorageState& st = storage();
  computeItemStarts(st.itemWidth, st.itemCount, st.itemStart);
  st.currentRecord = std::clamp(st.currentRecord, 1L, recordCount(kTableFile) + 1);
  readIntoWorkSlot1(st.currentRecord);
  loadPage(st.currentRecord);
}

ItemFileOutcome openTableModel(const Text& path, const Text& drive) {
  const Text dataFile = drive + u":" + path;
  TableLockHold lock(dataFile);  // before anything of a table another run holds is touched
  recoverTableFiles(path, drive);
  ItemFileOutcome outcome = readItemFile(path, drive);
  if (outcome.failed()) return outcome;
  StorageState& st = storage();
  platform::FileSystem& fs = platform::fileSystem();
  fs.Close(kTableFile);
  refuseUnreadable(dataFile);
  refuseReadOnly(dataFile);
  fs.Open(dataFile, platform::OpenMode::kRandom, kTableFile, st.recordLength);
  try {
    refuseOtherLineLengths();
  } catch (const platform::RuntimeError&) {
    fs.Close(kTableFile);
    throw;
  }
  lock.keepAlone();
  st.filePath = path;
  st.fileDrive = drive;
  computeItemStarts(st.itemWidth, st.itemCount, st.itemStart);
  st.currentRecord = 1;
  st.currentItem = 0;
  readIntoWorkSlot1(1);
  loadPage(1);
  return outcome;
}

}  // namespace zob
