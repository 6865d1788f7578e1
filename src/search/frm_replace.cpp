/*
 * Runs a search and replace over the table's cells from the options ticked in its window, speaking
 * as it goes. Command3_Click is the centre: it refuses equal texts, writes the open record back,
 * turns the boxes into options and an area, and hands both to replaceInArea with an AskedHits that
 * puts the questions. The run and the sheet share the cursor in storage() and the start cell and
 * count in search(). Form_Load must run first, since it remembers the opening cursor and settles
 * whether runs keep to a range.
 */
#include "search/frm_replace.h"

#include <algorithm>

#include "platform/clock/clock.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "search/replacement.h"
#include "search/search_state.h"
#include "sheet/cursor.h"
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
#include "storage/record_blocks.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::ui::CheckBox;

constexpr char16_t kSearchBoxWords[] = u"検索文字列記入リッチテキストボックス";
constexpr char16_t kSearchBoxGuide[] =
    u"検索文字列を記入するリッチテキストボックスです､検索文字列を記入してください。置換文字列と"
    u"置き換えます。";
constexpr char16_t kReplacementBoxWords[] = u"置換文字列記入リッチテキストボックス";
constexpr char16_t kReplacementBoxGuide[] =
    u"置換文字列を記入するリッチテキストボックスです､置換文字列を記入してください。検索された文字"
    u"列を置換文字列にチエックボックスの条件に従って置き換えます。";

// Ctrl+Shift+A: the caption, talkPause and these five texts.
constexpr char16_t kReplaceGuide[] =
    u"検索文字列テキストボックスで指定する文字列を検索して、置換文字列テキストボックスで指定する"
    u"テキストに置き換えます。"
    u"６種類のチｪックボックスが用意されており、各チェックﾎﾞｯｸｽをチェックしたりノーチェックにし"
    u"て、検索条件や、置換条件を指定できます。"
    u"ｱﾙﾄﾌﾟﾗｽS操作で、チェックボックスのキャプションがよまれます、すべて、後読みされるないようが"
    u"、チエック状態の条件です。"
    u"例えば検索文字列を含む場合／一致する場合チェックﾎﾞｯｸｽをノーチエック、一致部置換／全文字置"
    u"換チェックﾎﾞｯｸｽをチエックした場合、検索ﾎﾞﾀﾝをおして作業を開始すると、ｾﾙテキストの中に検索"
    u"文字列を含むｾﾙテキストは、置換文字列に全部置き換わります・"
    u"また逐次置換／連続置換チェックﾎﾞｯｸｽをノーチエックした場合は、該当テキストを発見する度に、"
    u"置換するか、スキップｽﾙｶを聞いてきます、それぞれのﾎﾞﾀﾝを押して下さい。";

// Put before the equal-texts message only while Check3 is off, where texts that look different can
// still count as equal.
constexpr char16_t kCaseNote[] = u"大小文字を区別しないなら、";

// A check box row: the default button off while it has the focus, the say-again keys or else
// the focus to the search box, and a toggle said at once after the focus went there.
FocusRow optionRow(CheckBox& box) {
  return {.control = &box,
          .repeat = Repeat::kSayAgainOrToField,
          .toggle = Toggle::kSayAtOnce,
          .toFieldFirst = true};
}

// A hit of a run one by one: shown on the sheet and asked about.
class AskedHits : public ReplaceHooks {
 public:
  HitAnswer hit(RecordBlocks& records) override {
    // The run's records are written back before loadPage, so that the page shown for the question
    // holds the replacements made so far.
    records.writeBack();
    StorageState& st = storage();
    {
      // The mute ends with this block: loading the page and filling the status boxes stay silent,
      // while the question after it is heard.
      MutedSpeech muted;
      loadPage(storage(), st.currentRecord);
      refreshSheet(st.currentItem);
      updateStatusBoxes(st.currentRecord, st.currentItem, u"");
    }
    Text question = u"見つかりました!記録" + platform::Str(st.currentRecord) + u"。項目" +
                    platform::Str(st.currentItem) + u"。置換しますか?";
    platform::ui::Beep();
    // Answer 2 ends the run and 7 leaves this cell as it is; every other value replaces.
    switch (askCMsg(question)) {
      case 2:
        return HitAnswer::kCancel;
      case 7:
        return HitAnswer::kSkip;
      default:
        return HitAnswer::kReplace;
    }
  }
};

}  // namespace

// focus_ and boxes_ keep pointers to the controls, so they must stay declared after them in the
// class. Command3 is marked kOwn because Command3_GotFocus says its arrival.
FrmREPLACE::FrmREPLACE()
    : Form("frmREPLACE"),
      focus_(*this, &Command3, &RichTextBox1,
             {
                 {.control = &Command3, .arrival = Arrival::kOwn},
                 {.control = &Command4},
                 optionRow(Check1),
                 optionRow(Check2),
                 optionRow(Check3),
                 optionRow(Check4),
                 optionRow(Check5),
                 optionRow(Check6),
                 {.control = &Command1},
             }),
      boxes_(*this, {{&RichTextBox1, kSearchBoxWords, kSearchBoxGuide},
                     {&RichTextBox2, kReplacementBoxWords, kReplacementBoxGuide}}) {
  for (platform::ui::RichTextBox* box : {&RichTextBox1, &RichTextBox2}) {
    // The box pointer is captured by value: each handler keeps its own box after the loop has
    // ended.
    box->onGotFocus = [this, box] { boxes_.arrive(*box); };
    box->onChange = [this] { boxes_.changed(); };
    box->onKeyUp = [this, box](int& keyCode, int& shift) { boxes_.keyUp(*box, keyCode, shift); };
  }
  Command1.onClick = [this] { Command1_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  Command3.onGotFocus = [this] { Command3_GotFocus(); };
}

void FrmREPLACE::design() {
  setCaption(u"文字列の置換");
  Move(0, 0, 6720, 4830);
  // Lets the form's key handlers see a key before the focused control does; the guide and
  // clipboard keys depend on it.
  setKeyPreview(true);
  Label1.setCaption(u"検索文字列");
  Label1.Move(120, 180, 1215, 255);
  RichTextBox1.Move(1440, 120, 3255, 375);
  Label2.setCaption(u"置換文字列");
  Label2.Move(120, 660, 1215, 255);
  RichTextBox2.Move(1440, 600, 3255, 375);
  Command3.setCaption(u"実行(CR)");
  Command3.Move(4860, 120, 1695, 375);
  Command3.setDefault(true);
  Command4.setCaption(u"終了(esc)");
  Command4.Move(4860, 600, 1695, 375);
  Command4.setCancel(true);
  Frame1.setCaption(u"ﾃﾞﾌｫﾙﾄ(無印)/ｵﾌﾟｼｮﾝ(印有)");
  Frame1.Move(120, 1080, 6435, 2655);
  struct Option {
    CheckBox& box;
    const char16_t* caption;
  };
  // In each caption the words before the slash hold while the box is unticked, those after it when
  // ticked; options() and areaOfRun read the values that way.
  const Option boxes[] = {{Check1, u"現項目のみ/全項目(ID項目除く)"},
                          {Check2, u"検索文字列を含む場合/一致する場合"},
                          {Check3, u"大小文字区別しない/区別する"},
                          {Check4, u"一致部置換/全文字置換"},
                          {Check5, u"逐次置換/連続置換"},
                          {Check6, u"記録末/先頭へ検索"}};
  // Tops run from 300 in steps of 390, so the sixth box sits at 2250 and ends at 2595, just inside
  // the frame's height of 2655. Another option needs a taller frame.
  int top = 300;
  for (const Option& option : boxes) {
    option.box.setContainer(&Frame1);
    option.box.setCaption(option.caption);
    option.box.Move(120, top, 6195, 345);
    top += 390;
  }
  Command1.setCaption(u"終了開始項目へ");
  Command1.Move(120, 3900, 2415, 375);
}

void FrmREPLACE::Form_Load() {
  const StorageState& st = storage();
  // Kept for Command1_Click, which puts the cursor back here however far the runs have moved it.
  openRecord = st.currentRecord;
  openItem = st.currentItem;
  sheet().job = Job::kSearch;
  platform::waitSeconds(0.25);
  if (sheet().rangeKind != kNoRange) {
    Check6.setEnabled(false);
    // More than a greyed box: rangeMode() reads this very state, so enabling Check1 elsewhere
    // would let runs leave the range.
    Check1.setEnabled(false);
  }
}

void FrmREPLACE::Form_Unload(int&) {
  sheet().job = Job::kNone;
}

void FrmREPLACE::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + kReplaceGuide,
                    {.cellAndRecord = true, .ownClipboard = true});
}

void FrmREPLACE::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void FrmREPLACE::talkS(Text& kind) {
  focus_.talkS(kind);
}

Text FrmREPLACE::getCLineString() const {
  return boxes_.getCLineString();
}

void FrmREPLACE::Command3_GotFocus() {
  Text said = speech().talkTag3 + Command3.Caption() + u"コマンドﾎﾞﾀﾝ";
  talkS(said);
}

void FrmREPLACE::Command3_Click() {
  Text searchText = RichTextBox1.Text();
  Text replacementText = RichTextBox2.Text();
  Text note;
  if (Check3.Value() != 1) {
    // Only these local copies are upper-cased, for the comparison below; options() reads the boxes
    // again, so the replacement goes in as typed. With Check3 off, "abc" and "ABC" are refused as
    // equal; with it on they are run. Two empty boxes are equal either way.
    searchText = platform::UCase(searchText);
    replacementText = platform::UCase(replacementText);
    note = kCaseNote;
  }
  if (searchText == replacementText) {
    platform::ui::Beep();
    msgOK(note + u"検索文字列と置換文字列が同じです", u"テキストエラー");
    RichTextBox1.SetFocus();
    return;
  }
  // What was typed into the record under the cursor must reach the file before the run works on
  // it.
  writeBackRecord();
  SearchState& se = search();
  const StorageState& st = storage();
  se.hitCount = 0;
  // Taken before areaOfRun is called, which in range mode moves the cursor to the range's first
  // cell; the start handed to the run is still the user's.
  se.startRecord = st.currentRecord;
  se.startItem = st.currentItem;
  AskedHits hits;
  ReplaceOutcome outcome =
      replaceInArea(options(), areaOfRun(), se.startRecord, se.startItem, hits);
  se.hitCount = outcome.replaced;
  // A cancelled run keeps its count but skips endJob and the closing message, so the job stays as
  // it was.
  if (outcome.cancelled) return;
  endJob(1);
  msgOK(u"置換終了しました｡" + platform::Str(se.hitCount) +
            u"件ありました。作業終了します。CRｷｰをたたいてください。",
        u"置換終了");
}

ReplaceArea FrmREPLACE::areaOfRun() {
  StorageState& st = storage();
  if (rangeMode()) {
    const SheetState& sh = sheet();
    // The range may have been marked upwards or leftwards: records 9 to 4 become 4 to 9, and the
    // cursor goes to record 4.
    ReplaceArea area{std::min(sh.rangeFirstRecord, sh.rangeLastRecord),
                     std::max(sh.rangeFirstRecord, sh.rangeLastRecord),
                     std::min(sh.rangeFirstItem, sh.rangeLastItem),
                     std::max(sh.rangeFirstItem, sh.rangeLastItem)};
    st.currentRecord = area.firstRecord;
    st.currentItem = area.firstItem;
    return area;
  }
  // Outside a range all records are covered and Check1 decides the items alone: with 50 records
  // and the cursor on item 3, unticked gives records 1 to 50 of item 3.
  const long count = recordCount(storage(), kTableFile);
  if (Check1.Value() == 1) return {1, count, 0, st.itemCount};
  return {1, count, st.currentItem, st.currentItem};
}

ReplaceOptions FrmREPLACE::options() const {
  return {.searchText = RichTextBox1.Text(),
          .replacementText = RichTextBox2.Text(),
          .wholeCellMatch = Check2.Value() == 1,
          .caseSensitive = Check3.Value() == 1,
          .wholeCellReplace = Check4.Value() == 1,
          .backward = Check6.Value() == 1,
          .continuous = Check5.Value() == 1};
}

void FrmREPLACE::Command4_Click() {
  writeBackRecord();
  Unload();
  sheet().job = Job::kNone;
  endJob(0);
}

void FrmREPLACE::Command1_Click() {
  // Has to come before the cursor is changed below, while it still names the record being edited.
  writeBackRecord();
  Unload();
  StorageState& st = storage();
  // These fields are read after Unload, so unloading must leave the object and its values in
  // place.
  st.currentRecord = openRecord;
  st.currentItem = openItem;
  loadPage(storage(), st.currentRecord);
  refreshSheet(st.currentItem);
  MutedSpeech muted;
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

platform::ui::FormSlot<FrmREPLACE>& frmREPLACESlot() {
  // Built at the first call and kept until the program ends, so every caller shares one window.
  static platform::ui::FormSlot<FrmREPLACE> slot;
  return slot;
}
FrmREPLACE& frmREPLACE() {
  return frmREPLACESlot()();
}

}  // namespace zob
