/*
 * Holds a folder and a tick for later runs and speaks its check box and buttons. Their key events
 * go through one table, whose rows are picked by stage and key and lead to a toggle or to a spoken
 * name. A change of folder passes through Dir1_Changed to whatever the opener put into
 * folderChanged. The opener has to load the form before setting that callback, since Form_Load
 * empties it.
 */
#include "viewers/frm_outf.h"

#include "platform/files/file_system.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "speech/common_keys.h"
#include "speech/folder_dialog.h"
#include "speech/form_keys.h"
#include "speech/speech.h"
#include "speech/speech_state.h"

namespace zob {
namespace {

constexpr char16_t kCheckKind[] = u"ﾁｪｯｸﾎﾞｯｸｽ";
constexpr char16_t kButtonKind[] = u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ";

}  // namespace

FrmOUTF::FrmOUTF() : Form("frmOUTF") {
  Check1.onClick = [this] { Check1_Click(); };
  Check1.onKeyPress = [this](int& keyAscii) { Check1_KeyPress(keyAscii); };
  Check1.onGotFocus = [this] { talkS(kCheckKind); };
  Check1.onKeyUp = [this](int& keyCode, int& shift) {
    runKeys(keys(), KeyStage::kCheck1Up, {*this, keyCode, shift});
  };
  Command1.onClick = [this] { Command1_Click(); };
  Command1.onGotFocus = [this] { talkS(kButtonKind); };
  Command2.onClick = [this] { Command2_Click(); };
  Command2.onGotFocus = [this] { talkS(u"フォルダ作成コマンドボタン(&F)"); };
  for (platform::ui::CommandButton* button : {&Command1, &Command2}) {
    button->onKeyUp = [this](int& keyCode, int& shift) {
      runKeys(keys(), KeyStage::kButtonUp, {*this, keyCode, shift});
    };
  }
}

void FrmOUTF::design() {
  Move(0, 0, 5400, 4440);
  setKeyPreview(true);
  Dir1.Move(120, 120, 3000, 2400);
  Drive1.Move(120, 2640, 3000, 315);
  File1.Move(3240, 120, 1935, 1260);
  File1.setTabStop(false);  // it has no part in the choice and says nothing
  Check1.setCaption(u"新規");
  Check1.Move(3240, 1500, 1935, 375);
  Command1.setCaption(u"戻る(esc)");
  Command1.Move(3240, 1980, 1935, 375);
  Command1.setCancel(true);
  Command2.setCaption(u"フォルダ作成(&F)");
  Command2.Move(3240, 2460, 1935, 375);
  Label1.setCaption(u"新規チェックでKEKKA.TXTはクリアした上で作成されます。");
  Label1.Move(120, 3120, 5055, 735);
  Label1.setWordWrap(true);
}

platform::ui::FormSlot<FrmOUTF>& frmOUTFSlot() {
  static platform::ui::FormSlot<FrmOUTF> slot;
  return slot;
}
FrmOUTF& frmOUTF() {
  return frmOUTFSlot()();
}

void FrmOUTF::talkS(Text kind) {
  announceControl(ActiveControl(), kind);
}

void FrmOUTF::Check1_Click() {
  const SpeechState& sp = speech();
  // With speechMode 0 it leaves before building any text. Otherwise a ticked box gives チェック, then
  // the comma, then 新規 with the kind of control.
  if (sp.speechMode == 0) return;
  Text said = sp.talkTag2 + (Check1.Value() == 1 ? u"チェック" : u"ノーチェック") + sp.talkComma +
              u"新規" + kCheckKind;
  talk(said);
}

void FrmOUTF::Check1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kCheck1Press, *this, keyAscii);
}

void FrmOUTF::toggleCheck1() {
  // Only 1 counts as ticked: 1 goes to 0 and any other value goes to 1.
  Check1.setValue(Check1.Value() == 1 ? 0 : 1);
}

// Enter ticks or clears the box; on the say-again keys the box and the buttons say themselves.
std::span<const FrmOUTF::Key> FrmOUTF::keys() {
  using S = KeyStage;
  using F = FrmOUTF;
  // Static because keys() returns a span over the rows, which must outlive the call. The stage
  // keeps the Enter row for typed keys in the check box apart from the two say-again rows for key
  // releases.
  static const Key rows[] = {
      {S::kCheck1Press, {platform::ui::key::kEnter, 0}, nullptr, ends<&F::toggleCheck1>},
      {S::kCheck1Up, kSayAgain, nullptr, ends<&F::talkS, kCheckKind>},
      {S::kButtonUp, kSayAgain, nullptr, ends<sayFocusedButton<F>>},
  };
  return rows;
}

KeyTableView FrmOUTF::keyView() {
  return viewOf("frmOUTF", keys());
}

void FrmOUTF::Command1_Click() {
  Hide();
}

void FrmOUTF::Command2_Click() {
  makeFolderDialog(Dir1, File1);
}

void FrmOUTF::Form_Load() {
  folderChanged = nullptr;
}

void FrmOUTF::Dir1_Changed() {
  // Tested first because calling an empty std::function throws std::bad_function_call, and this
  // one is empty until the opener sets it.
  if (folderChanged) folderChanged();
}

void FrmOUTF::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, u"", {.cellAndRecord = true});
}

}  // namespace zob
