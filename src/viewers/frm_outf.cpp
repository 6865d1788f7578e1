#include "viewers/frm_outf.h"

#include "platform/files/file_system.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "shell/program.h"
#include "speech/common_keys.h"
#include "speech/folder_dialog.h"
#include "speech/form_keys.h"
#include "speech/speech.h"

namespace zob {
namespace {

constexpr char16_t kCheckKind[] = u"ﾁｪｯｸﾎﾞｯｸｽ";
constexpr char16_t kButtonKind[] = u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ";

// The chooser's words, the key releases asking for KEKKA.TXT's drive or folder.
ChooserWords resultsFolderWords() {
  ChooserWords words = standardChooserWords();
  words.driveKeyUp = [standard = words.driveKeyUp](const Text& drive) {
    return standard(drive) + speech().talkPause + u"KEKKA.TXTﾉ　ﾄﾞﾗｲﾌﾞを指定してください";
  };
  words.folderKeyUp = [standard = words.folderKeyUp](const Text& folder) {
    return standard(folder) + speech().talkPause + u"KEKKA.TXTﾉ　ﾌｫﾙﾀﾞを指定してください";
  };
  words.folderFocus = [](const Text& folder) {
    const SpeechState& sp = speech();
    return sp.talkPause + u"フォルダ" + sp.talkTag2 + folder + sp.talkPause + kFolderHint +
           sp.talkComma + u"ﾌｫﾙﾀﾞﾎﾞｯｸｽ";
  };
  return words;
}

}  // namespace

FrmOUTF::FrmOUTF()
    : Form("frmOUTF"), chooser(Drive1, Dir1, File1, {.words = resultsFolderWords()}) {
  Drive1.onGotFocus = [this] { chooser.Drive1_GotFocus(); };
  Drive1.onKeyUp = [this](int&, int&) { chooser.Drive1_KeyUp(); };
  Drive1.onLostFocus = [this] { chooser.Drive1_LostFocus(); };
  Drive1.onChange = [this] { Drive1_Change(); };
  Dir1.onGotFocus = [this] { chooser.Dir1_GotFocus(); };
  Dir1.onKeyUp = [this](int&, int&) { chooser.Dir1_KeyUp(); };
  Dir1.onClick = [this] { chooser.Dir1_Click(); };
  Dir1.onKeyPress = [this](int& keyAscii) { chooser.Dir1_KeyPress(keyAscii); };
  Dir1.onLostFocus = [this] { Dir1_LostFocus(); };
  Dir1.onChange = [this] { Dir1_Change(); };
  Check1.onClick = [this] { Check1_Click(); };
  Check1.onKeyPress = [this](int& keyAscii) { Check1_KeyPress(keyAscii); };
  Check1.onGotFocus = [this] { talkS(kCheckKind); };
  Check1.onKeyUp = [this](int& keyCode, int& shift) { sayAgain(keyCode, shift, kCheckKind); };
  Command1.onClick = [this] { Command1_Click(); };
  Command1.onGotFocus = [this] { talkS(kButtonKind); };
  Command2.onClick = [this] { Command2_Click(); };
  Command2.onGotFocus = [this] { talkS(u"フォルダ作成コマンドボタン(&F)"); };
  for (platform::ui::CommandButton* button : {&Command1, &Command2}) {
    button->onKeyUp = [this](int& keyCode, int& shift) { sayAgain(keyCode, shift, kButtonKind); };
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

FrmOUTF& frmOUTF() {
  return program().frmOUTF();
}

void FrmOUTF::talkS(Text kind) {
  announceControl(ActiveControl(), kind);
}

// The drive is made the process's current one, so that it also decides the folder the next
// dialog starts in.
void FrmOUTF::Drive1_Change() {
  chooser.guarded([this] {
    platform::fileSystem().ChDrive(Drive1.Drive());
    Dir1.setPath(Drive1.Drive());
  });
}

void FrmOUTF::Dir1_Change() {
  if (chooser.focusedList == kNoList) return;
  const Text list = chooser.focusedList == kDriveList ? u"ﾄﾞﾗｲﾌﾞﾎﾞｯｸｽ" : u"ﾌｫﾙﾀﾞﾎﾞｯｸｽ";
  const SpeechState& sp = speech();
  chooser.say(sp.talkPause + Dir1.Path() + u"にﾌｫﾙﾀﾞが変更されました." + sp.talkComma +
              sp.talkComma + list);
}

// Leaving the list opens the folder the user moved to.
void FrmOUTF::Dir1_LostFocus() {
  chooser.unmark(Dir1);
  chooser.guarded([this] { Dir1.setPath(platform::Trim(chooser.highlightedFolder())); });
}

void FrmOUTF::Check1_Click() {
  const SpeechState& sp = speech();
  if (sp.speechMode == 0) return;
  Text said = sp.talkTag2 + (Check1.Value() == 1 ? u"チェック" : u"ノーチェック") + sp.talkComma +
              u"新規" + kCheckKind;
  talk(said);
}

void FrmOUTF::Check1_KeyPress(int& keyAscii) {
  if (keyAscii == platform::ui::key::kEnter) Check1.setValue(Check1.Value() == 1 ? 0 : 1);
}

void FrmOUTF::Command1_Click() {
  Hide();
}

void FrmOUTF::Command2_Click() {
  makeFolderDialog(Dir1, File1);
}

void FrmOUTF::sayAgain(int keyCode, int shift, const char16_t* kind) {
  if (isSayAgainKey(keyCode, shift)) talkS(kind);
}

void FrmOUTF::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, u"", {.cellAndRecord = true});
}

}  // namespace zob
