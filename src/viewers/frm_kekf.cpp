/*
 * Lets the user settle on a folder and hands the matching results path to the viewer window. The
 * constructor wires the lists and buttons, design lays them out, and activation speaks the title
 * with the guide. Confirming turns Dir1's path into a file path, writes it into the viewer's Text1
 * and closes; cancelling only closes. The handlers build their words from the shared speech state
 * at the moment they speak.
 */
#include "viewers/frm_kekf.h"

#include "speech/common_keys.h"
#include "speech/folder_dialog.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "viewers/frm_kekka.h"
#include "viewers/results_file.h"

namespace zob {
namespace {

constexpr char16_t kOpened[] =
    u"KEKKAファイルのあるフォルダを指定するフォームが開かれました。フォルダを指定して、指定ボタン"
    u"を押してください";

Text buttonPhrase(const platform::ui::CommandButton& button) {
  return speech().talkComma + button.Caption() + u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ";
}

}  // namespace

FrmKEKF::FrmKEKF() : Form("frmKEKF"), chooser(Drive1, Dir1, File1, {.pattern = u"?*.txt"}) {
  // The chooser goes first: if it ran after the next two assignments, it could overwrite the
  // handlers they set.
  chooser.wire();
  Drive1.onKeyUp = nullptr;
  File1.onKeyPress = [this](int&) { Dir1.SetFocus(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command1.onGotFocus = [this] { Command1_GotFocus(); };
  Command1.onLostFocus = [this] { Command1.setBackColor(kPlainWhite); };
  Command2.onClick = [this] { Unload(); };
  Command2.onGotFocus = [this] { Command2_GotFocus(); };
  Command3.onClick = [this] { makeFolderDialog(Dir1, File1); };
  Command3.onGotFocus = [this] { talkS(u"フォルダ作成コマンドボタン(&F)"); };
  // The handler captures only the form, not the loop's button, so one lambda serves all three and
  // the button concerned is found from the form.
  for (platform::ui::CommandButton* button : {&Command1, &Command2, &Command3}) {
    button->onKeyUp = [this](int& keyCode, int& shift) { sayButtonAgain(*this, keyCode, shift); };
  }
}

void FrmKEKF::design() {
  setCaption(u"KEKKAフォルダの指定");
  Move(0, 0, 6600, 4800);
  setKeyPreview(true);
  Drive1.Move(120, 120, 3000, 315);
  Dir1.Move(120, 540, 3000, 3600);
  Label1.setCaption(u"フォルダ内のファイル");
  Label1.Move(3240, 120, 3135, 255);
  File1.Move(3240, 420, 3135, 2400);
  chooser.applyPattern();
  Command1.setCaption(u"指定");
  Command1.Move(3240, 2940, 975, 375);
  Command2.setCaption(u"ｷｬﾝｾﾙ");
  Command2.setCancel(true);
  Command2.Move(4320, 2940, 975, 375);
  Command3.setCaption(u"フォルダの作成(&F)");
  Command3.Move(3240, 3420, 2055, 375);
}

platform::ui::FormSlot<FrmKEKF>& frmKEKFSlot() {
  static platform::ui::FormSlot<FrmKEKF> slot;
  return slot;
}
FrmKEKF& frmKEKF() {
  return frmKEKFSlot()();
}

void FrmKEKF::Form_Activate() {
  const SpeechState& sp = speech();
  Text said = sp.talkTag3 + Caption() + sp.talkPause + kOpened;
  announce(said);
}

void FrmKEKF::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + kOpened,
                    {.cellAndRecord = true, .ownClipboard = true});
}

void FrmKEKF::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

// Whether the folder holds a results file is for the viewer's load to tell.
void FrmKEKF::Command1_Click() {
  // frmKEKKA() loads the viewer if it is not loaded, so there is a box to receive the path. It is
  // written before Unload, while Dir1 still holds the chosen folder.
  frmKEKKA().Text1.setText(resultsPath(Dir1.Path()));
  Unload();
}

void FrmKEKF::Command1_GotFocus() {
  Command1.setBackColor(kFocusYellow);
  Text said = buttonPhrase(Command1);
  talkIfIdle(said);
}

void FrmKEKF::Command2_GotFocus() {
  Text said = buttonPhrase(Command2);
  talk(said);
}

void FrmKEKF::talkS(Text kind) {
  announceControl(ActiveControl(), kind);
}

}  // namespace zob
