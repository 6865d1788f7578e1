// The menu's copy and move of a designated cell block: the block's item bounds put in order, the
// cursor on its first cell, and the move form opened on it with the job's texts. The form does
// the job.

#include "editing/frm_mssg.h"
#include "platform/number/number.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/range_keys.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_state.h"
#include "shell/main_window.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/record_cache.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// What the copy and the move say and show; they differ in these only.
struct BlockJob {
  const char16_t* refusal;
  const char16_t* jobTag;
  const char16_t* guide;
  const char16_t* head;  // of the one-line description
  const char16_t* tail;
  const char16_t* caption;
  const char16_t* button;
  // The guide said on opening; none: the description is said.
  const char16_t* spoken;
};

constexpr BlockJob kCopy = {
    u"shift+矢印ｷｰでｺﾋﾟｰ元の範囲を指定した上で本メニューを選択するか、矢印ｷｰを叩いて下さい。"
    u"ｺﾋﾟｰ先指定画面が表示されます。",
    u"copy",
    u"選択範囲(マスク範囲の項目ﾃﾞｰﾀをｺﾋﾟｰします。←→ｷｰで緑のマスクを動かし移動点を指定して下さい"
    u"｡ｺﾋﾟｰ先範囲がﾜｰｸｼｰﾄからあふれた場合､あふれ部分は無くなります。又､各ﾃﾞｰﾀはｺﾋﾟｰ先の項目幅に"
    u"従います（ｺﾋﾟｰ先の項目幅が小さい場合はあふれ部分は無くなります）.",
    u"ﾃﾞｰﾀｺﾋﾟｰ：行/列:",
    u"にｺﾋﾟ-",
    u"ﾃﾞｰﾀｺﾋﾟ-",
    u"ﾃﾞｰﾀｺﾋﾟｰ",
    nullptr,
};

constexpr BlockJob kMove = {
    u"shift+矢印ｷｰで移動部分の範囲を指定した上で本メニューを選択するか、ctrl+矢印ｷｰを叩いて"
    u"下さい。移動先指定画面が表示されます。",
    u"move",
    u"選択範囲(マスク範囲)の項目ﾃﾞｰﾀを移動します。←→ｷｰでみどりマスクを動かし移動点を指定して"
    u"下さい｡移動先範囲がﾜｰｸｼｰﾄからあふれた場合､あふれ部分は無くなります。又､各ﾃﾞｰﾀはｺﾋﾟｰ先の"
    u"項目幅に従います（ｺﾋﾟｰ先の項目幅が小さい場合はあふれ部分は無くなります）.",
    u"移動：行/列:",
    u"に移動",
    u"移動",
    u"移動",
    u"選択範囲の項目ﾃﾞｰﾀを移動します。←→ｷｰで移動点を指定して下さい｡移動先範囲がﾜｰｸｼｰﾄから"
    u"あふれた場合､あふれ部分は無くなります。又､各ﾃﾞｰﾀはｺﾋﾟｰ先の項目幅に従います（ｺﾋﾟｰ先の項目幅"
    u"が小さい場合はあふれ部分は無くなります）.",
};

void startBlockJob(const BlockJob& job) {
  SheetState& sh = sheet();
  StorageState& st = storage();
  if (sh.rangeKind != 1) {
    platform::ui::Beep();
    msgOK(job.refusal, u"ｺﾋﾟｰ範囲の先指定要");
    return;
  }
  // The record under the cursor reaches the file before the cursor leaves its page.
  writeBackRecord();
  sh.jobTag = job.jobTag;
  orderPair(sh.rangeFirstItem, sh.rangeLastItem);
  st.currentRecord = sh.rangeFirstRecord;
  st.currentItem = sh.rangeFirstItem;
  loadPage(st.currentRecord);
  Text description = job.head + platform::CStr(sh.rangeFirstRecord) + u"/" +
                     platform::CStr(sh.rangeFirstItem) + u"を" + platform::CStr(st.currentRecord) +
                     u"/" + platform::CStr(st.currentItem) + job.tail;
  Text spoken = job.spoken ? speech().talkPause + job.spoken : description;
  announce(spoken);
  FrmMSSG& form =
      showMoveForm(job.caption, job.guide, description, Text(job.button) + u"\r" + u"CR");
  form.Text2.SetFocus();
  redrawRangeMasks();
  form.Text2.SetFocus();
}

}  // namespace

void MainWindow::mnuCOPY_Click() {
  if (tableOpenOrBeep()) startBlockJob(kCopy);
}

void MainWindow::mnuMOVE_Click() {
  if (tableOpenOrBeep()) startBlockJob(kMove);
}

}  // namespace zob
