/*
 * Lets the user name a scoring board file and saves the board to it. Form_Load sets a first target
 * from the folder and the open table's path, and a click in File1 puts the entry's parts into
 * Label2 and Text1. Command1_Click checks the extension, joins the two into a path and hands it to
 * steps.write, closing the dialog only when the write raised no error. The lists, the chooser, the
 * steps and the listUpdating flag come from BoardFileDialog.
 */
#include "files/frm_sbhoz.h"

#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "speech/folder_dialog.h"
#include "speech/form_keys.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::Trim;
using platform::ui::key::kEnter;

}  // namespace

FrmSBHOZ::FrmSBHOZ() : BoardFileDialog("frmSBHOZ") {
  Dir1.onKeyPress = [this](int& keyAscii) { Dir1_KeyPress(keyAscii); };
  File1.onKeyPress = [this](int& keyAscii) { File1_KeyPress(keyAscii); };
  Text1.onKeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
  Command1.onClick = [this] { Command1_Click(); };
  Command1.onGotFocus = [this] { Command1_GotFocus(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command3.onGotFocus = [this] { talkS(u"フォルダ作成コマンドボタン(&F)"); };
  for (platform::ui::CommandButton* button : {&Command1, &Command2, &Command3})
    button->onKeyUp = [this](int& keyCode, int& shift) { buttonKeyUp(keyCode, shift); };
}

void FrmSBHOZ::design() {
  setCaption(u"採点盤の保存");
  Move(0, 0, 7200, 5160);
  setKeyPreview(true);
  Command1.setCaption(u"保存");
  Command1.Move(4800, 3600, 1100, 495);
  Command1.setTabIndex(0);
  Drive1.Move(120, 3240, 2400, 360);
  Dir1.Move(120, 1080, 2400, 2040);
  File1.Move(2640, 1080, 2400, 2400);
  // Holds only until Form_Load, which narrows the list to the boards of one table name.
  File1.setPattern(u"*.0??");
  Text1.Move(5160, 1080, 900, 315);
  Command2.setCaption(u"ｷｬﾝｾﾙ(esc)");
  Command2.Move(6000, 3600, 1100, 495);
  Command2.setCancel(true);
  Command3.setCaption(u"フォルダ作成(&F)");
  Command3.Move(4800, 4200, 2300, 495);
  Label1.setCaption(
      u"記入した採点項目、配点、正答を保存します。ﾌｧｲﾙ名は[ﾌｧｲﾙ名.0??]で0??は000などの数字のこと)"
      u"を指定して下さい");
  Label1.Move(120, 120, 6940, 495);
  Label1.setWordWrap(true);
  Label2.Move(120, 720, 6940, 315);
  Label3.setCaption(u"0??");
  Label3.Move(5160, 1440, 900, 315);
}

platform::ui::FormSlot<FrmSBHOZ>& frmSBHOZSlot() {
  static platform::ui::FormSlot<FrmSBHOZ> slot;
  return slot;
}
FrmSBHOZ& frmSBHOZ() {
  return frmSBHOZSlot()();
}

void FrmSBHOZ::Form_Load() {
  Label2.setCaption(boardTargetName(Dir1.Path(), storage().filePath));
  // If tableName() gives TEST, the list shows TEST.000 and TEST.012 but not TEST.100, because only
  // the last two characters are free.
  File1.setPattern(tableName() + u".0??");
  // An empty lastBoardExtension means that Save was not pressed yet or was pressed with a blank
  // box; both start from 000.
  Text1.setText(lastBoardExtension.empty() ? Text(u"000") : lastBoardExtension);
}

void FrmSBHOZ::Form_Activate() {
  Command1.SetFocus();
  // While the flag is 1, File1_Click ignores selections and Command1_GotFocus stays silent, so it
  // must be cleared here for the dialog to respond.
  listUpdating = 0;
}

Text FrmSBHOZ::dialogGuide() const {
  // Label2 and Text1 are read at each call, so the guide names the target as it stands, with an
  // extension that was typed but not yet saved.
  const SpeechState& sp = speech();
  return Text(
             u"ﾌｧｲﾙ名に000､001､002などの拡張子のついた採点盤ﾌｧｲﾙに､採点項目､正解､配点ﾃﾞｰﾀを保存しま"
             u"す。ﾄﾞﾗｲﾌﾞ､ﾌｫﾙﾀﾞ､ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽですでにある該当採点盤ﾌｧｲﾙを選択するか、ﾌｧｲﾙﾒｲ入力"
             u"ﾎﾞｯｸｽにﾌｧｲﾙﾒｲ､拡張し入力ﾎﾞｯｸｽに､000や001などを入力してﾌｧｲﾙ名を指定した上で｡保存ﾎﾞﾀ"
             u"ﾝｦ押してください｡なお､現在ﾃﾞﾌｫﾙﾄで") +
         sp.talkTag3 + Label2.Caption() + Text1.Text() + sp.talkPause +
         u"という採点版ﾌｧｲﾙがﾌｧﾙ名ﾎﾞｯｸｽと拡張し入力ﾎﾞｯｸｽにｾｯﾄされています。これでよければ保存ﾎﾞﾀﾝｦ"
         u"押してください。保存中止はescキーを";
}

// The chosen file becomes the target; an entry without an extension keeps the extension box.
void FrmSBHOZ::File1_Click() {
  if (listUpdating == 1) return;
  BoardEntry entry = boardEntryParts(Dir1.Path(), File1.List(File1.ListIndex()));
  Label2.setCaption(entry.namePart);
  if (entry.extension) Text1.setText(*entry.extension);
  // The chooser comes last, so Label2 and Text1 already hold the new target when it handles the
  // click.
  chooser.File1_Click();
}

std::span<const FrmSBHOZ::Key> FrmSBHOZ::keys() {
  using S = KeyStage;
  // Enter in File1 runs the same method as a click, so it obeys the listUpdating check as well.
  static const Key rows[] = {
      {S::kDir1Press, {kEnter, 0}, nullptr, ends<&FrmSBHOZ::enterHighlightedFolder>},
      {S::kFile1Press, {kEnter, 0}, nullptr, ends<&FrmSBHOZ::File1_Click>},
      // A line break is no part of an extension.
      {S::kText1Press, {kEnter, 0}, nullptr, swallows<&FrmSBHOZ::focusSaveButton>},
  };
  return rows;
}

KeyTableView FrmSBHOZ::keyView() {
  return viewOf("frmSBHOZ", keys());
}

void FrmSBHOZ::Dir1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kDir1Press, *this, keyAscii);
}

void FrmSBHOZ::Text1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kText1Press, *this, keyAscii);
}

void FrmSBHOZ::focusSaveButton() {
  Command1.SetFocus();
}

void FrmSBHOZ::enterHighlightedFolder() {
  chooser.enterOtherHighlightedFolder();
}

void FrmSBHOZ::File1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kFile1Press, *this, keyAscii);
}

// The save guide, once the dialog is settled and no list holds the focus.
void FrmSBHOZ::Command1_GotFocus() {
  SpeechState& sp = speech();
  // speechMode 0 silences the guide too. The test stands before waitSeconds, so a focus change
  // that says nothing costs no delay.
  if (listUpdating == 1 || !noListFocused() || sp.speechMode == 0) return;
  platform::waitSeconds(sp.talkInterval);
  sayPaced(sp.talkComma + u"保存こまんどぼたん。" + sp.talkTag3 + Label2.Caption() +
           Trim(Text1.Text()) + sp.talkPause +
           u"もし､目的の採点ﾌｧｲﾙでないばあいは、タブキーでフォーカスを移動して、ﾌｧｲﾙを指定する操"
           u"作を行った上で、「保存」ﾎﾞﾀﾝを押してください。この場合上書きされます。");
}

// The extension is remembered as typed, refused or not; a refusal keeps the dialog with the
// focus in the extension box, and so does a file that cannot be written.
void FrmSBHOZ::Command1_Click() {
  lastBoardExtension = Trim(Text1.Text());
  // Any fault gets the same message. The check comes before the path is built, so a refused
  // extension never reaches steps.write.
  if (boardExtensionFault(lastBoardExtension) != BoardExtensionFault::kNone) {
    platform::ui::Beep();
    msgOK(u"数字以外の文字が使われています。001の様に指定して下さい", u"採点盤ﾌｧｲﾙ名の不正");
    Text1.SetFocus();
    return;
  }
  // Built once and used for both the write and the error message, so the message names the very
  // file that was tried.
  const Text path = boardFilePath(Label2.Caption(), Text1.Text());
  try {
    // Only platform::RuntimeError is handled here; another exception would pass on to the caller
    // with the dialog still loaded.
    steps.write(path);
  } catch (const platform::RuntimeError&) {
    platform::ui::Beep();
    msgOK(path + u"に採点盤を保存できませんでした。ﾌｫﾙﾀﾞやﾌｧｲﾙ名を確かめて下さい",
          u"採点盤保存ｴﾗｰ");
    return;
  }
  // Reached only after a write without an error. The wait that follows reads the shared speech
  // state and no member of the unloaded form.
  Unload();
  platform::waitSeconds(speech().talkInterval);
}

void FrmSBHOZ::Command3_Click() {
  // Works on this dialog's own folder and file lists and does not unload it, so the user can go on
  // to save.
  makeFolderDialog(Dir1, File1);
}

}  // namespace zob
