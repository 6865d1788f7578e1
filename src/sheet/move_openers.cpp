/*
 * Starts the move or copy of a designated range: an opener orders the bounds, tests whether a move
 * has room, sets job, movePoint and cursor in the shared sheet and storage state, then hands its
 * texts to showMoveForm. No data is moved or copied here; only the starting point is chosen. Item
 * and record moves start beside the range, a block job on its own top-left cell. The state must be
 * set before showMoveForm, which loads and draws around the cursor it finds.
 */
#include "sheet/move_openers.h"

#include <algorithm>

#include "editing/frm_mssg.h"
#include "platform/number/number.h"
#include "platform/ui/runtime.h"
#include "sheet/form1.h"
#include "sheet/range_keys.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::CStr;
using platform::Str;
using platform::Text;
using platform::ui::Beep;

// A range that cannot be moved at all: dropped with its mask.
void refuseMove() {
  Beep();
  dropRange();
  refreshSheet(storage().currentItem);
}

// The point next to the range on the side of the key: before the item (record) just in front of
// it, but never before the first item after the ID (the first record); or before the second one
// behind it, so that the range lands right after the one behind it.
long pointBeside(long first, long last, bool before) {
  // The result is the item or record the range will be put in front of. For a range of 3 to 5,
  // before gives 2 and behind gives 7, so the range passes 6; for a range starting at 1, before
  // gives max(0, 1) = 1.
  return before ? std::max(first - 1, 1L) : last + 2;
}

Text blockGuide(bool move) {
  const SheetState& sh = sheet();
  Text numbers = u"記録" + Str(sh.rangeFirstRecord) + u"から" + u"記録" + Str(sh.rangeLastRecord) +
                 u"　の範囲の、項目" + Str(sh.rangeFirstItem) + u"から" + Str(sh.rangeLastItem);
  if (move)
    return numbers +
           u"（マスク範囲）の項目ﾃﾞｰﾀを移動します。←→ｷｰで緑のマスクを動かし移動点を指定して下さい"
           u"｡移動先範囲がﾜｰｸｼｰﾄからあふれた場合､あふれ部分は無くなります。又､各ﾃﾞｰﾀは移動先の項目"
           u"幅に従います（移動先の項目幅が小さい場合はあふれ部分は無くなります）.";
  return numbers +
         u"（マスク範囲）の項目ﾃﾞｰﾀをｺﾋﾟｰします。←→ｷｰで緑のマスクを動かし移動点を指定して下さい｡"
         u"ｺﾋﾟｰ先範囲がﾜｰｸｼｰﾄからあふれた場合､あふれ部分は無くなります。又､各ﾃﾞｰﾀはｺﾋﾟｰ先の項目幅"
         u"に従います（ｺﾋﾟｰ先の項目幅が小さい場合はあふれ部分は無くなります）.";
}

}  // namespace

Text runButtonCaption(const Text& words) {
  return words + u"\rCR";
}

void showMoveForm(const MoveFormTexts& texts) {
  FrmMSSG& form = moveDialogFor(texts.job);
  form.Label1.setCaption(texts.guide);
  form.Text1.setText(texts.summary);
  form.setCaption(texts.caption);
  form.Command1.setCaption(texts.runCaption);
  form.Command2.setCaption(u"中止(ESC)");
  form.Show();
  StorageState& st = storage();
  loadPage(storage(), st.currentRecord);
  refreshSheet(st.currentItem);
  redrawRangeMasks();
  form.Text2.SetFocus();
}

void openItemMove(bool left) {
  SheetState& sh = sheet();
  StorageState& st = storage();
  orderPair(sh.rangeFirstItem, sh.rangeLastItem);
  // Tested before the direction, so such a range is dropped whichever key was pressed. itemCount
  // is the number of the last item, the ID being item 0: with itemCount 10, a range from 0 to 8 or
  // further is refused.
  if (sh.rangeFirstItem == 0 && sh.rangeLastItem >= st.itemCount - 2) return refuseMove();
  // With itemCount 10, a range ending at 8 can go right, to point 10, and one ending at 9 only
  // beeps. A range that holds the ID cannot go left.
  if (left ? sh.rangeFirstItem <= 0 : sh.rangeLastItem + 2 > st.itemCount) return Beep();
  sh.job = Job::kMoveItems;
  sh.movePoint = pointBeside(sh.rangeFirstItem, sh.rangeLastItem, left);
  st.currentItem = static_cast<int>(sh.movePoint);
  showMoveForm(
      {Job::kMoveItems, u"項目の移動",
       u"一連の項目（マスク範囲の項目）を移動します。左右矢印キーで、移動点項目を指定して下さい。"
       u"今の移動点項目にある項目は、移動された項目の後に、連なり、移動後の空白になった部分は、"
       u"詰められます。CRキーで項目の移動が実行。中止の場合はESCを。",
       u"移動項目：項目" + Str(sh.rangeFirstItem) + u"～　項目" + Str(sh.rangeLastItem) +
           u" を　項目" + Str(sh.movePoint) + u"の前に",
       runButtonCaption(u"項目移動実行")});
}

// The main window waits while the records move: the cursor keys there would move a point the
// form does not follow.
void openRecordMove(bool up) {
  SheetState& sh = sheet();
  StorageState& st = storage();
  long n = tableRecords(storage());
  orderPair(sh.rangeFirstRecord, sh.rangeLastRecord);
  if (sh.rangeFirstRecord == 1 && sh.rangeLastRecord >= n - 2) return refuseMove();
  // With 10 records, a range ending at 8 can go down, to point 10, and one starting at 2 can go
  // up, to point 1. The beep returns before the main window is disabled.
  if (up ? sh.rangeFirstRecord < 2 : sh.rangeLastRecord > n - 2) return Beep();
  sh.job = Job::kMoveRecords;
  sh.movePoint = pointBeside(sh.rangeFirstRecord, sh.rangeLastRecord, up);
  st.currentRecord = sh.movePoint;
  showMoveForm(
      {Job::kMoveRecords, u"記録の移動",
       u"一連の記録を移動します。上下矢印キーで、記録移動点を指定して下さい。今の移動点にある記録"
       u"は、移動された記録の後に、連なり、移動後の空白になった部分は、詰められます。CRキーで記録"
       u"の移動が実行。中止の場合はESCを。",
       u"移動記録：記録" + Str(sh.rangeFirstRecord) + u"～" + Str(sh.rangeLastRecord) +
           u" を　記録" + Str(sh.movePoint) + u"の前に",
       runButtonCaption(u"記録移動実行")});
  form1().setEnabled(false);
}

void startBlockJob(bool move) {
  SheetState& sh = sheet();
  StorageState& st = storage();
  sh.job = move ? Job::kMoveBlock : Job::kCopyBlock;
  // Only the item bounds are ordered here; rangeFirstRecord must already be the lower record.
  orderPair(sh.rangeFirstItem, sh.rangeLastItem);
  st.currentItem = sh.rangeFirstItem;
  st.currentRecord = sh.rangeFirstRecord;
  // movePoint holds just the target's record; its column is currentItem.
  sh.movePoint = st.currentRecord;
}

void openBlockJob(bool move) {
  startBlockJob(move);
  const SheetState& sh = sheet();
  const StorageState& st = storage();
  // Source and target start out equal: a block from record 4, item 2 is announced as going from
  // 4・2 to 4・2.
  Text cells = CStr(sh.rangeFirstRecord) + u"・" + CStr(sh.rangeFirstItem) + u"を" +
               CStr(st.currentRecord) + u"・" + CStr(st.currentItem);
  if (move) {
    showMoveForm({Job::kMoveBlock, u"ﾃﾞｰﾀ移動", blockGuide(true),
                  u"ﾃﾞｰﾀ移動：行/列:" + cells + u"に移動", runButtonCaption(u"ﾃﾞｰﾀ移動")});
  } else {
    showMoveForm({Job::kCopyBlock, u"ﾃﾞｰﾀｺﾋﾟ-", blockGuide(false),
                  u"ﾃﾞｰﾀｺﾋﾟｰ：行/列:" + cells + u"にｺﾋﾟ-", runButtonCaption(u"ﾃﾞｰﾀｺﾋﾟｰ")});
  }
}

}  // namespace zob
