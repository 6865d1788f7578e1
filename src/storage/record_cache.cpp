#include "storage/record_cache.h"

#include <algorithm>

#include "platform/files/file_errors.h"
#include "platform/files/file_system.h"
#include "storage/records.h"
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

void readIntoWorkSlot1(long recNo) {
  if (recNo <= recordCount(kTableFile)) slot(1) = getRecord(kTableFile, recNo);
}

}  // namespace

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
  bool pastEnd = st.currentRecord > recordCount(kTableFile);
  if (pastEnd && (data == st.slashRecord || data == st.blankRecord)) return false;
  putRecord(kTableFile, st.currentRecord, data + kCrLf);
  return st.currentRecord >= recordCount(kTableFile);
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
  recoverTableFiles(path, drive);
  ItemFileOutcome outcome = readItemFile(path, drive);
  if (outcome.failed()) return outcome;
  StorageState& st = storage();
  platform::FileSystem& fs = platform::fileSystem();
  fs.Close(kTableFile);
  const Text dataFile = drive + u":" + path;
  refuseReadOnly(dataFile);
  fs.Open(dataFile, platform::OpenMode::kRandom, kTableFile, st.recordLength);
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
