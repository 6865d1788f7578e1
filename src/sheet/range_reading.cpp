/*
 * Builds the text of the designated range from the table file's records and speaks it.
 * rangeReading chooses collectItems or collectRecords by the range kind and puts a lead phrase in
 * front; Hread wraps it in the checks on speech mode and pacing. The collecting loops count
 * upward, so the shared bounds are put in ascending order first.
 */
#include "sheet/range_reading.h"

#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/range_keys.h"
#include "sheet/sheet_state.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::Bytes;
using platform::Text;

constexpr size_t kReadingLimit = 51000;  // bytes, past which every record adds the warning
const Bytes kNextRecord = platform::toBytes(u"次記録");
const Bytes kOverflow = platform::toBytes(u"50000文字の読み込みバッファがオーバしました");

// The bytes of items firstItem .. lastItem of a record line, blanks at both ends removed.
Bytes itemsPiece(const Bytes& line, int firstItem, int lastItem) {
  const StorageState& st = storage();
  // Item starts count from 1. With a start of 5, and a last item starting at 9 with width 4, the
  // piece ends at byte 12, so 8 bytes are taken from offset 4. An item index outside the arrays
  // throws through at().
  int from = st.itemStart.at(firstItem);
  int to = st.itemStart.at(lastItem) + st.itemWidth.at(lastItem) - 1;
  // substr throws when its offset lies past the end, so the offset is held to the line's length. A
  // line too short for the items gives an empty piece.
  return Bytes(trimBlankBytes(
      std::string_view(line).substr(std::min<size_t>(from - 1, line.size()), to - from + 1)));
}

Bytes collectItems(long firstRec, long lastRec, int firstItem, int lastItem) {
  Bytes collected;
  for (long r = firstRec; r <= lastRec; ++r) {
    collected += itemsPiece(getRecord(kTableFile, r), firstItem, lastItem) + kNextRecord;
    if (collected.size() > kReadingLimit) collected += kOverflow;
  }
  return collected;
}

Bytes collectRecords(long firstRec, long lastRec) {
  Bytes collected;
  // Whole records are joined as getRecord returns them, without the trimming and the size check of
  // collectItems.
  for (long r = firstRec; r <= lastRec; ++r) collected += getRecord(kTableFile, r) + kNextRecord;
  return collected;
}

void orderRange() {
  SheetState& sh = sheet();
  // This writes to the shared state: a range designated from 9 up to 4 stays 4 to 9 for whoever
  // reads it next.
  orderPair(sh.rangeFirstRecord, sh.rangeLastRecord);
  orderPair(sh.rangeFirstItem, sh.rangeLastItem);
}

}  // namespace

Text rangeReading() {
  orderRange();
  const SheetState& sh = sheet();
  switch (sh.rangeKind) {
    case kCellBlock:
      return u"たいかく範囲あり" +
             platform::toText(collectItems(sh.rangeFirstRecord, sh.rangeLastRecord,
                                           sh.rangeFirstItem, sh.rangeLastItem));
    case kRecordRange:
      return u"記録範囲あり" +
             platform::toText(collectRecords(sh.rangeFirstRecord, sh.rangeLastRecord));
    case kItemRange:
      // An item range runs over the whole table, so its record bounds are not used.
      return u"項目範囲あり" + platform::toText(collectItems(1, recordCount(storage(), kTableFile),
                                                             sh.rangeFirstItem, sh.rangeLastItem));
    default:
      return Text();
  }
}

void Hread() {
  if (speech().speechMode == 0) return;
  orderRange();
  // Waiting events run here and may change the range, which is why rangeReading orders the bounds
  // again.
  platform::ui::DoEvents();
  Text reading = rangeReading();
  // The text is tested first, so with no range the pacing check is not made at all.
  if (reading.empty() || !pacingPasses()) return;
  if (sheet().rangeKind != kRecordRange) reading = platform::Trim(reading);
  talk(reading);
}

}  // namespace zob
