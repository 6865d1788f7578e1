#include "sheet/command_keys.h"

#include "design/frm_fln.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/frm_ok.h"
#include "speech/job_progress.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/cell_shifts.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/restructure.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

constexpr int kCardView = 1;

void say(const Text& words) {
  Text said = words;
  talk(said);
}

void announceText(const Text& words) {
  Text said = words;
  announce(said);
}

}  // namespace

// Ins and Del on an empty box. The right shift goes to the clipboard at once, even right after
// another announcement; the left shift waits out the pacing interval like any announcement.
void shiftCells(bool right) {
  int item = storage().currentItem;
  if (right) {
    shiftCellsRight(storage(), item);
  } else {
    shiftCellsLeft(storage(), item);
  }
  showCursor();
  if (right) {
    say(u"ﾃﾞｰﾀｶﾞｲﾁｺｳﾓｸﾐｷﾞｼﾌﾄｼﾏｼﾀ");
  } else {
    announceText(u"ﾃﾞｰﾀｶﾞｲﾁｺｳﾓｸﾋﾀﾞﾘｼﾌﾄｼﾏｼﾀ");
  }
}

void releaseOrRestoreInputLimit() {
  SheetState& sh = sheet();
  CommandKeyState& keys = commandKeys();
  platform::ui::Label& indicator = form1().Label8;
  const Text& pause = speech().talkPause;
  if (sh.inputLimit != 0) {
    keys.savedInputLimit = sh.inputLimit;
    sh.inputLimit = 0;
    announceText(
        pause +
        u"入力字数制限を一時解除します。もう一度スペースｷｰを叩くと入力字数制限が復活します");
    indicator.setCaption(u"入力字数制限一時解除");
    return;
  }
  if (keys.savedInputLimit == 0) return;
  sh.inputLimit = keys.savedInputLimit;
  keys.savedInputLimit = 0;
  indicator.setCaption(u"入力字数制限:" + platform::Str(sh.inputLimit));
  announceText(pause + u"入力字数制限を復活します。" + indicator.Caption());
}

namespace {

// Shift+Space and Ctrl+Space: one step of the width change, then the dialog goes on with it.
// The card view shows one record, so the page preview cannot be seen there.
template <typename Step>
void changeItemWidth(bool allowed, Step step) {
  if (sheet().displayKind == kCardView) {
    msgOK(u"個別記録表示中は項目幅変更は出来ません", u"注意");
    return;
  }
  if (!allowed) {
    writeBackRecord();
    platform::ui::Beep();
    return;
  }
  openWidthDialog();
  OpenTable& table = storage();
  if (std::optional<WidthPreview> preview = step(table, table.currentItem))
    showWidthPreview(*preview);
}

}  // namespace

CommandKeyState& commandKeys() {
  static platform::ui::RunSlot<CommandKeyState> slot;
  return slot();
}

void insertBlankRecords(double count) {
  sheet().idAutoUpdate = 0;
  ProgressDialogHooks hooks;
  insertRecords(storage(), count, hooks);
  // The end of a record job on the screen, stopped or not.
  speech().stopRequested = false;
  hooks.unloadDialog();
  setMainCaption();
  endJob(0);
}

// What was typed is stored first, so that it lands in the record that moves down; no question
// is asked for one record.
void insertOneRecord() {
  if (!storePendingInput()) return;
  sheet().job = Job::kInsertRecords;
  insertBlankRecords(1);
}

void widenItemByKey() {
  changeItemWidth(itemsCanWiden(storage()), widenItemOnPage);
}

void narrowItemByKey() {
  changeItemWidth(itemCanNarrow(storage(), storage().currentItem), narrowItemOnPage);
}

}  // namespace zob
