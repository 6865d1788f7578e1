/*
 * Moves the current cell through the table and keeps the input box, the cached record and the file
 * in step with it. A jump stores the typed text in the cached record, writes the record back where
 * asked and only then moves, because the store works on the current position. The single steps do
 * not store the box but can empty it, so typed text has to be stored before they are called. A
 * step past either end of a record goes through stepRecordOnto to nextRecord or moveToPrevRecord.
 */
#include "sheet/cursor.h"

#include <algorithm>
#include <optional>

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/form1.h"
#include "sheet/id_numbering.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/frm_ok.h"
#include "speech/muted_speech.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

bool rangeDialogFollows() {
  return sheet().job == Job::kRangeDesignation;
}

// Onto `item` of the record below (nextRecord) or above (moveToPrevRecord); when the record
// left cannot be written back the cursor keeps its item too.
template <typename Step>
void stepRecordOnto(int item, Step step) {
  StorageState& st = storage();
  int left = st.currentItem;
  // Set before the step, whose redraw and status boxes already use the new item.
  st.currentItem = item;
  try {
    step(st.currentItem);
  } catch (...) {
    st.currentItem = left;
    throw;
  }
}

// One item on over all items, passing on to the next record after the last.
void stepOverAllItems() {
  StorageState& st = storage();
  // Items run from 0 to itemCount inclusive, so with itemCount 4 the wrap comes after item 4, the
  // fifth.
  if (st.currentItem < st.itemCount) {
    ++st.currentItem;
    return;
  }
  stepRecordOnto(0, nextRecord);
}

// Empties the cell box with speech off, so that its change handling says nothing.
void emptyInputBoxSilently() {
  MutedSpeech muted;
  form1().txtinputbox.setText(u"");
}

void showNewCell() {
  const StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

}  // namespace

bool fitsInRecord(const Text& text) {
  const int item = storage().currentItem;
  // Room equal to the item's width lets a text of any length through; otherwise the room is a
  // limit in bytes. With width 20 and room 14, 14 bytes pass and 15 fail.
  const int room = itemRoom(storage(), item);
  return room == storage().itemWidth.at(item) ||
         static_cast<int>(platform::toBytes(text).size()) <= room;
}

bool storeInputInCell() {
  const Text& typed = form1().txtinputbox.Text();
  if (!fitsInRecord(typed)) {
    platform::ui::Beep();
    return false;
  }
  storeTextInCell(storage(), typed);
  refreshSheet(storage().currentItem);
  return true;
}

void writeBackRecord() {
  if (flushRecord(storage())) setMainCaption();
}

void writeBackAtEnd() {
  if (!tableFileOpen()) return;
  platform::FileSystem& fs = platform::fileSystem();
  try {
    flushRecord(storage());
  } catch (const platform::RuntimeError& failure) {
    reportFailure(failure);
    try {
      fs.Close(kTableFile);
    } catch (const platform::RuntimeError&) {
      // Closing a table whose last record was just told lost loses nothing more.
    }
  }
}

bool storeTypedInput() {
  // A box of blanks counts as nothing typed: the cell keeps its value and the caller goes on.
  return platform::Trim(form1().txtinputbox.Text()).empty() || storeInputInCell();
}

bool storePendingInput() {
  if (!storeTypedInput()) return false;
  writeBackRecord();
  return true;
}

long lastRecordOrFirst() {
  return std::max(recordCount(storage(), kTableFile), 1L);
}

void jumpToCell(long record, int item) {
  StorageState& st = storage();
  // Lives to the end of the function, so movingFlag returns to 0 after an early return or a thrown
  // file error too.
  MovingCursor moving;
  if (!storeTypedInput()) return;
  form1().txtinputbox.setText(u"");
  // Comes while currentRecord still names the record being left; a failure throws before the
  // numbering or the position changes.
  writeBackRecord();
  sheet().idAutoUpdate = 0;
  st.currentRecord = record;
  st.currentItem = item;
  loadPage(storage(), st.currentRecord);
  refreshSheet(st.currentItem);
  showNewCell();
  form1().txtinputbox.SetFocus();
}

void jumpToItem(int item, bool writeBack) {
  MovingCursor moving;
  if (!storeTypedInput()) return;
  // Without the write-back the stored text waits in the cached record for a later one.
  if (writeBack) writeBackRecord();
  StorageState& st = storage();
  st.currentItem = item;
  refreshSheet(st.currentItem);
  showNewCell();
  form1().txtinputbox.SetFocus();
}

std::optional<int> entryItemFrom(int item) {
  const StorageState& st = storage();
  for (int step = 0; step <= st.itemCount; ++step) {
    // With itemCount 4 and item 3 the order tried is 3, 4, 0, 1, 2.
    int candidate = (item + step) % (st.itemCount + 1);
    if (sheet().entryItem[candidate] == 1) return candidate;
  }
  return std::nullopt;
}

void nextEntryItem() {
  StorageState& st = storage();
  SheetState& sh = sheet();
  std::optional<int> flagged;
  // The search starts one past the current item and reaches that item last, so a lone flagged item
  // is found again.
  if (sh.allItemsInput == 0) flagged = entryItemFrom((st.currentItem + 1) % (st.itemCount + 1));
  if (flagged) {
    // A find at or before the current item means the search went round and belongs to the next
    // record. With items 1 and 3 flagged and the cursor on 3, the next cell is item 1 one record
    // down.
    if (*flagged <= st.currentItem) {
      stepRecordOnto(*flagged, nextRecord);
      return;
    }
    st.currentItem = *flagged;
  } else {
    stepOverAllItems();
  }
  if (rangeDialogFollows()) return;
  showNewCell();
  refreshSheet(st.currentItem);
  if (sh.job == Job::kMoveItems) return;
  MutedSpeech muted;
  form1().txtinputbox.setText(u"");
  form1().txtinputbox.SetFocus();
}

void nextRecord(int& item) {
  StorageState& st = storage();
  SheetState& sh = sheet();
  if (!rangeDialogFollows()) writeBackRecord();
  // Counted after the write-back, which may have just added a record. With 10 records the step
  // from 10 to 11 passes and one from an untouched 11 beeps.
  long count = recordCount(storage(), kTableFile);
  if (st.currentRecord + 1 > count + 1) {
    platform::ui::Beep();
    return;
  }
  if (st.currentRecord + 1 == count + 1) {
    // A record's slot is its number less pageTop plus 2: with pageTop 1, record 11 takes slot 12.
    st.recordCache.at(st.currentRecord + 1 - st.pageTop + 2) = st.blankRecord;
  }
  ++st.currentRecord;
  if (rangeDialogFollows()) return;
  loadPage(storage(), st.currentRecord);
  if (sh.idAutoUpdate != 0) {
    sh.idNumber += 1;
    storeIdValue();
  }
  refreshSheet(item);
  showNewCell();
  if (sh.job == Job::kMoveRecords) return;
  emptyInputBoxSilently();
  form1().txtinputbox.SetFocus();
}

void moveToPrevItem() {
  StorageState& st = storage();
  if (st.currentItem > 0) {
    --st.currentItem;
  } else if (st.currentRecord == 1) {
    platform::ui::Beep();
    return;
  } else {
    // From item 0 of record 5, with itemCount 4, the cursor lands on item 4 of record 4.
    stepRecordOnto(st.itemCount, moveToPrevRecord);
  }
  if (rangeDialogFollows()) return;
  form1().txtinputbox.setText(u"");
  refreshSheet(st.currentItem);
  showNewCell();
  if (sheet().job != Job::kMoveItems) form1().txtinputbox.SetFocus();
}

void moveToPrevRecord(int /*item*/) {
  StorageState& st = storage();
  SheetState& sh = sheet();
  if (!rangeDialogFollows()) writeBackRecord();
  if (st.currentRecord == 1) {
    platform::ui::Beep();
    return;
  }
  // The untouched line after the last record is shown as a line beyond the end again.
  Bytes& left = st.recordCache.at(currentSlot(storage()));
  // Checked after the write-back, so a line just saved counts as a record and keeps its data.
  if (st.currentRecord > recordCount(storage(), kTableFile) && recordData(left) == st.blankRecord) {
    left = st.slashRecord;
  }
  --st.currentRecord;
  if (sh.idAutoUpdate != 0) {
    sh.idNumber -= 1;
    storeIdValue();
  }
  if (st.currentRecord >= st.pageTop) {
    if (rangeDialogFollows()) return;
    scrollPageUp(storage());
  } else {
    platform::ui::Beep();
    ++st.currentRecord;
    if (sh.idAutoUpdate != 0) sh.idNumber += 1;
  }
  refreshSheet(st.currentItem);
  showNewCell();
  // While records are being moved the box is neither emptied nor focused, as in nextRecord.
  if (sh.job == Job::kMoveRecords || rangeDialogFollows()) return;
  form1().txtinputbox.setText(u"");
  form1().txtinputbox.SetFocus();
}

}  // namespace zob
