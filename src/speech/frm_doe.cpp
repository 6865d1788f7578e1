#include "speech/frm_doe.h"

#include <utility>

#include "platform/ui/devices.h"
#include "platform/ui/keys.h"
#include "platform/ui/printer.h"
#include "sheet/form1.h"
#include "speech/common_keys.h"
#include "speech/form_routines.h"
#include "speech/speech.h"

namespace zob {
namespace {

constexpr long kOrange = 0x0080FF;  // &H00BBGGRR: red 255, green 128, blue 0
constexpr int kRepeatMilliseconds = 3000;

}  // namespace

FrmDOE::FrmDOE() : Form("FrmDOE") {
  Command1.onClick = [this] { Command1_Click(); };
  Command1.onGotFocus = [this] { Command1_GotFocus(); };
  Command1.onKeyUp = [this](int& keyCode, int& shift) { Command1_KeyUp(keyCode, shift); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void FrmDOE::design() {
  setCaption(u"作業中．．．");
  setClientSize(4110, 1140);
  setBackColor(kOrange);
  setKeyPreview(true);
  Label1.Move(120, 120, 3855, 360);
  Label1.setBackColor(kLightGreen);
  Label1.setFontSize(9);
  Label1.setFontBold(true);
  Label1.setWordWrap(true);
  Label1.setAutoSize(true);
  Label1.setCaption(
      u"指定の記録を削除中。中止したい場合は、ESC又は下のボタンをクリックして下さい。");
  Label2.Move(2880, 480, 1095, 255);
  Command1.setCaption(u"中止（ESC)");
  Command1.Move(960, 480, 1935, 495);
  Command1.setCancel(true);
  Timer1.setInterval(kRepeatMilliseconds);
  Timer1.setEnabled(false);
  Label3.Move(2880, 780, 495, 135);
  Label3.setBackColor(kOrange);
  Label4.Move(3480, 780, 495, 135);
  Label4.setBackColor(kOrange);
}

void FrmDOE::Form_Load() {
  const platform::ui::Form& main = form1();
  setTop(main.Top() + main.Height());
  SpeechState& sp = speech();
  sp.stopRequested = false;
  ownWordsLast_ = sp.talkCount;
  if (sp.speechMode != 1) return;
  Timer1.setEnabled(true);
  Text text = Label1.Caption() + Label2.Caption();
  sayOwnWords(text);
}

void FrmDOE::sayOwnWords(Text& text) {
  talk(text);
  ownWordsLast_ = speech().talkCount;
}

// A job started within the pacing interval of the last announcement (a question answered at once)
// and as quickly over ends inside it, and the control the focus goes back to would not say so:
// the user would never hear that the job is done. Its words are held back instead and said once
// the interval is over, before the program waits for the user; the job does not wait for it.
// What the job said itself (a count, a stop) is the last the user hears of it.
void FrmDOE::Form_Unload(int& /*cancel*/) {
  stopJob = nullptr;
  Timer1.setEnabled(false);
  if (speech().talkCount == ownWordsLast_) holdWordsAfterJob();
}

void FrmDOE::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, u"", {});
}

void FrmDOE::Command1_Click() {
  Timer1.setEnabled(false);
  speech().stopRequested = true;
  if (stopJob) {
    // A copy runs: the unload it brings drops the member.
    const std::function<void()> stop = stopJob;
    stop();
    return;
  }
  Text text = u"作業中止";
  talk(text);
  Unload();
}

void FrmDOE::Command1_GotFocus() {
  Text text = Label1.Caption();
  sayOwnWords(text);
}

void FrmDOE::Command1_KeyUp(int keyCode, int shift) {
  sayButtonAgain(*this, keyCode, shift);
}

void FrmDOE::Timer1_Timer() {
  Text text = Label2.Caption() + Label1.Caption();
  sayOwnWords(text);
}

platform::ui::FormSlot<FrmDOE>& frmDOESlot() {
  static platform::ui::FormSlot<FrmDOE> slot;
  return slot;
}
FrmDOE& frmDOE() {
  return frmDOESlot()();
}

}  // namespace zob
