#include "files/frm_disk.h"

#include <tuple>

#include "design/frm_design.h"
#include "files/csv_import.h"
#include "files/foreign_text_conversion.h"
#include "files/form_hozon.h"
#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/files/file_lines.h"
#include "platform/files/file_system.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/runtime.h"
#include "sheet/form1.h"
#include "sheet/open_sequence.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/sheet_windows.h"
#include "sheet/status_boxes.h"
#include "speech/common_keys.h"
#include "speech/form_keys.h"
#include "speech/form_routines.h"
#include "speech/frm_item_list.h"
#include "speech/frm_ok.h"
#include "speech/muted_speech.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/item_file.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_lock.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::Trim;

constexpr char16_t kListGuide[] =
    u"上記ﾌｧｲﾙ名はK+ﾌｧｲﾙ名(=項目仕様ﾌｧｲﾙ)で表示されています。スペースで選択されているﾌｧｲﾙの項目内"
    u"容が表示されます。";
constexpr char16_t kGuideArrow[] = u"\r\n　　　　　　↓";
constexpr char16_t kCsvGuide[] =
    u"クリックすると項目区切り設定ウインドウが開かれます。CSV１行の項目数と､各項目の項目幅等を設定"
    u"してください。設定後、再度CSVファイルの読み込みボタンをクリックすればCSVファイルが変換されて"
    u"読み込まれます。CSV1行項目数が設定項目数を超える場合、超過項目データは読み込まれません。項目"
    u"幅を超える文字列部分はカットされます。［この表示をクリックすれば、ガイドは消えます]　";
constexpr char16_t kShowAllGuide[] =
    u"クリックでキートップが「zobペルナファイルを表示する」⇔「すべてのファイルを表示する」間で変化"
    u"し、これに対応して、上のファイル表示欄の表示も変化します。通常のテキストファイルを指定した場"
    u"合、zobペルナファイルに変換出力した上で、変換されたファイルを読み込みます。クリックすると出"
    u"力ファイルを指定するウインドウが開かれ、指定後変換出力したファイルが読み込まれて編集画面が現"
    u"れます。";
constexpr char16_t kShowAll[] = u"すべてのファイルを表示する";
constexpr char16_t kShowTables[] = u"zobペルナファイルを表示する";
constexpr char16_t kOpenCaption[] = u"zobﾍﾟﾙﾅﾌｧｲﾙ指定";

constexpr char16_t kDiskFormGuide[] =
    u"タブキーで ファイルリストコントロールに、フォーカスを移し、矢印キーを操作すると、リスト内の"
    u"、ファイルリストが　読まれます。目的のリストのところで、リターンを叩いて　選択してください。"
    u"ドライブボックスコントロールやフォルダボックスコントロールでも、同じように、矢印キー操作をし"
    u"て、リターンキーを叩くことによって、ドライブやフォルダを選択でき、これらが変化すると、連動し"
    u"て、ファイルリストも変化します。 必要におおじて、ドライブやフォルダの指定を　まず行って、フ"
    u"ァイルを指定して下さい。ただし、以下の点に注意してください。すなわち、タブキーで　ドライブや"
    u"、フォルダや、ファイルリストコントロールに、フォーカスが移った　ちょくご、や、フォルダやドラ"
    u"イブの変更が行われた　ちょくご　では、ＣＲキーを叩くと、その時点の ファイルリストボックスの"
    u"、先頭のﾌｧｲﾙが　読み込まれ、次のプログラムに進みます。なお、フォーカスが移った直後や フォル"
    u"ダ変更があった場合には、どのようなﾌｧｲﾙが先頭にあり、選択されているかが、読み上げられますので"
    u"。そのファイルを選択したい場合は、CRをたたいてください。直ちに、ファイルのアクセスが始まりま"
    u"す。ファイルリストボックスに、フォーカスを移す必要はありません。　また、コントロール　プラス"
    u"　アルト　プラス　Ｓキー操作をすると、現在、選択されているﾌｧｲﾙ名が読み上げられます。最後に、"
    u"注意事項があります。ファイルリスト内の zobペルナのファイル名は、ある理由で、すべて先頭に。Ｋ"
    u"　。という文字がつけられています、したがって Ｋ アドレスというように読まれます。また､readme"
    u"、zobペルナについて､音声案内について、ﾃｷｽﾄﾃﾞｰﾀ入力などはヘルプのためのファイルです。読み取り"
    u"専用属性がセットされていて、すぐにエラーがでます。";

// What the show-all button does, said by the repeat keys: it limits the list to tables, or it
// lists every text file for a conversion.
constexpr char16_t kLimitsToTables[] = u"ﾌｧｲﾙの指定をzobペルナﾌｧｲﾙに限定します";
constexpr char16_t kListsEveryFile[] =
    u"zobペルナﾌｧｲﾙでないﾌｧｲﾙもテキストﾌｧｲﾙなら読み込めます.このボタンを押すと、ﾌｧｲﾙﾘｽﾄボックスに"
    u"はzobペルナファイルでないﾌｧｲﾙも一覧されるようになります。非zobペルナﾌｧｲﾙを指定すると、そのﾌｧ"
    u"ｲﾙをzobペルナﾌｧｲﾙに変換したﾌｧｲﾙ名を指定する出力ファイル名指定Windowが現れます。このWindowで"
    u"指定された出力ファイルが編集対象になります。元のﾌｧｲﾙはなんら変化しません。なお出力ﾌｧｲﾙWindow"
    u"の出力ファイルヲ指定するテキストボックスには、デフォルトで、元のファイル名に_KVDが付されたテ"
    u"キストが用意されて開かれます。";
constexpr char16_t kCsvButtonSaid[] =
    u"CSVファイルをzobファイルに変化出力し、変換されたファイルを読み込みます。ボタンを押すとCSV１"
    u"行の各項目の区切りはばやコウモクめい等を措定するフォームが開かれるので、記入して下さい。更に"
    u"出力ファイルめいも記入して下さい。決定コマンドボタンを押すと、再度読み込みファイルを指定する"
    u"フォームに戻るので、読み込むCSVファイルを選んで再度CSVファイルの読み込みボタンを押して下さい"
    u"。";

// The main window's boxes, sheet and caption for the current table, when there is one.
void showCurrentTable() {
  if (!tableIsCurrent()) return;
  StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
  setMainCaption();
}

// Whether the file opens for reading as the CSV reading opens it, so that the dialog stays for
// another choice when it does not.
bool opensForReading(const Text& path) {
  try {
    const platform::FileLines probe(platform::fileSystem(), path);
    return true;
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

// The output-file dialog's execute for a conversion of the file in Text1: both dialogs close
// unheard, as the new table comes up.
void convertChosenFile() {
  if (!frmDISKSlot().isLoaded()) {
    platform::ui::Beep();
    return;
  }
  if (!convertIntoTable(Trim(frmDISK().Text1.Text()))) return;
  {
    MutedSpeech quietly;
    formHOZON().Unload();
    if (frmDISKSlot().isLoaded()) frmDISK().Unload();
  }
  endConversion();
}

// The output-file dialog cancelled: the dialog lists tables again, for an open.
void conversionCancelled() {
  sheet().job = Job::kNone;
  if (!frmDISKSlot().isLoaded()) return;
  FrmDISK& source = frmDISK();
  source.task = Job::kNone;
  source.Label2.setCaption(u"上記ﾌｧｲﾙ名はK+ﾌｧｲﾙで表示されています");
  source.File1.setPattern(u"K*.TXT");
  source.setCaption(kOpenCaption);
  source.cmdNOTPIM.setCaption(u"zobﾍﾟﾙﾅﾌｧｲﾙではないﾌｧｲﾙのｱｸｾｽ");
  source.Text1.setText(u"");
  if (source.File1.ListCount() > 0) source.File1.setListIndex(0);
  source.File1.SetFocus();
}

}  // namespace

FrmDISK::FrmDISK()
    : Form("frmDISK"),
      chooser(Drive1, Dir1, File1,
              {.pattern = kTablesPattern, .targetBox = &Text1, .quiet = [this] {
                 return loadingForm == 1;
               }}) {
  Drive1.onGotFocus = [this] { Drive1_GotFocus(); };
  Drive1.onChange = [this] { Drive1_Change(); };
  Drive1.onLostFocus = [this] { chooser.unmark(Drive1); };
  Dir1.onGotFocus = [this] { Dir1_GotFocus(); };
  Dir1.onClick = [this] { Dir1_Click(); };
  Dir1.onChange = [this] { Dir1_Change(); };
  Dir1.onLostFocus = [this] { Dir1_LostFocus(); };
  File1.onClick = [this] { File1_Click(); };
  File1.onGotFocus = [this] { File1_GotFocus(); };
  File1.onLostFocus = [this] { chooser.unmark(File1); };
  File1.onKeyUp = [this](int& keyCode, int& shift) {
    runKeys(keys(), KeyStage::kFile1Up, {*this, keyCode, shift});
  };
  File1.onMouseUp = [this](int button) { File1_MouseUp(button); };
  File1.onDblClick = [this] { Command1_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  cmdNOTPIM.onClick = [this] { cmdNOTPIM_Click(); };
  for (platform::ui::CommandButton* button : {&Command1, &Command3}) {
    button->onGotFocus = [this] { talkD(u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ"); };
    button->onKeyUp = [this](int& keyCode, int& shift) {
      runKeys(keys(), KeyStage::kButtonUp, {*this, keyCode, shift});
    };
  }
  for (auto [button, guideBox, keyStage] : {std::tuple{&Command2, &Text2, KeyStage::kCommand2Up},
                                            std::tuple{&cmdNOTPIM, &Text3, KeyStage::kNotpimUp}}) {
    auto* guide = guideBox;  // bindings of their own, for the handlers to capture
    const KeyStage stage = keyStage;
    button->onGotFocus = [this, guide] { guideButtonGotFocus(*guide); };
    button->onLostFocus = [guide] { guide->setVisible(false); };
    button->onKeyUp = [this, stage](int& keyCode, int& shift) {
      runKeys(keys(), stage, {*this, keyCode, shift});
    };
    button->onMouseUp = [guide](int mouseButton) {
      if (mouseButton == platform::ui::vbRightButton) guide->setVisible(!guide->Visible());
    };
    guide->onClick = [guide] { guide->setVisible(false); };
    guide->onMouseUp = [guide](int) { guide->setVisible(false); };
  }
  Text1.onGotFocus = [this] { Text1_GotFocus(); };
  Text1.onLostFocus = [this] { Text1_LostFocus(); };
  Text1.setSpokenName(u"ﾌｧｲﾙ名");
}

void FrmDISK::design() {
  setCaption(u"読み込み");
  Move(0, 0, 7200, 5520);
  setKeyPreview(true);
  File1.Move(120, 120, 2400, 3000);
  chooser.applyPattern();
  Dir1.Move(2640, 120, 2400, 2520);
  Drive1.Move(2640, 2760, 2400, 360);
  Command1.setCaption(u"読み込み(CR)");
  Command1.Move(5160, 120, 1900, 495);
  Command1.setDefault(true);
  Text1.Move(120, 3240, 6940, 315);
  Text1.setBackColor(kLightGreen);
  Command3.setCaption(u"中止(ESC)");
  Command3.Move(5160, 720, 1900, 495);
  Command3.setCancel(true);
  Label2.setCaption(kListGuide);
  Label2.Move(120, 3660, 6940, 495);
  Label2.setWordWrap(true);
  cmdNOTPIM.setCaption(kShowAll);
  cmdNOTPIM.Move(120, 4320, 3400, 495);
  Command2.setCaption(u"CSVファイルの読み込み");
  Command2.Move(3660, 4320, 3400, 495);
  for (auto [guide, text] : {std::pair{&Text2, kCsvGuide}, std::pair{&Text3, kShowAllGuide}}) {
    guide->setMultiLine(true);
    guide->setText(Text(text) + kGuideArrow);
    guide->Move(120, 120, 6940, 3000);
    guide->setVisible(false);
    guide->setTabStop(false);  // a mouse guide, shown beside its button
  }
}

platform::ui::FormSlot<FrmDISK>& frmDISKSlot() {
  static platform::ui::FormSlot<FrmDISK> slot;
  return slot;
}
FrmDISK& frmDISK() {
  return frmDISKSlot()();
}
FrmDISK& openDialogFor(Job task) {
  frmDISKSlot().object().task = task;
  return frmDISK();
}

Text FrmDISK::chosenEntry() const {
  return File1.List(File1.ListIndex());
}

Text FrmDISK::nameInList(const Text& entry) const {
  return task == Job::kConvertText ? entry : platform::Mid(entry, 2);
}

// The folder of the folder list without its drive, "\" and the entry (or its data file).
Text FrmDISK::pathOfEntry(bool dataFile) const {
  Text entry = chosenEntry();
  if (dataFile) entry = platform::Mid(entry, 2);
  return withTrailingBackslash(platform::Mid(Dir1.Path(), 3)) + entry;
}

Text FrmDISK::chosenDrive() const {
  return platform::Left(Drive1.Drive(), 1);
}

void FrmDISK::talkD(Text kind) {
  announceControl(ActiveControl(), kind);
}

void FrmDISK::Form_Load() {
  loadingForm = 1;
  enableLoadedMainWindows(false);
  speech().csvAwaitsFile = false;
  const StorageState& st = storage();
  if (tableIsCurrent()) {
    chooser.guarded([&] { Dir1.setPath(st.fileDrive + u":" + folderPart(st.filePath)); });
  }
  chooseFirstFile();
  if (File1.ListCount() == 0) Text1.setText(withTrailingBackslash(Dir1.Path()));
  if (task != Job::kConvertText) {
    bool deleting = task == Job::kDeleteFile;
    setCaption(deleting ? u"削除ﾌｧｲﾙ指定" : kOpenCaption);
    Command1.setCaption(deleting ? u"削除(CR)" : u"読込(CR)");
  }
  loadingForm = 0;
}

void FrmDISK::Form_Activate() {
  bool deleting = task == Job::kDeleteFile;
  cmdNOTPIM.setEnabled(!deleting);
  Command2.setEnabled(!deleting);
  const SpeechState& sp = speech();
  Text said = sp.talkTag1 + Caption() + u"フォームが開かれました。" + sp.talkPause +
              u" ﾌｧｲﾙを指定して下さい。";
  announce(said);
}

// The window frame cancels the dialog as its cancel button does.
void FrmDISK::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode != platform::ui::unloadMode::kFormControlMenu) return;
  cancel = 1;
  Command3_Click();
}

void FrmDISK::Form_Unload(int&) {
  if (frmItemListSlot().isLoaded()) frmItemListSlot().object().Unload();
  enableLoadedMainWindows(true);
}

std::span<const FrmDISK::Key> FrmDISK::keys() {
  using S = KeyStage;
  using F = FrmDISK;
  static const Key rows[] = {
      {S::kFormDown, kSayAgain, nullptr, ends<&F::sayWhatIsChosen>},
      // While the load step fills the lists, a Space released there shows nothing.
      {S::kFile1Up,
       {platform::ui::key::kSpace, 0},
       [](const Press& press) { return press.form.loadingForm == 0; },
       ends<&F::dispItem>},
      {S::kButtonUp, kSayAgain, nullptr, ends<&F::sayButton>},
      {S::kCommand2Up, kSayAgain, nullptr, ends<&F::sayGuideButton, &F::Text2>},
      {S::kNotpimUp, kSayAgain, nullptr, ends<&F::sayGuideButton, &F::Text3>},
  };
  return rows;
}

KeyTableView FrmDISK::keyView() {
  return viewOf("frmDISK", keys());
}

void FrmDISK::Form_KeyDown(int& keyCode, int& shift) {
  const Text guide = speech().talkPause + u" ﾌｧｲﾙを指定して下さい。" + kDiskFormGuide;
  if (commonFormKeyDown(*this, keyCode, shift, guide, {.cellAndRecord = false})) return;
  runKeys(keys(), KeyStage::kFormDown, {*this, keyCode, shift});
}

// The focused control, then the chosen file (and, in the file list, its folder).
void FrmDISK::sayWhatIsChosen() {
  const SpeechState& sp = speech();
  Text entry = Trim(chosenEntry());
  Text chosen = sp.talkPause + u"。ファイルリストボックスでは、" + sp.talkTag2 +
                (entry.empty() ? Text(u"ｶﾞｲﾄｳ ﾌｧｲﾙなし｡") : entry) + sp.talkPause +
                u"　が 選択されています。";
  platform::ui::Control* focused = ActiveControl();
  Text control;
  if (focused == &Drive1) {
    control = sp.talkPause + u"ドライブ" + sp.talkTag2 + chooser.entryOf(Drive1) + sp.talkComma +
              u"ドライブﾎﾞｯｸｽ";
  } else if (focused == &Dir1) {
    control = sp.talkPause + u"フォルダ" + sp.talkTag2 + Trim(chooser.highlightedFolder()) +
              sp.talkComma + u"ﾌｫﾙﾀﾞﾎﾞｯｸｽ";
  } else if (focused == &File1) {
    control = u"　ファイル";
    chosen += sp.talkPause + u"フォルダは　" + sp.talkTag1 + chooser.highlightedFolder() +
              sp.talkPause + u"です。" +
              u"。なお、スペースキーをたたくと、選択ファイルの項目名一覧Windowが　開かれます。";
  } else if (focused == &Command1) {
    control = u"読み込み（CR)コマンドボタン";
  } else if (focused == &Command3) {
    control = u"中止(ESC)コマンドボタン";
  } else if (focused == &cmdNOTPIM) {
    bool limits = cmdNOTPIM.Caption() == kShowTables;
    control = cmdNOTPIM.Caption() + u"コマンドボタン" + sp.talkPause +
              (limits ? kLimitsToTables : kListsEveryFile);
  } else if (focused == &Command2) {
    control = sp.talkPause + kCsvButtonSaid;
  }
  Text said = sp.talkComma + control + chosen;
  talkIfIdle(said);
}

void FrmDISK::Drive1_GotFocus() {
  chooser.markFocus(Drive1, kDriveList);
  bool followed = chooser.guarded([this] {
    // The folder the user chose on this drive stays; another drive brings its current folder.
    if (platform::UCase(platform::Left(Dir1.Path(), 1)) != platform::UCase(chosenDrive())) {
      Dir1.setPath(Drive1.Drive());
    }
    File1.setPath(Dir1.Path());
    chooseFirstFile();
  });
  if (!followed) return;
  const SpeechState& sp = speech();
  chooser.say(sp.talkTag5 + u"ドライブ、" + sp.talkTag2 + chooser.entryOf(Drive1) + sp.talkPause +
              kDriveHint + sp.talkComma + u"ドライブﾎﾞｯｸｽ");
}

void FrmDISK::Drive1_Change() {
  bool followed = chooser.guarded([this] {
    Dir1.setPath(Drive1.Drive());
    File1.setPath(Dir1.Path());
    chooseFirstFile();
  });
  if (followed && task == Job::kNone) Drive1.SetFocus();
}

void FrmDISK::Dir1_GotFocus() {
  chooser.guarded([this] {
    chooser.markFocus(Dir1, kFolderList);
    const SpeechState& sp = speech();
    chooser.say(sp.talkTag5 + u"フォルダ、" + sp.talkTag2 + Trim(chooser.highlightedFolder()) +
                sp.talkPause + kFolderHint + sp.talkComma + u"ﾌｫﾙﾀﾞﾎﾞｯｸｽ");
    File1.setPath(Dir1.Path());
    chooseFirstFile();
  });
}

// The folder's first file chosen and named in Text1; an empty folder empties Text1.
void FrmDISK::chooseFirstFile() {
  Text1.setText(chooser.selectFirstFile() ? chooser.inFolder(nameInList(chosenEntry())) : Text());
}

void FrmDISK::Dir1_Click() {
  const SpeechState& sp = speech();
  chooser.say(sp.talkTag2 + Trim(chooser.highlightedFolder()) + sp.talkComma + u"ﾌｫﾙﾀﾞﾎﾞｯｸｽ");
}

// The file list follows the new folder, its first file chosen and said; Text1 then names the
// folder alone.
void FrmDISK::Dir1_Change() {
  chooser.guarded([this] {
    File1.setPath(Dir1.Path());
    if (!chooser.selectFirstFile()) File1_Click();
    Text1.setText(withTrailingBackslash(Dir1.Path()));
  });
}

void FrmDISK::Dir1_LostFocus() {
  chooser.unmark(Dir1);
  chooser.guarded([this] { chooser.enterHighlightedFolder(); });
}

void FrmDISK::File1_Click() {
  Text entry = chosenEntry();
  Text1.setText(chooser.inFolder(nameInList(entry)));
  const SpeechState& sp = speech();
  entry = Trim(entry);
  if (chooser.focusedList == kDriveList || chooser.focusedList == kFolderList) {
    Text found = entry.empty() ? Text(u"ﾌｫﾙﾀﾞには該当と思われるﾌｧｲﾙはありません ")
                               : entry + u"等があります ";
    Text kind = chooser.focusedList == kDriveList ? u"ﾄﾞﾗｲﾌﾞﾎﾞｯｸｽ" : u"ﾌｫﾙﾀﾞﾎﾞｯｸｽ";
    chooser.say(sp.talkPause + Dir1.Path() + u"にﾌｫﾙﾀﾞが変更されました" + found + sp.talkComma +
                kind);
  } else {
    chooser.say(sp.talkTag2 + chooser.chosenFileOrNone() + sp.talkComma + u"ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ");
  }
}

void FrmDISK::File1_GotFocus() {
  chooser.markFocus(File1, kFileList);
  const SpeechState& sp = speech();
  Text entry = Trim(chosenEntry());
  chooser.say(sp.talkTag5 + u"ファイル、" + sp.talkTag2 +
              (entry.empty() ? Text(kNoFileHere) : entry) + sp.talkComma + u"ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ");
}

void FrmDISK::File1_MouseUp(int button) {
  if (button == platform::ui::vbRightButton) dispItem();
}

void FrmDISK::guideButtonGotFocus(platform::ui::TextBox& guide) {
  guide.setVisible(true);
  talkD(u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ");
}

void FrmDISK::sayGuideButton(platform::ui::TextBox FrmDISK::*guide) {
  talkD(u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ" + speech().talkPause + (this->*guide).Text());
}

void FrmDISK::sayButton() {
  talkD(u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ");
}

void FrmDISK::Text1_GotFocus() {
  Text1.setBackColor(kFocusYellow);
}

void FrmDISK::Text1_LostFocus() {
  Text1.setBackColor(kPlainWhite);
}

// Enter in the folder list enters the highlighted folder, said as any folder change (the guide
// tells the user to listen for the first file there); otherwise the chosen file is opened,
// deleted or converted by the job.
void FrmDISK::Command1_Click() {
  if (chooser.highlightedFolder() != Dir1.Path()) {
    chooser.enterFolder(chooser.highlightedFolder());
    return;
  }
  if (File1.ListCount() == 0 || Trim(Text1.Text()).empty()) {
    platform::ui::Beep();
    return;
  }
  if (task != Job::kConvertText && task != Job::kDeleteFile) {
    MutedSpeech quietly;
    form1().Show();
  }
  accessChosenFile();
}

void FrmDISK::accessChosenFile() {
  if (task == Job::kConvertText) {
    // The conversion goes on in the output-file dialog; the job takes the file from Text1.
    MutedSpeech quietly;
    FormHOZON& output = outputDialogFor({.naming = OutputNaming::kConverted,
                                         .sourceFile = Trim(File1.List(File1.ListIndex())),
                                         .execute = convertChosenFile,
                                         .cancelled = [] { conversionCancelled(); }});
    output.Show();
    output.RichTextBox1.SetFocus();
  } else if (task == Job::kDeleteFile) {
    deleteChosenTable();
  } else {
    openChosenTable();
  }
}

// Both files of the pair go, the data file first: when it cannot go (open, read-only) nothing is
// lost. The dialog stays for further deletions.
void FrmDISK::deleteChosenTable() {
  StorageState& st = storage();
  const Text itemPath = pathOfEntry(false);
  if (itemPath.ends_with(u'\\')) {
    platform::ui::Beep();
    return;
  }
  const Text drive = chosenDrive();
  const Text itemFile = drive + u":" + itemPath;
  const Text dataFile = drive + u":" + pathOfEntry(true);
  if (tableIsCurrent() &&
      platform::UCase(itemFile) == platform::UCase(itemFilePath(st.filePath, st.fileDrive))) {
    msgOK(u"作業中のﾌｧｲﾙは削除出来ません", u"確認");
    return;
  }
  platform::FileSystem& fs = platform::fileSystem();
  if (!fs.FileExists(dataFile)) {
    msgOK(u"zobﾍﾟﾙﾅﾌｧｲﾙではない可能性があります。", u"確認");
    return;
  }
  st.otherPath = pathOfEntry(true);
  st.otherDrive = drive;
  if (readRefItemFile(storage(), st.otherPath, st.otherDrive).failed()) {
    reopenCurrentTable();
    return;
  }
  try {
    fs.Kill(dataFile);
    fs.Kill(itemFile);
  } catch (const platform::RuntimeError&) {
  }
  File1.Refresh();
}

void FrmDISK::openChosenTable() {
  const StorageState kept = storage();
  const Text dataPath = pathOfEntry(true);
  if (dataPath.ends_with(u'\\')) {
    platform::ui::Beep();
    return;
  }
  try {
    OpenFrom from{.callerWindow = this, .statusBoxesAtOnce = false};
    if (openTableFromDialog(dataPath, chosenDrive(), from).failed()) {
      reopenCurrentTable();
      File1.SetFocus();
    }
  } catch (const platform::RuntimeError& failure) {
    // Whatever failed, the table that was current stays so, with its own file as #1.
    platform::fileSystem().Close(kTableFile);
    storage() = kept;
    reopenCurrentTable();
    msgOK(dataFileRefusal(dataPath, failure), u"");
    if (!isLoaded()) {
      if (tableIsCurrent()) endJob(0);
      return;
    }
    File1.Refresh();
    File1.SetFocus();
  }
}

// The chosen table's items in the item list, to look at only; the current table's layout and
// file are as they were afterwards.
void FrmDISK::dispItem() {
  const StorageState kept = storage();
  if (frmItemListSlot().isLoaded()) frmItemListSlot().object().Unload();
  // The item list shows and says the path of the table whose items it lists.
  StorageState& st = storage();
  st.filePath = pathOfEntry(true);
  st.fileDrive = chosenDrive();
  if (Trim(chosenEntry()).empty() || readItemFile(st, st.filePath, st.fileDrive).failed()) {
    platform::ui::Beep();
  } else {
    showItemListForViewing();
  }
  storage() = kept;
  reopenCurrentTable();
  File1.SetFocus();
}

void FrmDISK::showDialogAgain() {
  platform::waitSeconds(speech().talkInterval);
  msgOK(u"ﾌｧｲﾙがオープンできません。ﾌｧｲﾙ名を確認してください", u"");
  openDialogFor(Job::kNone).Show();
}

// Cancel, by the job and whether a table is current. Without a table the dialog that the
// start screen opened is the last way on, so cancelling it ends the run.
void FrmDISK::Command3_Click() {
  SpeechState& sp = speech();
  SheetState& sh = sheet();
  const bool deleting = task == Job::kDeleteFile;
  const bool converting = task == Job::kConvertText;
  const bool csvWaiting = !Command1.Visible();
  Unload();
  if (!tableIsCurrent() && (task == Job::kNone || converting)) {
    platform::waitSeconds(sp.talkInterval);
    sayGoodbye();
    platform::ui::End();
  }
  sh.job = Job::kNone;
  if (!reopenCurrentTable()) {
    showDialogAgain();
    return;
  }
  if (deleting) {
    if (tableIsCurrent()) refreshSheet(storage().currentItem);
    return;
  }
  if (csvWaiting && !converting) {
    sp.csvAwaitsFile = false;
    // The design made for the import goes unused: the table is shown as its files hold it.
    if (tableIsCurrent()) openTableModel(storage(), storage().filePath, storage().fileDrive);
  }
  showCurrentTable();
}

// Tables only, or every file for a conversion, by turns.
void FrmDISK::cmdNOTPIM_Click() {
  Text3.setVisible(false);
  task = task == Job::kNone ? Job::kConvertText : Job::kNone;
  sheet().job = task;
  if (task == Job::kNone) {
    Label2.setCaption(u"上記ﾌｧｲﾙ名はK+ﾌｧｲﾙで表示されています");
    File1.setPattern(u"K*.TXT");
    setCaption(kOpenCaption);
    cmdNOTPIM.setCaption(kShowAll);
  } else {
    Label2.setCaption(u"zobペルナファイルでないファイルの読み込みへ");
    File1.setPattern(u"*.*");
    setCaption(u"zobﾍﾟﾙﾅﾌｧｲﾙへの変換");
    cmdNOTPIM.setCaption(kShowTables);
  }
  chooser.selectFirstFile();
  File1.SetFocus();
}

// The first press sends the user to lay out the new table; the second, once that table exists,
// reads the chosen CSV file into it.
void FrmDISK::Command2_Click() {
  SpeechState& sp = speech();
  // The design form takes the job; once it has closed, the dialog opens tables as from the
  // start screen.
  sheet().job = Job::kCsvRead;
  task = Job::kNone;
  Text2.setVisible(false);
  if (sp.csvAwaitsFile) {
    // Without a file chosen the flag stays off: the next press opens the design form again.
    sp.csvAwaitsFile = false;
    if (Trim(chosenEntry()).empty()) {
      platform::ui::Beep();
    } else {
      csvREAD();
    }
    return;
  }
  sp.csvAwaitsFile = true;
  form1().Show();
  designWindowFor(DesignPurpose::kCsvTable, [](bool tableMade, bool tableIsNew) {
    if (!frmDISKSlot().isLoaded()) return;
    if (tableMade) {
      frmDISK().csvTableIsNew = tableIsNew;
      frmDISK().waitForCsvFile();
    } else {
      frmDISK().backToTableListing();
    }
  }).Show();
  File1.setPattern(u"*.csv");
  for (platform::ui::CommandButton* button : {&Command1, &Command2, &Command3, &cmdNOTPIM}) {
    button->setEnabled(false);
  }
}

// Behind the CSV design, once it made the table: the dialog waits for the CSV file to read into
// it, its open and show-all buttons hidden, the CSV button and cancel usable.
void FrmDISK::waitForCsvFile() {
  Command1.setVisible(false);
  cmdNOTPIM.setVisible(false);
  Command2.setEnabled(true);
  Command3.setEnabled(true);
  File1.Refresh();
  File1.SetFocus();
}

// Behind a CSV design given up: the dialog back at its first step.
void FrmDISK::backToTableListing() {
  File1.setPattern(kTablesPattern);
  for (platform::ui::CommandButton* button : {&Command1, &Command2, &Command3, &cmdNOTPIM})
    button->setEnabled(true);
  Command3.SetFocus();
}

// The chosen CSV file read into the table just designed. A file that cannot be opened is told
// and the dialog stays.
void FrmDISK::csvREAD() {
  Text1.setText(withTrailingBackslash(Dir1.Path()) + chosenEntry());
  if (!opensForReading(Text1.Text())) {
    msgOK(u"ﾌｧｲﾙがオープンできません。ﾌｧｲﾙ名を確認してください", u"");
    speech().csvAwaitsFile = true;  // the next press reads again
    File1.SetFocus();
    return;
  }
  const bool tableIsNew = csvTableIsNew;
  Unload();
  if (!readCsvIntoTable(Text1.Text()) && tableIsNew) {
    discardTableMadeForImport();
    return;
  }
  form1().txtinputbox.SetFocus();
}

// A refused import leaves nothing of the table its design made: both files go, and its mark, and
// the user is back in the open dialog with no table, as before the import began.
void FrmDISK::discardTableMadeForImport() {
  StorageState& st = storage();
  const Text dataFile = st.fileDrive + u":" + st.filePath;
  const Text itemFile = itemFilePath(st.filePath, st.fileDrive);
  closeAllFiles();
  platform::FileSystem& fs = platform::fileSystem();
  try {
    fs.Kill(dataFile);
    fs.Kill(itemFile);
  } catch (const platform::RuntimeError&) {  // what cannot go stays, a table of its own
  }
  releaseTableLocks();
  st.filePath.clear();
  openDialogFor(Job::kNone).Show();
}

bool tableIsCurrent() {
  return !Trim(storage().filePath).empty();
}

}  // namespace zob
