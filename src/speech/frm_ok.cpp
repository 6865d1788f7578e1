/*
 * Shows a message with an OK button in a form sized to the text, and speaks it. Both reporters end
 * in msgOK, which fills the default instance, lays it out and shows it modally, so the code that
 * reports waits for the user. Form_Activate speaks from the label, which is why the text is set
 * before Show. Failures arrive here by themselves only after reportFailuresByMessage has
 * registered the two reporters.
 */
#include "speech/frm_ok.h"

#include "platform/clock/clock.h"
#include "platform/error_text.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "speech/common_keys.h"
#include "speech/form_keys.h"
#include "speech/speech.h"
#include "storage/item_file.h"

namespace zob {
namespace {

constexpr int kButtonGap = 400;  // twips between the end of the message and the OK button

}  // namespace

FrmOK::FrmOK() : Form("FrmOK") {
  Command1.onClick = [this] { Unload(); };
  Command1.onKeyUp = [this](int& keyCode, int& shift) { Command1_KeyUp(keyCode, shift); };
}

void FrmOK::design() {
  setCaption(u"frmOK");
  Move(0, 0, 6420, 1935);
  setKeyPreview(true);
  Label1.Move(240, 120, 5925, 975);
  Label1.setBackColor(0x000000);
  Label1.setForeColor(0xFFFFFF);
  Label1.setFontSize(12);
  Label1.setFontBold(true);
  Label1.setWordWrap(true);
  // With word wrap on, AutoSize makes the label grow downwards, and msgOK reads that height to
  // place the button.
  Label1.setAutoSize(true);
  Command1.setCaption(u"OK");
  Command1.Move(2400, 1320, 1815, 495);
  Command1.setDefault(true);
  Command1.setTabIndex(1);
}

void FrmOK::talkS(Text& kind) {
  announceControl(ActiveControl(), kind);
}

void FrmOK::Form_Activate() {
  SpeechState& sp = speech();
  if (sp.speechMode == 0) return;
  // Waiting out the interval first keeps the message from falling too close to earlier speech and
  // being dropped by the pacing test below.
  platform::waitSeconds(sp.talkInterval);
  if (!pacingPasses()) return;
  Text text = sp.talkPause + Label1.Caption() + u"。OKならCRを叩いてください。";
  talk(text);
}

void FrmOK::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift,
                    speech().talkPause + Label1.Caption() + u"。okならCRを叩いてください。",
                    {.cellAndRecord = true});
}

void FrmOK::Command1_KeyUp(int keyCode, int shift) {
  sayAgainKeyUp(keyCode, shift, [this] {
    const SpeechState& sp = speech();
    Text text =
        sp.talkPause + Label1.Caption() + sp.talkComma + Command1.Caption() + u"コマンドﾎﾞﾀﾝ";
    announce(text);
  });
}

void msgOK(const Text& message, const Text& title) {
  FrmOK& form = frmOK();
  form.setCaption(title);
  form.Label1.setCaption(message);
  // Measured after the caption is set, since the text decides the height. At the design height
  // this is 120 + 975 = 1095, which makes the form 3 * 495 + 1095 = 2580 high and puts the button
  // at 1495.
  int messageEnd = form.Label1.Top() + form.Label1.Height();
  form.setHeight(3 * form.Command1.Height() + messageEnd);
  form.Command1.setTop(messageEnd + kButtonGap);
  form.Show(platform::ui::vbModal);
}

void reportFailure(const std::exception& failure) {
  platform::ui::Beep();
  msgOK(platform::failureMessage(failure), u"実行時エラー");
}

void reportFailuresByMessage() {
  platform::ui::runtime().setErrorReporter(reportFailure);
  setFailureReporter(reportByMessage);
}

void reportByMessage(const Text& message, const Text& title) {
  platform::waitSeconds(speech().talkInterval);
  platform::ui::Beep();
  msgOK(message, title);
}

platform::ui::FormSlot<FrmOK>& frmOKSlot() {
  static platform::ui::FormSlot<FrmOK> slot;
  return slot;
}
FrmOK& frmOK() {
  return frmOKSlot()();
}

}  // namespace zob
