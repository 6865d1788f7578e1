/*
 * Numbers records through their ID item: the counter idNumber is turned into text, fitted to item
 * 0's width and put into the cached slot of the current record. Switching the mode on runs from
 * toggleIdAuto through the question to startIdNumbering, which sets the counter before writing it.
 * Both ways of storing share one writer, which leaves in editedCellText what the status boxes are
 * handed next, so they are updated after it.
 */
#include "sheet/id_numbering.h"

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "sheet/form1.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/frm_ok.h"
#include "speech/text_input_dialog.h"
#include "storage/half_width.h"
#include "storage/record_cache.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// Item 0 of the current record's slot becomes the counter; the status boxes are handed the cell
// when the cursor stands on it.
void writeIdIntoCurrentRecord() {
  StorageState& st = storage();
  SheetState& sh = sheet();
  const size_t width = st.itemWidth[0];
  Bytes id = platform::toBytes(idValueText(sh.idNumber));
  // "L" keeps the first width bytes, any other alignment the last: at width 3, 12 becomes "12 " or
  // " 12", and 1234 is cut to "123" or "234".
  Bytes field = st.itemAlign[0] == u"L"
                    ? (id + st.blankRecord).substr(0, width)
                    : Bytes(st.blankRecord + id).substr(st.blankRecord.size() + id.size() - width);
  Bytes& slot = st.recordCache.at(currentSlot(storage()));
  // The bytes behind item 0 stay as they were; a slot no longer than the item becomes the field
  // alone.
  slot = field + (slot.size() > width ? slot.substr(width) : Bytes());
  sh.editedCellText = st.currentItem == 0 ? platform::toText(field) : Text();
}

}  // namespace

Text idValueText(float idNumber) {
  return platform::Trim(platform::Str(idNumber));
}

void storeIdValue() {
  writeIdIntoCurrentRecord();
  setMainCaption();
  const StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, sheet().editedCellText);
}

void startIdNumbering(const Text& answer) {
  SheetState& sh = sheet();
  if (answer.empty()) {
    sh.idAutoUpdate = 0;
    return;
  }
  sh.idAutoUpdate = 1;
  sh.idNumber = static_cast<float>(platform::Val(toHalfWidthInput(answer)));
  writeIdIntoCurrentRecord();
  StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, sh.editedCellText);
  refreshSheet(st.currentItem);
}

void toggleIdAuto() {
  StorageState& st = storage();
  SheetState& sh = sheet();
  if (st.itemCount == 0) {
    msgOK(u"項目区切り数０の場合は、この機能は使えません", u"注意");
    return;
  }
  if (sh.idAutoUpdate == 0) {
    sh.idAutoUpdate = 1;
    startIdNumbering(
        askText(u"ＩＤ項目は自動更新されます。初期値を入れて下さい。", u"ID番号の初期値", u"1"));
    return;
  }
  sh.idAutoUpdate = 0;
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
}

}  // namespace zob
