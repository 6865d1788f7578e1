#include "editing/move_point.h"

#include <algorithm>

#include "editing/jump_questions.h"
#include "platform/number/number.h"
#include "platform/ui/runtime.h"
#include "sheet/sheet_state.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::ui::Beep;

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

// A jump by a page or to a typed record, kept within the table. A record move refuses a record
// inside its range; an item move's range holds every record.
PointMove recordJump(Job kind, long record) {
  const SheetState& sh = sheet();
  record = std::clamp(record, 1L, std::max(tableRecords(storage()), 1L));
  bool inRange = record >= sh.rangeFirstRecord && record <= sh.rangeLastRecord;
  if (kind == Job::kMoveItems || (kind == Job::kMoveRecords && inRange)) {
    Beep();
    return PointMove::kUnmoved;
  }
  pointAtRecord(record);
  return PointMove::kMoved;
}

}  // namespace

PointMove stepItemPoint(Job kind, int step) {
  const StorageState& st = storage();
  const SheetState& sh = sheet();
  long item = st.currentItem + step;
  if (item < 0 || item > st.itemCount) {
    Beep();
    return PointMove::kUnmoved;
  }
  if (kind == Job::kMoveItems)
    leaveNoMoveZone(item, step, sh.rangeFirstItem, sh.rangeLastItem, 0, st.itemCount - 2);
  pointAtItem(item);
  return PointMove::kMoved;
}

// An item range that holds that end points beside itself instead, and where there is no item
// there to point at, the move is given up.
PointMove itemEndPoint(Job kind, bool last) {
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

PointMove askedItemPoint(Job kind) {
  const SheetState& sh = sheet();
  int item = askItemJump(storage().currentItem);
  if (kind == Job::kMoveItems && item >= sh.rangeFirstItem && item <= sh.rangeLastItem) {
    Beep();
    return PointMove::kUnmoved;
  }
  pointAtItem(item);
  return PointMove::kMoved;
}

PointMove stepRecordPoint(Job kind, int step) {
  const StorageState& st = storage();
  const SheetState& sh = sheet();
  long n = tableRecords(storage());
  long record = st.currentRecord + step;
  if (record < 1 || (step > 0 && st.currentRecord >= n)) {
    Beep();
    return PointMove::kUnmoved;
  }
  if (kind == Job::kMoveRecords)
    leaveNoMoveZone(record, step, sh.rangeFirstRecord, sh.rangeLastRecord, 1, n);
  pointAtRecord(record);
  return PointMove::kMoved;
}

// A record move whose point is stuck on its range (Down found no room) keeps it there; one whose
// range reaches the last record has no point below it.
PointMove recordEndPoint(Job kind, bool last) {
  const SheetState& sh = sheet();
  long n = tableRecords(storage());
  if (!last && sh.rangeFirstRecord == 0) {
    Beep();
    return PointMove::kUnmoved;
  }
  bool recordMove = kind == Job::kMoveRecords;
  if (last && recordMove && sh.rangeLastRecord >= n) return PointMove::kUnmoved;
  long record = last ? n : 1;
  if (recordMove && inNoMoveZone(sh.movePoint, sh.rangeFirstRecord, sh.rangeLastRecord))
    record = storage().currentRecord;
  pointAtRecord(record);
  return PointMove::kMoved;
}

PointMove pagePoint(Job kind, int pages) {
  const StorageState& st = storage();
  return recordJump(kind, st.currentRecord + pages * static_cast<long>(st.pageSize));
}

PointMove askedRecordPoint(Job kind) {
  double target = askRecordJump(storage().currentRecord);
  double last = static_cast<double>(std::max(tableRecords(storage()), 1L));
  return recordJump(kind, platform::CLng(std::clamp(target, 1.0, last)));
}

}  // namespace zob
