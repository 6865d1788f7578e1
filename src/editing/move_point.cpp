#include "editing/move_point.h"

#include <algorithm>

#include "editing/jump_questions.h"
#include "platform/number/number.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "sheet/sheet_state.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

namespace key = platform::ui::key;
using platform::ui::Beep;
using platform::ui::shiftMask::kCtrl;

// Whether the point lies where an item or record move would leave the range where it is: on
// the range or right after it.
bool inNoMoveZone(long point, long first, long last) {
  return point >= first && point <= last + 1;
}

// Moves the point of an item or record move out of its no-move zone in the direction of `step`.
// Off the low end it beeps and goes on after the range; a range that reaches `highest` keeps the
// point in the zone with a beep, for Enter to refuse.
void leaveNoMoveZone(long& point, int step, long first, long last, long lowest, long highest) {
  while (inNoMoveZone(point, first, last)) {
    if (step > 0) {
      if (last >= highest) {
        Beep();
        return;
      }
      ++point;
    } else if (--point < lowest) {
      Beep();
      point = last + 2;
    }
  }
}

void pointAtItem(long item) {
  storage().currentItem = static_cast<int>(item);
  sheet().movePoint = item;
}

void pointAtRecord(long record) {
  storage().currentRecord = record;
  sheet().movePoint = record;
  loadPage(storage(), record);
}

// One item left or right.
bool stepItem(Job kind, int step) {
  const StorageState& st = storage();
  const SheetState& sh = sheet();
  long item = st.currentItem + step;
  if (item < 0 || item > st.itemCount) {
    Beep();
    return false;
  }
  if (kind == Job::kMoveItems)
    leaveNoMoveZone(item, step, sh.rangeFirstItem, sh.rangeLastItem, 0, st.itemCount - 2);
  pointAtItem(item);
  return true;
}

// Item 0 or the last item. An item range that holds that end points beside itself instead, and
// where there is no item there to point at, the move is given up.
PointMove itemToEnd(Job kind, bool last) {
  StorageState& st = storage();
  const SheetState& sh = sheet();
  int item = last ? st.itemCount : 0;
  if (kind == Job::kMoveItems && item >= sh.rangeFirstItem && item <= sh.rangeLastItem) {
    item = last ? sh.rangeFirstItem - 1 : sh.rangeLastItem + 1;
    st.currentItem = item;
    if (last ? item <= 0 : item >= st.itemCount) return PointMove::kGivenUp;
  }
  pointAtItem(item);
  return PointMove::kMoved;
}

bool itemByQuestion(Job kind) {
  const SheetState& sh = sheet();
  int item = askItemJump(storage().currentItem);
  if (kind == Job::kMoveItems && item >= sh.rangeFirstItem && item <= sh.rangeLastItem) {
    Beep();
    return false;
  }
  pointAtItem(item);
  return true;
}

// One record up or down.
bool stepRecord(Job kind, int step) {
  const StorageState& st = storage();
  const SheetState& sh = sheet();
  long n = tableRecords(storage());
  long record = st.currentRecord + step;
  if (record < 1 || (step > 0 && st.currentRecord >= n)) {
    Beep();
    return false;
  }
  if (kind == Job::kMoveRecords)
    leaveNoMoveZone(record, step, sh.rangeFirstRecord, sh.rangeLastRecord, 1, n);
  pointAtRecord(record);
  return true;
}

// Record 1 or the last record. A record move whose point is stuck on its range (Down found no
// room) keeps it there; one whose range reaches the last record has no point below it.
bool recordToEnd(Job kind, bool last) {
  const SheetState& sh = sheet();
  long n = tableRecords(storage());
  if (!last && sh.rangeFirstRecord == 0) {
    Beep();
    return false;
  }
  bool recordMove = kind == Job::kMoveRecords;
  if (last && recordMove && sh.rangeLastRecord >= n) return false;
  long record = last ? n : 1;
  if (recordMove && inNoMoveZone(sh.movePoint, sh.rangeFirstRecord, sh.rangeLastRecord))
    record = storage().currentRecord;
  pointAtRecord(record);
  return true;
}

// A jump by a page or to a typed record, kept within the table. A record move refuses a record
// inside its range; an item move's range holds every record.
bool recordJump(Job kind, long record) {
  const SheetState& sh = sheet();
  record = std::clamp(record, 1L, std::max(tableRecords(storage()), 1L));
  bool inRange = record >= sh.rangeFirstRecord && record <= sh.rangeLastRecord;
  if (kind == Job::kMoveItems || (kind == Job::kMoveRecords && inRange)) {
    Beep();
    return false;
  }
  pointAtRecord(record);
  return true;
}

long askedRecord() {
  double target = askRecordJump(storage().currentRecord);
  double last = static_cast<double>(std::max(tableRecords(storage()), 1L));
  return platform::CLng(std::clamp(target, 1.0, last));
}

}  // namespace

PointMove movePointByKey(Job kind, int keyCode, int shift) {
  const bool ctrl = shift == kCtrl;
  const long record = storage().currentRecord;
  const long page = storage().pageSize;
  auto moved = [](bool done) { return done ? PointMove::kMoved : PointMove::kUnmoved; };
  if (kind != Job::kMoveRecords) {
    if (keyCode == key::kLeft) return ctrl ? itemToEnd(kind, false) : moved(stepItem(kind, -1));
    if (keyCode == key::kRight) return ctrl ? itemToEnd(kind, true) : moved(stepItem(kind, 1));
    if (keyCode == 'H' && ctrl) return moved(itemByQuestion(kind));
  }
  if (kind != Job::kMoveItems) {
    if (keyCode == key::kUp) return moved(ctrl ? recordToEnd(kind, false) : stepRecord(kind, -1));
    if (keyCode == key::kDown) return moved(ctrl ? recordToEnd(kind, true) : stepRecord(kind, 1));
  }
  if (keyCode == key::kPageUp && shift == 0) return moved(recordJump(kind, record - page));
  if (keyCode == key::kPageDown && shift == 0) return moved(recordJump(kind, record + page));
  if (keyCode == 'J' && ctrl) return moved(recordJump(kind, askedRecord()));
  return PointMove::kUnmoved;
}

}  // namespace zob
