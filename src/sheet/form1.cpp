#include "sheet/form1.h"

#include "design/frm_fln.h"
#include "editing/frm_hani.h"
#include "editing/frm_mssg.h"
#include "platform/number/number.h"
#include "platform/ui/runtime.h"
#include "sheet/entry_items.h"
#include "sheet/id_numbering.h"
#include "sheet/input_limit.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/speech.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// The entry-item label switches the input scope only while no job runs.
void Label6_Click() {
  if (sheet().job == Job::kNone) {
    toggleEntryItems();
  } else {
    platform::ui::Beep();
  }
}

}  // namespace

Form1::Form1() : Form("Form1") {
  txtinputbox.setSpokenName(kCellBoxWords);
  txtinputbox.onGotFocus = [this] { txtinputbox_GotFocus(); };
  wireStatusBoxes();
  wireNameMemoBoxes();
  txtinputbox.onChange = [this] { txtinputbox_Change(); };
  txtinputbox.onKeyPress = [this](int& keyAscii) { txtinputbox_KeyPress(keyAscii); };
  txtinputbox.onKeyDown = [this](int& keyCode, int& shift) { txtinputbox_KeyDown(keyCode, shift); };
  txtinputbox.onKeyUp = [this](int& keyCode, int& shift) { txtinputbox_KeyUp(keyCode, shift); };
  Label4.onClick = [] { toggleIdAuto(); };
  Label6.onClick = [] { Label6_Click(); };
  Label8.onClick = [] { toggleInputLimit(); };
}

void Form1::design() {
  setCaption(u"zobペルナ");
  Move(0, 0, 9600, 3000);
  txtinputbox.Move(120, 1200, 3000, 375);
  keepInView(txtinputbox);
  Label8.Move(120, 1700, 2400, 255);
  Label11.Move(2640, 1700, 2400, 255);
  lblSpeek.setCaption(u"Speek!");
  lblSpeek.Move(8400, 120, 900, 255);
  designStatusBoxes();
}

void Form1::talkB(Text& kind) {
  announceControl(ActiveControl(), kind);
}

// The box announces itself on arrival unless a job that points at the sheet keeps the focus
// elsewhere or the command that brought it back asked for silence.
void Form1::txtinputbox_GotFocus() {
  SheetState& sh = sheet();
  sizeInputBox(static_cast<int>(platform::Val(txtItemnum.Text())),
               Width() - txtinputbox.Left() - 200);
  sh.pendingInputText = txtinputbox.Text();
  // A range designation or a cell copy/move waits for its target: its own box takes the keys.
  if (sh.job == Job::kRangeDesignation) {
    frmHANI().Text5.SetFocus();
    return;
  }
  if (sh.job == Job::kCopyBlock || sh.job == Job::kMoveBlock) {
    frmMSSG().Text2.SetFocus();
    return;
  }
  if (sh.skipFocusSpeech == 1) {
    sh.skipFocusSpeech = 0;
    return;
  }
  Text guide = u"データ入力ﾃｷｽﾄﾎﾞｯｸｽ";
  talkB(guide);
}

// The width label opens the item width dialog when no job runs; during the width change it
// only gives the dialog the keys again.
void Form1::lblWIDTH_Click() {
  const Job job = sheet().job;
  if (job == Job::kNone) {
    openWidthDialog();
  } else if (job == Job::kItemWidth) {
    frmFLN().Text1.SetFocus();
  }
}

void Form1::lblWIDTH_DblClick() {
  openWidthDialog();
}

void setMainCaption() {
  const StorageState& st = storage();
  form1().setCaption(u"zobペルナ (" + st.fileDrive + u":" + st.filePath + u"/記録数:" +
                     platform::Str(recordCount(storage(), kTableFile)) + u")");
}

void showInputLabels() {
  const SheetState& sh = sheet();
  Form1& f = form1();
  f.Label8.setCaption(sh.inputLimit != 0 ? u"制限字数:" + platform::Str(sh.inputLimit)
                                         : Text(u"字数制限:項目幅"));
  if (sh.allItemsInput == 1)
    f.Label11.setCaption(u"全項目(0～" + platform::Str(storage().itemCount) + u")");
}

}  // namespace zob

namespace zob {

void markReadingMode(int mode) {
  Form1& f = form1();
  f.mnuDTKN.setChecked(mode == 1);
  f.mnuDTKEX.setChecked(mode != 0 && mode != 1);
  f.mnuDTKOFF.setChecked(mode == 0);
}

void setSpeechMenuMarks() {
  int mode = speech().speechMode;
  markReadingMode(mode);
  form1().mnuJY.setEnabled(mode != 0);
}

}  // namespace zob
