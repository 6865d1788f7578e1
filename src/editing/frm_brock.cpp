#include "editing/frm_brock.h"

#include <numeric>

#include "editing/block_lists.h"
#include "files/output_jobs.h"
#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/form1.h"
#include "sheet/open_sequence.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/common_keys.h"
#include "speech/edit_feedback.h"
#include "speech/form_keys.h"
#include "speech/frm_ok.h"
#include "speech/muted_speech.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"
#include "storage/half_width.h"
#include "storage/item_file.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_lock.h"
#include "storage/table_swap.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::Trim;
using platform::ui::Beep;

constexpr size_t kMostOutputItems = kMaxItems;

constexpr char16_t kRecordTitle[] = u"記録ﾌﾞﾛｯｸ指定のあやまり";
constexpr char16_t kItemTitle[] = u"項目ﾌﾞﾛｯｸ指定のあやまり";

// The seven texts of the guide from its example on; the window's load speaks them after its two
// first texts, and a released key of either box after its own.
constexpr char16_t kGuideExamples[] =
    u"以下に例を示します。"
    u"第10記録ｶﾗ１５記録 ｵﾖﾋﾞ 第80記録ﾖﾘ100記録と第３記録を指定する場合"
    u"　　　10ﾏｲﾅｽﾌｺﾞｳ15ｽﾗ-80ﾏｲﾅｽﾌｺﾞｳ100ｽﾗ-3 ﾄ記録範囲指定欄に記入ｼﾏｽ｡ﾏｲﾅｽﾌｺﾞｳﾊ ｶﾗ ﾉｲﾐ ｽﾗ-ﾊ "
    u"ﾌﾞﾛｯｸﾉｸｷﾞﾘﾃﾞ ｽﾗｼｭｦﾂｶｯﾃ ｲｸﾂﾃﾞﾓ範囲を指定できます"
    u"   項目の範囲を指定する場合も同じように"
    u"　　　　0ﾏｲﾅｽ3ｽﾗｼｭ6ｽﾗｼｭ9-12...........とすると第0ｶﾗ3項目､第6､第9ｶﾗ12項目を指定した事にな"
    u"ります｡"
    u"なお、ｸｳﾗﾝのままの場合はすべての記録､項目を指定したことになります。"
    u"また作業は記録項目番号の大小に関わらず記述されたﾌﾞﾛｯｸの順に行われます";

constexpr char16_t kHowToWrite[] =
    u"記録と項目の範囲を ｲﾁ ﾆ ｻﾝ  ﾅﾄﾞﾉ 数字 と ﾏｲﾅｽﾌｺﾞｳ ｵﾖﾋﾞ ｽﾗ- を使って記述してください";

// Ctrl+Shift+A, after the caption and talkPause.
constexpr char16_t kKeyGuide[] =
    u"記録と項目の"
    u"範囲を数字と と　ﾏｲﾅｽ記号　および　スラッシュ　を使って記述してください。"
    u"たとえば、"
    u"第10記録から１５記録までと、第80記録より100記録まで、それと、第３記録を指定する場合"
    u"　　　10-15/80-100/3　というように、記録範囲指定欄に記入するスラッシュで区切り、いくつでも範"
    u"囲を指定できます。"
    u"   項目の範囲を指定する場合も同じように"
    u"　　　　0-3/6/9-12　とすると第0から3項目､第6､第9から12項目を指定した事になります。"
    u"なお、空欄のままの場合はすべての記録､項目を指定したことになります。"
    u"また作業は、記録項目番号の大小に関わらず記述されたﾌﾞﾛｯｸの順に行われます";

// The main window's guide in Label1: nine lines joined by carriage returns.
constexpr char16_t kExtractionGuide[] =
    u"　　  　項目ﾌﾞﾛｯｸ　記録ﾌﾞﾛｯｸの抽出ファイル作成　\r"
    u"記録と項目の抽出範囲を｢123...｣ と｢-｣ ｢/｣を使って記述してください\r"
    u"以下に例を示します。\r"
    u"cf.第10記録～１５記録及び第80記録より100記録と第３記録を指定する場合\r"
    u"　　　10-15/80-100/3.......と記録範囲指定欄に記入する/で区切りいくつでも範囲を指定できます\r"
    u"   項目の範囲を指定する場合も同じように\r"
    u"　　　　0-3/6/9-12...........とすると第0～3項目､第6､第9～12項目を指定した事になります\r"
    u"なお、空欄のままの場合はすべての記録､項目を指定したことになります。\r"
    u"また作業は記録項目番号の大小に関わらず記述されたﾌﾞﾛｯｸの順に行われます";

Text keyUpWords(const Text& description) {
  return description + kTextBoxWord + u"　" + kHowToWrite + kGuideExamples;
}

Text plain(long n) {
  return Trim(platform::Str(n));
}

// Output items past 256, or wider than a record's data together, cannot be written.
bool tooManyOrTooWide(const std::vector<int>& items) {
  if (items.size() > kMostOutputItems) return true;
  const StorageState& st = storage();
  long bytes = std::accumulate(items.begin(), items.end(), 0L,
                               [&](long sum, int item) { return sum + st.itemWidth[item]; });
  return bytes > kRecordDataBytes;
}

// The drive asked for until the answer is a letter A .. Z; "" when the user gives none.
Text askDrive() {
  for (;;) {
    Text drive = platform::UCase(
        askText(u" ﾃﾞｨｽｸは.A,B,Cのように入れて下さい", u"抽出ファイルのドライブ", u""));
    if (drive.empty() || isDriveLetter(drive)) return drive;
    Beep();
  }
}

// The output's name asked for and put in order, its drive asked for when it has none; nothing
// when the user gives up.
std::optional<OutputName> askOutputName() {
  const StorageState& st = storage();
  for (;;) {
    Text answer = askText(u"出力ファイル名は,（パスを含めて記述）", u"抽出ファイル名の入力",
                          st.fileDrive + u":" + folderPart(st.filePath) + u"extract.txt");
    if (answer.empty()) return std::nullopt;
    OutputName name = splitOutputName(answer);
    if (!name.drive.empty() && !isDriveLetter(name.drive)) {
      Beep();
      name.drive.clear();
    }
    if (name.drive.empty()) name.drive = askDrive();
    if (name.drive.empty()) return std::nullopt;
    if (!namesFileOfCurrentTable({name.drive, name.path})) return name;
    msgOK(u"編集中のﾌｧｲﾙは指定できません", u"確認");
  }
}

// The output's definition file written as its work file, asked again while it cannot be
// created; false when the user cancels or the disk is full (told).
bool writeOutputDefinition(std::optional<platform::WorkFile>& work, const Text& memo,
                           const Text& stamp) {
  const StorageState& st = storage();
  for (;;) {
    try {
      work.emplace(platform::fileSystem(), newItemFilePath(st.otherPath, st.otherDrive));
      writeRefItemFile(storage(), *work, memo, stamp);
      return true;
    } catch (const platform::RuntimeError& failure) {
      work.reset();
      if (failure.number() == platform::err::kDiskFull) {
        reportFailure(failure);
        return false;
      }
      Text question = u"出力ファイル名が間違っているかドライブの用意が出来ていません\r" +
                      st.otherDrive + u":" + st.otherPath;
      if (askOkCancel(question, u"抽出ファイル指定エラー") != kAnswerOk) return false;
    }
  }
}

// A failure of the extraction told by the step it befell; a full disk as such.
void tellFailedStep(int step, const platform::RuntimeError& failure) {
  if (failure.number() == platform::err::kDiskFull) {
    reportFailure(failure);
    return;
  }
  Text said = speech().talkPause + u"異常" + plain(step);
  announce(said);
  msgOK(u"異常" + plain(step), u" 異常");
}

// Back on the source table with the page around the cursor and no range.
void stayOnSourceTable() {
  StorageState& st = storage();
  loadPage(storage(), st.currentRecord);
  dropRange();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
  setMainCaption();
  form1().txtinputbox.SetFocus();
}

}  // namespace

FrmBROCK::FrmBROCK()
    : Form("FrmBROCK"),
      focus_(
          *this, nullptr, nullptr,
          {
              {.control = &Text1, .words = textBoxGuide(u"ｷﾛｸﾊﾝｲｷｼﾞｭﾂ"), .repeat = Repeat::kOwn},
              {.control = &Text2, .words = textBoxGuide(u"ｺｳﾓｸﾊﾝｲｷｼﾞｭﾂ"), .repeat = Repeat::kOwn},
              {.control = &Command1,
               .words = fixedWords(u"実行(CR)コマンドボタン"),
               .repeat = Repeat::kOwn},
              {.control = &Command2},
          }) {
  Text1.onChange = [this] { listChanged(Text1, u"記録範囲"); };
  Text2.onChange = [this] { listChanged(Text2, u"項目範囲"); };
  Text1.onKeyUp = [](int& keyCode, int& shift) {
    talkTextKeyUp(keyCode, shift, keyUpWords(u"記録範囲記述"));
  };
  Text2.onKeyUp = [](int& keyCode, int& shift) {
    talkTextKeyUp(keyCode, shift, keyUpWords(u"項目範囲記述"));
  };
  Command1.onKeyUp = [this](int& keyCode, int& shift) { Command1_KeyUp(keyCode, shift); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void FrmBROCK::design() {
  setCaption(u"多記録、項目ﾌﾞﾛｯｸ指定");
  Move(0, 0, 8400, 4200);
  setKeyPreview(true);
  Label1.setCaption(u"Label1");
  Label1.setBackColor(0x80FF80);
  Label1.setWordWrap(true);
  Label1.Move(120, 120, 8040, 2280);
  Label2.setCaption(u"記録範囲");
  Label2.Move(120, 2580, 1200, 255);
  Text1.Move(1440, 2520, 6720, 375);
  Text1.setMaxLength(kMaxRangeList);
  Text1.setTabIndex(0);
  Label3.setCaption(u"項目範囲");
  Label3.Move(120, 3060, 1200, 255);
  Text2.Move(1440, 3000, 6720, 375);
  Text2.setMaxLength(kMaxRangeList);
  Text2.setTabIndex(1);
  Command1.setCaption(u"実行(CR)");
  Command1.Move(4560, 3480, 1695, 495);
  Command1.setDefault(true);
  Command1.setTabIndex(2);
  Command2.setCaption(u"中止(ESC)");
  Command2.Move(6360, 3480, 1695, 495);
  Command2.setCancel(true);
  Command2.setTabIndex(3);
}

// The guide, once the pacing interval has passed, then the boxes preset from a designated range.
void FrmBROCK::Form_Load() {
  const SpeechState& sp = speech();
  if (sp.speechMode != 0) {
    platform::waitSeconds(sp.talkInterval);
    Text guide = sp.talkPause + u"　　  　項目ﾌﾞﾛｯｸ　記録ﾌﾞﾛｯｸの抽出ファイル作成。" + kHowToWrite +
                 kGuideExamples;
    talkIfIdle(guide);
  }
  const SheetState& sh = sheet();
  if (sh.rangeKind == kNoRange) return;
  Text1.setText(plain(sh.rangeFirstRecord) + u"-" + plain(sh.rangeLastRecord));
  if (sh.rangeKind == kCellBlock) Text2.setText(plain(sh.rangeFirstItem) + u"-" + plain(sh.rangeLastItem));
}

void FrmBROCK::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + kKeyGuide,
                    {.cellAndRecord = true, .ownClipboard = true});
}

void FrmBROCK::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void FrmBROCK::talkS(Text& kind) {
  focus_.talkS(kind);
}

// The box keeps its text trimmed and in half width; the caret stays where the user typed.
void FrmBROCK::listChanged(platform::ui::TextBox& box, const Text& kind) {
  const Text typed = box.Text();
  const Text kept = toHalfWidthInput(Trim(typed));
  if (kept != typed) {
    const int leadingBlanks = static_cast<int>(typed.find_first_not_of(u' '));
    const int caret = box.SelStart() - std::min(std::max(leadingBlanks, 0), box.SelStart());
    box.setText(kept);  // its own change speaks
    box.setSelStart(caret);
    return;
  }
  if (fillingBox_) return;
  Text said = kind + kTextBoxWord;
  talkS(said);
}

void FrmBROCK::Command1_KeyUp(int keyCode, int shift) {
  sayAgainKeyUp(keyCode, shift, [this] {
    Text words = kButtonWord;
    talkS(words);
  });
}

void FrmBROCK::fillEmptyBox(platform::ui::TextBox& box, const Text& wholeRange) {
  fillingBox_ = true;
  box.setText(wholeRange);
  fillingBox_ = false;
  box.setSelStart(platform::Len(wholeRange));  // typing goes on after the range
  Beep();
}

void FrmBROCK::refuse(platform::ui::TextBox& box, const Text& message, const Text& title) {
  msgOK(message, title);
  MutedSpeech muted;
  box.SetFocus();
}

void FrmBROCK::Command1_Click() {
  const StorageState& st = storage();
  const Text records = Trim(Text1.Text());
  if (records.empty()) {
    fillEmptyBox(Text1, u"1-" + plain(recordCount(storage(), kTableFile)));
    return;
  }
  Text1.setText(records);
  if (Text fault =
          checkBlockList(records, kRecordBlocks, recordCount(storage(), kTableFile), st.itemCount);
      !fault.empty()) {
    refuse(Text1, fault, kRecordTitle);
    return;
  }
  const Text items = Trim(Text2.Text());
  if (items.empty()) {
    fillEmptyBox(Text2, (use == BlockListUse::kGraph ? u"1-" : u"0-") + plain(st.itemCount));
    return;
  }
  Text2.setText(items);
  if (Text fault =
          checkBlockList(items, kItemBlocks, recordCount(storage(), kTableFile), st.itemCount);
      !fault.empty()) {
    refuse(Text2, fault, kItemTitle);
    return;
  }
  // The print window reads the lists from the boxes, and this window stays open for it.
  switch (use) {
    case BlockListUse::kPrint:
      return;
    case BlockListUse::kExtraction:
      if (tooManyOrTooWide(expandItemList(items, kMostOutputItems))) {
        Beep();
        refuse(Text2, u"項目数又は項目幅の合計が多すぎます", kItemTitle);
        return;
      }
      return extractBlock();
    case BlockListUse::kGraph:
      chosen = {.records = Trim(Text1.Text()), .items = Trim(Text2.Text())};
      return Unload();
  }
}

// The graph windows take "" as cancelled; the print window keeps its job. The extraction ends
// here: its job goes, so that no command takes it for a job still running.
void FrmBROCK::Command2_Click() {
  Unload();
  if (use == BlockListUse::kGraph) {
    chosen = {};
  } else if (use == BlockListUse::kExtraction) {
    sheet().job = Job::kNone;
    form1().txtinputbox.SetFocus();
  }
}

// The frame closes the window as Esc does.
void FrmBROCK::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode != platform::ui::unloadMode::kFormControlMenu) return;
  cancel = 1;
  Command2_Click();
}

// Both files of the new table are written as work files and put in place together: a stop at
// any moment leaves a table of that name as it was, or the new one.
void FrmBROCK::extractBlock() {
  StorageState& st = storage();
  std::optional<OutputName> name;
  std::optional<TableLockHold> mark;  // the new table's, as its files are written
  std::optional<platform::WorkFile> definition;
  const std::vector<int> items = expandItemList(Trim(Text2.Text()), kMostOutputItems);
  const Text memo = extractionMemo(st.filePath, items);
  for (;;) {
    name = askOutputName();
    if (!name) {
      Beep();
      return;
    }
    st.otherPath = name->path;
    st.otherDrive = name->drive;
    try {
      mark.emplace(st.otherDrive + u":" + st.otherPath);
    } catch (const TableInUse&) {
      Beep();
      msgOK(heldOutputRefusal(st.otherPath), u"出力ﾌｧｲﾙ異常");
      continue;
    } catch (const platform::RuntimeError& refused) {  // its mark's name is no file
      Beep();
      msgOK(dataFileRefusal(st.otherPath, refused), u"出力ﾌｧｲﾙ異常");
      continue;
    }
    takeOutputLayout(items);
    recoverTableFiles(st.otherPath, st.otherDrive);
    if (writeOutputDefinition(definition, memo, platform::DateS() + u" " + platform::TimeS()))
      break;
  }
  int step = 7;
  try {
    writeBlockTable(*definition, st.otherDrive + u":" + st.otherPath,
                    newItemFilePath(st.otherPath, st.otherDrive), blocksOf(Trim(Text1.Text())),
                    items, step);
  } catch (const platform::RuntimeError& failure) {
    tellFailedStep(step, failure);
    return;
  }
  sheet().job = Job::kNone;
  int answer = askCMsg2(
      u"作業終了しました!\r元のﾌｧｲﾙで作業しますか、抽出ﾌｧｲﾙにいきますか。元のﾌｧｲﾙの場合　はい　、"
      u"抽出ﾌｧｲﾙの場合 いいえ を押して下さい。\r<<<<<元のﾌｧｲﾙで作業しますか>>>>?");
  if (answer != kAnswerYes &&
      !openTableFromDialog(st.otherPath, st.otherDrive, {.callerWindow = this}).failed())
    return;
  Unload();
  stayOnSourceTable();
}

platform::ui::FormSlot<FrmBROCK>& frmBROCKSlot() {
  static platform::ui::FormSlot<FrmBROCK> slot;
  return slot;
}
FrmBROCK& frmBROCK() {
  return frmBROCKSlot()();
}
FrmBROCK& blockListWindowFor(BlockListUse use) {
  frmBROCKSlot().object().use = use;
  return frmBROCK();
}

BlockLists askGraphBlockLists() {
  FrmBROCK& window = blockListWindowFor(BlockListUse::kGraph);
  window.chosen = {};
  window.Show(platform::ui::vbModal);
  return frmBROCKSlot().object().chosen;
}

void openBlockExtraction() {
  sheet().job = Job::kBlockExtraction;
  FrmBROCK& window = blockListWindowFor(BlockListUse::kExtraction);
  window.Label1.setCaption(kExtractionGuide);
  platform::waitSeconds(speech().talkInterval);
  window.Show();
  MutedSpeech muted;
  window.Text1.SetFocus();
}

}  // namespace zob
