// The reference chooser of the design form and the copy of another table's design. The chooser
// is the speaking file chooser listing item-definition files ("k?*.txt"), so a table's data file
// is its entry without the first letter; every entry chosen (by the user, by entering a folder or
// by a change of drive, which choose the folder's first table) has its design copied at once. Its
// lists wait for the speech they interrupt and skip the arrival after a refused count, as the
// form's other controls do, and say less than the standard lists: no key hints, and the file
// list tells how many items the last copied design has and the name of its first item.

#include "design/frm_design.h"
#include "platform/clock/clock.h"
#include "platform/files/file_system.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "speech/file_chooser.h"
#include "speech/frm_item_list.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/item_file.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::Trim;

constexpr int kNameCharsSaid = 20;
constexpr char16_t kChooseThenPress[] =
    u"ファイル選択後､他ﾌｧｲﾙ参照ﾎﾞﾀﾝを押してください、項目区切り情報がコピーされ,ﾌｧｲﾙ指定に関す"
    u"るコントロールは閉じられます";

Text driveWords(const Text& drive) {
  const SpeechState& sp = speech();
  return sp.talkPause + u"ドライブ" + sp.talkTag2 + drive + sp.talkComma + u"ドライブﾎﾞｯｸｽ";
}

Text folderWords(const Text& folder) {
  const SpeechState& sp = speech();
  return sp.talkPause + u"フォルダ" + sp.talkTag2 + folder + sp.talkComma + u"ﾌｫﾙﾀﾞﾎﾞｯｸｽ";
}

Text fileWords(const Text& file) {
  const SpeechState& sp = speech();
  return sp.talkPause + u"ファイル" + sp.talkTag2 + file + sp.talkComma + u"ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ";
}

}  // namespace

ChooserSettings FrmDESIGN::referenceChooserSettings() {
  ChooserSettings settings;
  settings.pattern = kTablesPattern;
  settings.targetBox = &Text3;
  settings.focusArrives = [this] { return focusArrives(); };
  settings.words.driveFocus = driveWords;
  settings.words.driveKeyUp = driveWords;
  settings.words.folderFocus = folderWords;
  settings.words.folderKeyUp = [](const Text& folder) {
    return folderWords(folder) + speech().talkPause + kChooseThenPress;
  };
  return settings;
}

// The standard handlers where this chooser keeps them; its own for the rest.
void FrmDESIGN::wireReferenceChooser() {
  chooser.wire();
  Command3.onClick = [this] { Command3_Click(); };
  Drive1.onChange = [this] { Drive1_Change(); };
  Dir1.onKeyPress = nullptr;
  Dir1.onKeyDown = [this](int& keyCode, int& shift) { Dir1_KeyDown(keyCode, shift); };
  Dir1.onChange = [this] { Dir1_Change(); };
  File1.onGotFocus = [this] { File1_GotFocus(); };
  File1.onKeyUp = [this](int& keyCode, int& shift) { File1_KeyUp(keyCode, shift); };
  File1.onClick = [this] { File1_Click(); };
}

bool FrmDESIGN::inCsvMode() const {
  return purpose == DesignPurpose::kCsvTable;
}

void FrmDESIGN::unvisible() {
  for (platform::ui::Control* c :
       std::initializer_list<platform::ui::Control*>{&Label7, &Drive1, &File1, &Dir1})
    c->setVisible(false);
}

// While the chooser is open, Tab goes round its lists and the reference button only.
void FrmDESIGN::takeReferenceTabStops(bool opening) {
  for (platform::ui::Control* c : std::initializer_list<platform::ui::Control*>{
           &Text3, &Text1, &Text2, &itemin, &Command1, &Command2})
    c->setTabStop(!opening);
}

// Opens the chooser on its drive list, or closes it. A chooser that a focus elsewhere hid while
// it was open only gives the other controls their tab stops back at the next press.
void FrmDESIGN::Command3_Click() {
  if (chooserOpen == 0) {
    for (platform::ui::Control* c :
         std::initializer_list<platform::ui::Control*>{&Label7, &Drive1, &File1, &Dir1})
      c->setVisible(true);
    takeReferenceTabStops(true);
    chooserOpen = 1;
    Drive1.SetFocus();
    return;
  }
  chooserOpen = 0;
  takeReferenceTabStops(false);
  unvisible();
}

// A new drive: its current folder, whose first table is copied; Text3 holds the folder.
void FrmDESIGN::Drive1_Change() {
  bool followed = chooser.guarded([this] {
    platform::fileSystem().ChDrive(Drive1.Drive());
    Dir1.setPath(Drive1.Drive());
    File1.setPath(Dir1.Path());
    chooser.selectFirstFile();
    setBoxText(Text3, withTrailingBackslash(Dir1.Path()));
  });
  if (!followed) return;
  if (inCsvMode()) Text3.SetFocus();
  const SpeechState& sp = speech();
  chooser.say(sp.talkTag2 + chooser.entryOf(Drive1) + sp.talkComma + u"ドライブﾎﾞｯｸｽ");
}

void FrmDESIGN::Dir1_KeyDown(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kDir1Down, {*this, keyCode, shift});
}

void FrmDESIGN::enterHighlightedFolder() {
  chooser.guarded([this] { Dir1.setPath(chooser.highlightedFolder()); });
}

// A new folder: its first table is copied, Text3 holds the folder, and the change is said as the
// standard chooser says it.
void FrmDESIGN::Dir1_Change() {
  bool followed = chooser.guarded([this] {
    File1.setPath(Dir1.Path());
    chooser.selectFirstFile();
    setBoxText(Text3, withTrailingBackslash(Dir1.Path()));
  });
  if (!followed) return;
  if (chooser.focusedList != kNoList) {
    const Text firstFile = File1.ListCount() > 0 ? Trim(File1.List(0)) : Text();
    chooser.say(
        chooser.settings().words.folderChanged(Dir1.Path(), firstFile, chooser.focusedList));
  }
  if (inCsvMode()) Text3.SetFocus();
}

// The entry stays where it is; the design last copied is described.
void FrmDESIGN::File1_GotFocus() {
  if (!focusArrives()) return;
  chooser.markFocus(File1, kFileList);
  const StorageState& st = storage();
  const SpeechState& sp = speech();
  const Text items = platform::Str(Grid1.Rows() - 1);
  const Text sentence =
      Grid1.Rows() == 2
          ? u"項目はID項目のみで、項目名は" + platform::Left(st.itemName[0], kNameCharsSaid) +
                u"。です。ｿﾞﾌﾞペルナﾌｧｲﾙでないかもしれません。"
          : u"第1項目の、項目名は" + platform::Left(st.itemName[1], kNameCharsSaid) + u"。です。";
  chooser.say(fileWords(chooser.chosenFileOrNone()) + sp.talkComma + u"項目数" + items +
              u"のファイルです。" + sentence);
}

// Any key the table does not take says the entry the list stands on.
void FrmDESIGN::File1_KeyUp(int& keyCode, int& shift) {
  if (runKeys(keys(), KeyStage::kFile1Up, {*this, keyCode, shift})) return;
  chooser.say(fileWords(chooser.entryOf(File1)) + speech().talkPause + kChooseThenPress);
}

// The items of the design last copied, to look at only.
void FrmDESIGN::viewLastCopiedItems() {
  if (frmItemListSlot().isLoaded()) frmItemListSlot().object().Unload();
  showItemListForViewing();
}

// The copy of the chosen table's design. Its definition file is read with speech on, so that a
// failure is told aloud; the grid is then filled silently. A failure changes nothing.
void FrmDESIGN::File1_Click() {
  StorageState& st = storage();
  SpeechState& sp = speech();
  const Text entry = File1.List(File1.ListIndex());
  const Text path = withTrailingBackslash(platform::Mid(Dir1.Path(), 3)) + platform::Mid(entry, 2);
  const Text drive = platform::Left(Drive1.Drive(), 1);
  changeSpeechMuted = 1;
  if (readItemFile(storage(), path, drive).failed()) {
    changeSpeechMuted = 0;
    return;
  }
  savedSpeechMode = sp.speechMode;
  sp.speechMode = 0;
  st.fileDrive = drive;
  st.filePath = path;
  computeItemStarts(st.itemWidth, st.itemCount, st.itemStart);
  fillDesignGrid();
  gridToDesign();
  Grid1.setRow(1);
  Grid1.setCol(1);
  sp.speechMode = savedSpeechMode;
  if (chooser.focusedList == kNoList && sp.speechMode != 0 && pacingPasses()) {
    Text said = sp.talkTag3 + chooser.chosenFileOrNone() + sp.talkComma + u"ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ" +
                sp.talkPause + u"項目数" + platform::Str(Grid1.Rows() - 1) + u"のファイルです";
    talk(said);
  }
  changeSpeechMuted = 0;
}

void FrmDESIGN::fillDesignGrid() {
  StorageState& st = storage();
  layOutGrid(u"項目番号");
  Text3.setText(u"");
  for (int i = 0; i <= st.itemCount; ++i) writeGridRow(i);
  Grid1.setRow(1);
  Grid1.setCol(1);
  st.tableMemo =
      Trim(platform::DateS()) + u"*" + Trim(platform::TimeS()) + u"/" + st.filePath + u"よりｺﾋﾟｰ";
  Text3.setText(st.fileDrive + u":" + folderPart(st.filePath));
  Text2.setText(st.tableMemo);
  Text1.setText(platform::Str(st.itemCount));
}

}  // namespace zob
