/*
 * Speaks a stored text again at each press of a button until the user ends the dialog. The text
 * lives in speech().handoverText, shared with the opener, so it has to be set before the form is
 * shown. Command1_Click speaks it and Command2_Click empties it and unloads the form. Form_KeyDown
 * runs the key table from keys(), the same table that keyView hands to the key guides.
 */
#include "speech/frm_repeat.h"

#include "speech/form_keys.h"
#include "speech/speech.h"

namespace zob {
namespace {

constexpr long kLightYellow = 0x80FFFF;  // &H00BBGGRR: red 255, green 255, blue 128

}  // namespace

FrmRepeat::FrmRepeat() : Form("FrmRepeat") {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  for (platform::ui::CommandButton* button : {&Command1, &Command2}) {
    button->onGotFocus = [this] { button_GotFocus(); };
    button->onKeyUp = [this](int& keyCode, int& shift) { button_KeyUp(keyCode, shift); };
  }
}

void FrmRepeat::design() {
  setCaption(u"結果読み上げ");
  setClientSize(4380, 1785);
  setBackColor(kLightYellow);
  setKeyPreview(true);
  Label1.setCaption(
      u"計算が終了しています。読み上げボタン(CR)で読み上げが繰り返します。終了ボタンでKEKKA.TXT"
      u"が表示されます");
  Label1.Move(120, 240, 4095, 735);
  Label1.setFontSize(12);
  Label1.setBackColor(kLightYellow);
  Label1.setWordWrap(true);
  Command1.setCaption(u"再読み上げ(CR)");
  Command1.Move(120, 1320, 2055, 375);
  Command1.setDefault(true);
  Command1.setTabIndex(1);
  Command2.setCaption(u"終了(esc)");
  Command2.Move(2400, 1320, 1935, 375);
  Command2.setCancel(true);
  Command2.setTabIndex(2);
}

void FrmRepeat::talkS(Text& kind) {
  announceControl(ActiveControl(), kind);
}

// The summary itself goes to talk, so the "。" or "､" that talk drops is gone from it for the
// following repeats too.
void FrmRepeat::Command1_Click() {
  SpeechState& sp = speech();
  // With speech off, or too soon after the last speech, the press is ignored and not queued.
  if (sp.speechMode == 0 || !pacingPasses()) return;
  talk(sp.handoverText);
}

void FrmRepeat::Command2_Click() {
  // Emptied before Unload, so the opener finds no text left when its modal Show returns.
  speech().handoverText.clear();
  Unload();
}

void FrmRepeat::button_GotFocus() {
  sayFocusedButton(*this);
}

void FrmRepeat::button_KeyUp(int keyCode, int shift) {
  sayButtonAgain(*this, keyCode, shift);
}

// The guide key says the caption and what the dialog is for.
std::span<const FrmRepeat::Key> FrmRepeat::keys() {
  using S = KeyStage;
  using F = FrmRepeat;
  // Static because the returned span only points at the rows, which have to outlive the call. The
  // row carries no guide words, so guideFor passes over it.
  static const Key rows[] = {
      {S::kFormDown, kGuideKey, nullptr, ends<&F::sayGuide>},
  };
  return rows;
}

KeyTableView FrmRepeat::keyView() {
  return viewOf("FrmRepeat", keys());
}

void FrmRepeat::Form_KeyDown(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kFormDown, {*this, keyCode, shift});
}

void FrmRepeat::sayGuide() {
  const SpeechState& sp = speech();
  // Passed to talkS as the kind of control, so the caption and purpose are heard in the
  // announcement of the active button.
  Text text = sp.talkTag3 + Caption() + sp.talkPause + Label1.Caption();
  talkS(text);
}

platform::ui::FormSlot<FrmRepeat>& frmRepeatSlot() {
  static platform::ui::FormSlot<FrmRepeat> slot;
  return slot;
}
FrmRepeat& frmRepeat() {
  return frmRepeatSlot()();
}

}  // namespace zob
