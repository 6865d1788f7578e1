/*
 * Builds the phrase for the current cell or the current record from the cached bytes and hands it
 * to talk. Both functions go through mayTalk first; its pacing test already starts the next
 * interval, so they use the unpaced talk, where talkIfIdle would test again and drop the text.
 */
#include "speech/spoken_cell.h"

#include <algorithm>

#include "platform/files/file_system.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "sheet/sheet_state.h"
#include "speech/edit_phrases.h"
#include "speech/speech.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// Without an open table there is no current record to read.
bool mayTalk() {
  // pacingPasses changes lastTalkTime, so it stands last: a key pressed with no table open or with
  // speech off leaves the pacing as it was.
  return platform::fileSystem().isOpen(kTableFile) && speech().speechMode != 0 && pacingPasses();
}

const Bytes& currentRecordBytes() {
  return storage().recordCache.at(currentSlot(storage()));
}

Text recordNumber() {
  return platform::CStr(storage().currentRecord);
}

}  // namespace

void talkCurrentCell() {
  if (!mayTalk()) return;
  const StorageState& st = storage();
  const SpeechState& sp = speech();
  int item = st.currentItem;
  Text cell = wholeTextOrBlank(platform::toText(itemBytes(storage(), currentRecordBytes(), item)));
  Text said = sp.talkTag3 + cell + sp.talkPause + u"ギョウ" + recordNumber() + u" 項目" +
              platform::CStr(item) + platform::Trim(st.itemName.at(item));
  talk(said);
}

void talkCurrentRecord() {
  if (!mayTalk()) return;
  const StorageState& st = storage();
  const SheetState& sh = sheet();
  const SpeechState& sp = speech();
  Text said = sp.talkPause + u"ギョウ" + recordNumber() + u" " + sp.talkTag3;
  const Bytes& record = currentRecordBytes();
  if (sh.rangeKind != kNoRange && sh.rangeKind != kRecordRange) {
    // The range may have been marked backwards: first item 5 and last item 3 read items 3 to 5.
    int first = std::min(sh.rangeFirstItem, sh.rangeLastItem);
    int last = std::max(sh.rangeFirstItem, sh.rangeLastItem);
    int start = st.itemStart.at(first);
    // One slice from the first item's start to the last item's end: starts 11 and 21 and a last
    // width of 5 give 21 + 5 − 11 = 15.
    int width = st.itemStart.at(last) + st.itemWidth.at(last) - start;
    said += platform::toText(cellBytes(record, start, width)) + u"ｺｳﾓｸﾊﾝｲ指定ｱﾘ";
  } else {
    said += platform::Trim(platform::toText(recordData(record)));
  }
  talk(said);
}

}  // namespace zob
