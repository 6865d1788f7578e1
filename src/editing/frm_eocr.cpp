#include "editing/frm_eocr.h"

#include <algorithm>
#include <optional>

#include "editing/cell_rewrite.h"
#include "platform/error.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "sheet/cursor.h"
#include "sheet/range_jobs.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/common_keys.h"
#include "speech/frm_ok.h"
#include "speech/muted_speech.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

using platform::ui::CheckBox;

// While a dialog shown over the sheet is open: the cell box, given the focus back when it
// closes, says nothing, so that what follows (the next question, the window's return) is heard.
class QuietReturnToCellBox {
 public:
  QuietReturnToCellBox() { sheet().skipFocusSpeech = 1; }
  ~QuietReturnToCellBox() { sheet().skipFocusSpeech = 0; }
  QuietReturnToCellBox(const QuietReturnToCellBox&) = delete;
  QuietReturnToCellBox& operator=(const QuietReturnToCellBox&) = delete;
};

// The sheet brought to the cursor's cell and the cell box emptied without a word: the box held
// a converted text, whose emptying would otherwise be told as a deletion.
void showCursorCellQuietly() {
  MutedSpeech quietly;
  endJob(1);
}

// Ctrl+Shift+A: after the caption and talkPause, spoken as it is (its mixed-width
// "チェｯｸﾎﾞｯｸｽ" names no kind of control).
constexpr char16_t kEocrGuide[] =
    u"。ﾃｷｽﾄの変換を指定する 各種チェｯｸﾎﾞｯｸｽを チェｯｸして、実行ﾎﾞﾀﾝを おし"
    u"てください。１ぎょうめより、がいとうテキストを検索して､変換するか、否か、を聞いてくるの"
    u"で、　はい　または いいえ ﾎﾞﾀﾝをおしてください。ｷｬﾝｾﾙﾎﾞﾀﾝをおすと、そのｷ"
    u"ﾞｮｳで変換作業は終了し、今のWindowに ﾌｫｰｶｽが戻ってきます。再度中止ﾎﾞﾀﾝ"
    u"をおすと、今のWindowは閉じられます。また、ｼﾞｮｳｹﾝを変えて 変換作業を続けたい"
    u"なら、再度チェｯｸﾎﾞｯｸｽをチェｯｸし直して、実行ﾎﾞﾀﾝをおします。なお、逐一　/　"
    u"連続チェｯｸﾎﾞｯｸｽ　を　チェｯｸした場合は、自動的に　最後のｷﾞｮｳまでれんぞくして"
    u"、変換が行われます。今の項目　/　全項目　をﾁｪｯｸした場合は、全項目が変換対象ﾃｷｽﾄ"
    u"になり､ﾉｰﾁｪｯｸの場合は、現在の、ｶｰｿﾙ項目のﾃｷｽﾄのみが、変換対象になります。"
    u"/　のあとに記述した内容が、チェック条件です";

}  // namespace

FrmEOCR::FrmEOCR()
    : Form("frmEOCR"),
      focus_(*this, nullptr, nullptr,
             {
                 {.control = &Check2},
                 {.control = &Check3},
                 {.control = &Check4},
                 {.control = &Check5},
                 {.control = &Check6},
                 {.control = &Check7},
                 {.control = &Command1},
                 {.control = &Command2},
                 {.control = &Check8},
                 {.control = &Check1,
                  .words = [] { return speech().talkComma + u"編集対象" + kCheckBoxWord; }},
                 {.control = &Check9},
             }) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Check3.onClick = [this] { pairClicked(Check3, Check4); };
  Check4.onClick = [this] { pairClicked(Check4, Check3); };
  Check5.onClick = [this] { pairClicked(Check5, Check6); };
  Check6.onClick = [this] { pairClicked(Check6, Check5); };
  Check7.onClick = [this] { pairClicked(Check7, Check8); };
  Check8.onClick = [this] { pairClicked(Check8, Check7); };
  for (CheckBox* box : {&Check1, &Check2, &Check9}) box->onClick = [this, box] { sayBox(*box); };
}

void FrmEOCR::design() {
  setCaption(u"英数ｶﾅ部変換とﾃﾞｰﾀ中の空白部の削除");
  Move(0, 0, 6600, 3900);
  setKeyPreview(true);
  struct Box {
    CheckBox& box;
    const char16_t* caption;
    int left, top;
  };
  const Box boxes[] = {{Check2, u"ｽﾍﾟｰｽ削除", 120, 120},
                       {Check3, u"英数字 記号部　半角変換", 120, 480},
                       {Check4, u"英数字 記号部　全角変換", 3240, 480},
                       {Check5, u"ｶﾅ部　半角変換", 120, 840},
                       {Check6, u"ｶﾅ部　全角変換", 3240, 840},
                       {Check7, u"英字　小文字変換", 120, 1200},
                       {Check8, u"英字　大文字変換", 3240, 1200},
                       {Check1, u"今の項目　/　全項目", 120, 1920},
                       {Check9, u"逐一　/　連続", 3240, 1920}};
  for (const Box& b : boxes) {
    b.box.setCaption(b.caption);
    b.box.Move(b.left, b.top, 3000, 300);
  }
  Label1.setCaption(u"編集対象(off/ON)");
  Label1.Move(120, 1620, 3000, 255);
  Label2.setCaption(u"逐一確認(off/on)");
  Label2.Move(3240, 1620, 3000, 255);
  Command1.setCaption(u"実行");
  Command1.Move(120, 2520, 1455, 495);
  Command2.setCaption(u"中止(ESC)");
  Command2.setCancel(true);
  Command2.Move(1680, 2520, 1455, 495);
  int tab = 0;
  for (platform::ui::Control* c : std::initializer_list<platform::ui::Control*>{
           &Check2, &Check3, &Check4, &Check5, &Check6, &Check7, &Command1, &Command2, &Check8})
    c->setTabIndex(tab++);
  Check1.setTabIndex(11);
  Check9.setTabIndex(12);
}

void FrmEOCR::talkS(Text& kind) {
  focus_.talkS(kind);
}

void FrmEOCR::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + kEocrGuide,
                    {.cellAndRecord = true});
}

void FrmEOCR::pairClicked(CheckBox& box, CheckBox& partner) {
  if (box.Value() == 1) {
    MutedSpeech quietly;
    partner.setValue(0);
  }
  sayBox(box);
}

// Paced, unlike the clicks of most windows; Check1 says what it chooses before its caption.
void FrmEOCR::sayBox(const CheckBox& box) {
  if (!speakingAndPaced()) return;
  Text said = checkBoxPhrase(box);
  if (&box == &Check1) said.insert(said.size() - box.Caption().size(), u"編集対象");
  said += kCheckBoxWord;
  talk(said);
}

TextConversions FrmEOCR::conversions() const {
  return {.removeBlanks = Check2.Value() == 1,
          .lowerCase = Check7.Value() == 1,
          .upperCase = Check8.Value() == 1,
          .alnumFull = Check4.Value() == 1,
          .alnumHalf = Check3.Value() == 1,
          .kanaFull = Check6.Value() == 1,
          .kanaHalf = Check5.Value() == 1};
}

void FrmEOCR::Command2_Click() {
  Unload();
  finishRangeCommand();
}

void FrmEOCR::Command1_Click() {
  Command1.setEnabled(false);
  if (!conversions().any()) {
    msgOK(u"チｪックボックスをチェックしてください", u"");
    Command1.setEnabled(true);
    return;
  }
  try {
    run();
  } catch (const platform::RuntimeError& failure) {
    reportFailure(failure);
    showCursorCellQuietly();
  }
  Command1.setEnabled(true);
  Show();
}

// The cells: the designated records (else all), in the cursor's item or, with Check1, in the
// designated items (else every item but the ID).
void FrmEOCR::run() {
  // What was typed into the current record reaches the file before the run reads it.
  writeBackRecord();
  StorageState& st = storage();
  const SheetState& sh = sheet();
  const long count = recordCount(storage(), kTableFile);
  // The cursor stays on a record: the line of a table without records is record 1.
  if (st.currentRecord > count) st.currentRecord = std::max(count, 1L);
  const long startRecord = st.currentRecord;
  const int startItem = st.currentItem;
  CellBlock block{1, count, st.currentItem, st.currentItem};
  if (sh.rangeKind != kNoRange) {
    block.firstRecord = std::min(sh.rangeFirstRecord, sh.rangeLastRecord);
    block.lastRecord = std::max(sh.rangeFirstRecord, sh.rangeLastRecord);
  }
  if (Check1.Value() == 1) {
    block.firstItem = sh.rangeKind != kNoRange ? std::min(sh.rangeFirstItem, sh.rangeLastItem) : 1;
    block.lastItem =
        sh.rangeKind != kNoRange ? std::max(sh.rangeFirstItem, sh.rangeLastItem) : st.itemCount;
  }
  if (block.lastRecord == 0) {
    msgOK(u"全く未記入です", u"");
    showCursorCellQuietly();
    return;
  }
  if (Check9.Value() == 1) {
    const TextConversions chosen = conversions();
    rewriteCells(block, [&](std::u16string_view cell, int) { return convertedCell(cell, chosen); });
  } else if (askCellByCell(block) == RunEnd::kStopped) {
    showCursorCellQuietly();
    return;
  }
  st.currentRecord = startRecord;
  st.currentItem = startItem;
  showCursorCellQuietly();
  QuietReturnToCellBox quietReturn;
  msgOK(u"編集終わりました", u"編集終わり確認");
}

FrmEOCR::RunEnd FrmEOCR::askCellByCell(const CellBlock& block) {
  StorageState& st = storage();
  const TextConversions chosen = conversions();
  TableReader reader(storage());
  const long last = std::min(block.lastRecord, reader.count());
  const int lastItem = std::min(block.lastItem, st.itemCount);
  for (long r = std::max(block.firstRecord, 1L); r <= last; ++r) {
    const Bytes record(reader.get(r));
    for (int i = block.firstItem; i <= lastItem; ++i) {
      const Text cell = platform::toText(itemView(storage(), record, i));
      const std::optional<Text> converted = convertedCell(cell, chosen);
      if (!converted) continue;
      st.currentRecord = r;
      st.currentItem = i;
      const int answer = askAbout(r, i, platform::Trim(cell), *converted);
      if (answer == kAnswerYes) {
        writeCell(r, i, *converted);
      } else if (answer != kAnswerNo) {
        return RunEnd::kStopped;
      }
    }
  }
  return RunEnd::kDone;
}

// The sheet shows the cell and the cell box its converted text, all without a word, so that
// the question is what the user hears.
int FrmEOCR::askAbout(long record, int item, const Text& old, const Text& converted) {
  {
    MutedSpeech quietly;
    endJob(1);
    putCellInInputBox(converted);
  }
  QuietReturnToCellBox quietReturn;
  return askCMsg(u"ぎょう" + platform::Str(record) + u".項目" + platform::Str(item) + old +
                 u".該当します。変換しますか");
}

// The record written at once: the page's copy and the file's.
void FrmEOCR::writeCell(long record, int item, const Text& converted) {
  StorageState& st = storage();
  storeTextInCell(storage(), converted);
  Bytes& work = st.recordCache[1];
  work = getRecord(kTableFile, record);
  setWorkItem1(storage(), converted, item);
  putRecord(storage(), kTableFile, record, recordData(work) + "\r\n");
  work = getRecord(kTableFile, record);
  refreshSheet(st.currentItem);
}

platform::ui::FormSlot<FrmEOCR>& frmEOCRSlot() {
  static platform::ui::FormSlot<FrmEOCR> slot;
  return slot;
}
FrmEOCR& frmEOCR() {
  return frmEOCRSlot()();
}

}  // namespace zob
