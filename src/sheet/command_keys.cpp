#include "sheet/command_keys.h"

#include "design/frm_fln.h"
#include "editing/formula_input.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "shell/program.h"
#include "speech/frm_ok.h"
#include "speech/job_progress.h"
#include "speech/speech.h"
#include "storage/cell_shifts.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/restructure.h"

namespace zob {
namespace {

namespace key = platform::ui::key;
using platform::ui::shiftMask::kCtrl;
using platform::ui::shiftMask::kShift;

constexpr int kCardView = 1;

void say(const Text& words) {
  Text said = words;
  talk(said);
}

void announceText(const Text& words) {
  Text said = words;
  announce(said);
}

// Ins and Del on an empty box. The right shift goes to the clipboard at once, even right after
// another announcement; the left shift waits out the pacing interval like any announcement.
void shiftCells(bool right) {
  int item = storage().currentItem;
  if (right) {
    shiftCellsRight(item);
  } else {
    shiftCellsLeft(item);
  }
  showCursor();
  if (right) {
    say(u"ﾃﾞｰﾀｶﾞｲﾁｺｳﾓｸﾐｷﾞｼﾌﾄｼﾏｼﾀ");
  } else {
    announceText(u"ﾃﾞｰﾀｶﾞｲﾁｺｳﾓｸﾋﾀﾞﾘｼﾌﾄｼﾏｼﾀ");
  }
}

// Space or End on an empty box: a set limit is put aside for the next entry, a limit put aside
// comes back.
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
  if (std::optional<WidthPreview> preview = step(storage().currentItem)) showWidthPreview(*preview);
}

bool isNumPadDigit(int keyCode) {
  return keyCode >= key::kNumPad0 && keyCode <= key::kNumPad0 + 9;
}

}  // namespace

CommandKeyState& commandKeys() {
  return program().commandKeys;
}

void insertBlankRecords(double count) {
  sheet().idAutoUpdate = 0;
  ProgressDialogHooks hooks;
  insertRecords(count, hooks);
  // The end of a record job on the screen, stopped or not.
  speech().sharedArgs[0] = 0;
  hooks.unloadDialog();
  setMainCaption();
  endJob(0);
}

// What was typed is stored first, so that it lands in the record that moves down; no question
// is asked for one record.
void insertOneRecord() {
  if (!storePendingInput()) return;
  sheet().jobTag = u"insertrecord";
  insertBlankRecords(1);
}

void commandKey(int keyCode, int shift, bool boxBlank) {
  if (shift == (kCtrl | kShift) && keyCode == key::kInsert) {
    insertOneRecord();
  } else if (shift == 0 && boxBlank && keyCode == key::kInsert) {
    shiftCells(true);
  } else if (shift == 0 && boxBlank && keyCode == key::kDelete) {
    shiftCells(false);
  } else if (shift == 0 && boxBlank && (keyCode == key::kSpace || keyCode == key::kEnd)) {
    releaseOrRestoreInputLimit();
  } else if (shift == kCtrl && isNumPadDigit(keyCode)) {
    formulaInput(keyCode, shift);
  } else if (shift == kShift && keyCode == key::kSpace) {
    changeItemWidth(itemsCanWiden(), widenItemOnPage);
  } else if (shift == kCtrl && keyCode == key::kSpace) {
    changeItemWidth(itemCanNarrow(storage().currentItem), narrowItemOnPage);
  }
}

}  // namespace zob
