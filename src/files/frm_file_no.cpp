/*
 * Runs the choice of one item from a second table. A click in File1, or Command1, leads to
 * zdispItem, which turns folder and entry into otherPath and otherDrive, reads that table's layout
 * and fills List1 from the ref item lists. Enter or a double click on a line there, or Command3,
 * stores the line's index in otherTableItem and unloads, unless a check sends the user back to a
 * list. Command2 and the window frame store -1 instead. Typed keys are looked up in the rows of
 * keys(), and what is spoken is put together from the shared speech state.
 */
#include "files/frm_file_no.h"

#include "files/frm_disk.h"
#include "files/output_jobs.h"
#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/runtime.h"
#include "sheet/open_sequence.h"
#include "sheet/range_masks.h"
#include "speech/common_keys.h"
#include "speech/form_keys.h"
#include "speech/frm_item_list.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/item_file.h"
#include "storage/storage_state.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::Trim;
using platform::ui::Beep;
using platform::ui::key::kEnter;

constexpr char16_t kCancelCaption[] = u"中止(ESC)";
constexpr char16_t kFileListWord[] = u"項目指定ﾘｽﾄﾎﾞｯｸｽ";
constexpr char16_t kFileNoGuide[] =
    u"ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽでｸﾘｯｸやCRｷｰを叩いて、ﾌｧｲﾙを選択すると､項目ﾘｽﾄﾎﾞｯｸｽに指定ﾌｧｲﾙ内の項目が一"
    u"覧されます、矢印キーで項目を選択して､ﾘﾀｰﾝｷｰを叩くか、ｸﾘｯｸして項目を指定してください。その"
    u"後､他ﾌｧｲﾙ項目のﾃﾞｰﾀを参照する、ﾌﾟﾛｸﾞﾗﾑが､実行されます";

// The chooser's words in this dialog: the entry first, then the hint and the list's name.
ChooserWords fileNoWords() {
  // Starts from the standard words and replaces those that differ here. The lambdas call speech()
  // when they run, so a changed tag or pause is used from the next announcement on.
  ChooserWords w = standardChooserWords();
  w.driveFocus = [](const Text& drive) {
    const SpeechState& sp = speech();
    return sp.talkTag2 + drive + sp.talkPause + kDriveHint + sp.talkComma + u"ﾄﾞﾗｲﾌﾞﾎﾞｯｸｽ";
  };
  w.driveKeyUp = [](const Text& drive) {
    const SpeechState& sp = speech();
    return sp.talkTag2 + drive + sp.talkComma + u"ドライブﾎﾞｯｸｽ";
  };
  w.folderFocus = [](const Text& folder) {
    const SpeechState& sp = speech();
    return sp.talkTag2 + folder + sp.talkPause + kFolderHint + sp.talkComma + u"ﾌｫﾙﾀﾞﾎﾞｯｸｽ";
  };
  // folderClick and fileChosen are not replaced above, so these copies carry the standard words:
  // the folder list says the same after a key as after a click, the file list the same on focus as
  // on a choice.
  w.folderKeyUp = w.folderClick;
  w.fileFocus = w.fileChosen;
  return w;
}

}  // namespace

Text fileNoListLine(int item, std::u16string_view name, int width, std::u16string_view align) {
  // Padding the number to five characters keeps the colons in line: item 3 gets four blanks in
  // front, item 12 gets three.
  return alignRight(platform::Str(item), 5) + u":" + Trim(name) + u"(" + platform::Str(width) +
         u"/" + Text(align) + u")";
}

FrmFileNo::FrmFileNo()
    : Form("frmFileNo"),
      chooser(Drive1, Dir1, File1, {.pattern = kTablesPattern, .words = fileNoWords()}) {
  // wire() has to come first, because a handler assigned after it replaces whatever it put on the
  // same event. That is why File1_Click passes the click on to the chooser itself before it lists
  // the items.
  chooser.wire();
  Dir1.onKeyPress = [this](int& keyAscii) { Dir1_KeyPress(keyAscii); };
  File1.onClick = [this] { File1_Click(); };
  File1.onKeyPress = [this](int& keyAscii) { File1_KeyPress(keyAscii); };
  File1.onMouseUp = [this](int button) { File1_MouseUp(button); };
  List1.onGotFocus = [this] { List1_GotFocus(); };
  List1.onClick = [this] { List1_Click(); };
  List1.onDblClick = [this] { Command3_Click(); };
  List1.onKeyPress = [this](int& keyAscii) { List1_KeyPress(keyAscii); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command2.onGotFocus = [this] { talkS(kButtonWord); };
  Command3.onGotFocus = [this] { Command3_GotFocus(); };
  for (platform::ui::CommandButton* button : {&Command1, &Command2, &Command3})
    button->onKeyUp = [this](int& keyCode, int& shift) { buttonKeyUp(keyCode, shift); };
}

void FrmFileNo::design() {
  setCaption(u"他ﾌｧｲﾙ項目番号の指定");
  Move(0, 0, 7800, 5400);
  setKeyPreview(true);
  Drive1.Move(120, 120, 2400, 360);
  Dir1.Move(120, 600, 2400, 2400);
  File1.Move(2640, 120, 2400, 2880);
  chooser.applyPattern();
  List1.Move(5160, 120, 2500, 2880);
  Command1.setCaption(u"項目指定");
  Command1.Move(120, 3240, 2400, 495);
  Command1.setDefault(true);
  Command2.setCaption(kCancelCaption);
  Command2.Move(2640, 3240, 2400, 495);
  Command2.setCancel(true);
  Command3.setCaption(u"指定終了");
  Command3.Move(5160, 3240, 2500, 495);
  Check1.Move(120, 3960, 2400, 315);
  Check1.setVisible(false);
}

platform::ui::FormSlot<FrmFileNo>& frmFileNoSlot() {
  static platform::ui::FormSlot<FrmFileNo> slot;
  return slot;
}
FrmFileNo& frmFileNo() {
  return frmFileNoSlot()();
}

void FrmFileNo::talkS(Text kind) {
  announceControl(ActiveControl(), kind);
}

void FrmFileNo::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + kFileNoGuide,
                    {.cellAndRecord = true, .ownClipboard = false});
}

// The window frame cancels the dialog as its cancel button does.
void FrmFileNo::Form_QueryUnload(int& cancel, int unloadMode) {
  // Only a close from the window frame is turned into a cancel. That close is refused, since
  // Command2_Click unloads the dialog itself, and its Unload() must get past this line.
  if (unloadMode != platform::ui::unloadMode::kFormControlMenu) return;
  cancel = 1;
  Command2_Click();
}

// Enter reaches the lists only once the item list has taken the default away from Command1.
std::span<const FrmFileNo::Key> FrmFileNo::keys() {
  using S = KeyStage;
  using F = FrmFileNo;
  static const Key rows[] = {
      {S::kDir1Press, {kEnter, 0}, nullptr, ends<&F::enterHighlightedFolder>},
      {S::kFile1Press, {kEnter, 0}, nullptr, ends<&F::focusItemList>},
      {S::kList1Press, {kEnter, 0}, nullptr, ends<&F::Command3_Click>},
      {S::kButtonUp, kSayAgain, nullptr, ends<sayFocusedButton<F>>},
  };
  return rows;
}

KeyTableView FrmFileNo::keyView() {
  return viewOf("frmFileNo", keys());
}

void FrmFileNo::buttonKeyUp(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kButtonUp, {*this, keyCode, shift});
}

Text FrmFileNo::selectedLine() const {
  return Trim(List1.List(List1.ListIndex()));
}

void FrmFileNo::Dir1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kDir1Press, *this, keyAscii);
}

void FrmFileNo::enterHighlightedFolder() {
  chooser.enterFolder(Trim(chooser.highlightedFolder()));
}

void FrmFileNo::File1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kFile1Press, *this, keyAscii);
}

void FrmFileNo::focusItemList() {
  List1.SetFocus();
}

void FrmFileNo::File1_Click() {
  chooser.File1_Click();
  zdispItem();
}

void FrmFileNo::File1_MouseUp(int button) {
  if (button == platform::ui::vbRightButton) showOwnItems();
}

// The table of the file list's entry becomes the second table and its items fill the item list.
void FrmFileNo::zdispItem() {
  StorageState& st = storage();
  // Mid counts from 1, so 3 drops the drive letter and colon and 2 drops the leading K. Folder
  // C:\DATA with entry KTEST.DAT gives \DATA\TEST.DAT, and the C goes to otherDrive.
  st.otherPath =
      withTrailingBackslash(platform::Mid(Dir1.Path(), 3)) + platform::Mid(File1.FileName(), 2);
  st.otherDrive = platform::Left(Drive1.Drive(), 1);
  // With no entry selected the file name is empty and the path ends at the folder. Nothing is read
  // then, and List1 keeps its lines.
  if (st.otherPath.ends_with(u'\\')) {
    Beep();
    return;
  }
  // On a failed read the current table is reopened and List1 is emptied, so no line of an earlier
  // table is left to pick.
  if (readRefItemFile(storage(), st.otherPath, st.otherDrive).failed()) {
    reopenCurrentTable();
    List1.Clear();
    return;
  }
  List1.Clear();
  for (int i = 0; i <= st.refItemCount; ++i)
    List1.AddItem(fileNoListLine(i, st.refItemName[i], st.refItemWidth[i], st.refItemAlign[i]));
}

// The items of the table being edited, to look up a number in.
void FrmFileNo::showOwnItems() {
  const StorageState& st = storage();
  List1.Clear();
  for (int i = 0; i <= st.itemCount; ++i)
    List1.AddItem(itemListLine(i, st.itemName[i], st.itemWidth[i], st.itemAlign[i]));
}

void FrmFileNo::List1_GotFocus() {
  // From here on Enter in List1 reaches its own key row, which finishes the dialog, instead of
  // pressing Command1. Only design() makes Command1 the default, so the change lasts for the
  // folder and file lists too.
  Command1.setDefault(false);
  const SpeechState& sp = speech();
  Text said = sp.talkTag2 + selectedLine() + sp.talkPause +
              u"矢印ｷｰで項目を選択し、CRｷｰを叩くと項目が選択指定され､次のﾌﾟﾛｸﾞﾗﾑが実行されます" +
              sp.talkComma + kFileListWord;
  talkIfIdle(said);
}

void FrmFileNo::List1_Click() {
  const SpeechState& sp = speech();
  Text said = sp.talkTag2 + selectedLine() + sp.talkPause +
              u"矢印ｷｰで項目を選択し、CRｷｰを叩くと項目が選択指定され次のﾌﾟﾛｸﾞﾗﾑが実行されます" +
              sp.talkComma + kFileListWord;
  talkIfIdle(said);
}

void FrmFileNo::List1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kList1Press, *this, keyAscii);
}

// Enter in the lists: into the highlighted folder when the folder list has one, else the table
// chosen again and its items listened to.
void FrmFileNo::Command1_Click() {
  // A highlighted folder other than the open one is entered first, and items are listed only if
  // that succeeded. When both are the same, the file entry is taken.
  if (chooser.highlightedFolder() != Dir1.Path()) {
    if (chooser.enterFolder(chooser.highlightedFolder())) zdispItem();
    return;
  }
  zdispItem();
  List1.SetFocus();
}

void FrmFileNo::Command2_Click() {
  // Item numbers start at 0, so -1 can stand for a cancel. After Unload() only shared state is
  // used, none of the dialog's controls.
  speech().otherTableItem = -1;
  Unload();
  const StorageState& st = storage();
  readItemFile(storage(), st.filePath, st.fileDrive);
  endJob(0);
}

bool FrmFileNo::chosenIsTableBeingEdited() const {
  const StorageState& st = storage();
  // Both paths are kept without their drive, so it is put in front before comparing; otherwise
  // \DATA\TEST.DAT on C and on D would count as one file.
  return sameFile(st.otherDrive + u":" + st.otherPath, st.fileDrive + u":" + st.filePath);
}

void FrmFileNo::Command3_Click() {
  // Stored before the checks, so a refused press changes it too. The dialog then stays loaded, and
  // the next press or a cancel writes it again.
  speech().otherTableItem = List1.ListIndex();
  if (chosenIsTableBeingEdited()) {
    msgOK(u"編集中のﾌｧｲﾙは指定できません", u"確認");
    File1.SetFocus();
    return;
  }
  // Without a selected line the index is -1, the mark of a cancel, so the dialog must not close on
  // it here.
  if (List1.ListIndex() == -1) {
    List1.SetFocus();
    return;
  }
  Unload();
}

void FrmFileNo::Command3_GotFocus() {
  // With no item picked there is no line to read out, so the focus goes back to the file list
  // before any wait or speech.
  if (List1.ListIndex() == -1) {
    Beep();
    File1.SetFocus();
    return;
  }
  const SpeechState& sp = speech();
  platform::waitSeconds(sp.talkInterval);
  Text said = sp.talkComma + u"指定終了" + kButtonWord + sp.talkPause + selectedLine() +
              u"が選択されています。crを叩くと次のﾌﾟﾛｸﾞﾗﾑが実行されます";
  talkIfIdle(said);
}

}  // namespace zob
