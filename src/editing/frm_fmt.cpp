/*
 * Rewrites the cells of the designated range through a typed format pattern, with a live example
 * to judge the pattern by. Opening takes the cursor cell's text as the sample; each change of
 * pattern, sample or check box recomputes the example in Label3, and that caption is also what OK
 * tests before it touches the table. OK then writes the current record back, rewrites the range,
 * reloads the page and closes. Closing by either button writes the current record back again, so
 * the page must match the file by then.
 */
#include "editing/frm_fmt.h"

#include <algorithm>

#include "editing/cell_rewrite.h"
#include "editing/format_pattern.h"
#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_state.h"
#include "speech/common_keys.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// Spoken with kTextBoxWord appended by both Text1 handlers; talkS looks for that word to decide
// whether to read out the box's contents.
constexpr char16_t kPatternGuide[] = u"ﾌｫｰﾏｯﾄ文字列を入れてください。";

// Shown in Label1 and also spoken as the key guide, which takes it from the caption, so an edit
// here changes both.
constexpr char16_t kInstruction[] =
    u"指定範囲のﾃﾞｰﾀを　###.##、00.00　等の書式に従って書き換えます｡書式を入力して下さい。"
    u"0は必ず数字を、#は有効な数字だけを表示し、.は小数点、,は３桁区切りです。"
    u"ﾃﾞｰﾀは数値として処理しますが､文字列式と考えてformat処理したい場合は文字列書式ﾁｴｯｸボックス"
    u"をﾁｴｯｸして下さい｡";

}  // namespace

FrmFMT::FrmFMT()
    : Form("frmFMT"),
      focus_(*this, nullptr, nullptr,
             {
                 {.control = &Text1,
                  .words = fixedWords(u"ﾌｫｰﾏｯﾄ記述" + Text(kTextBoxWord) +
                                      u"　ﾌｫｰﾏｯﾄ文字列を入れてください、なお、ctrl+pagedownでﾌｫｰﾏｯ"
                                      u"ﾄに従った例を読みます"),
                  .arrival = Arrival::kOwn,
                  .repeat = Repeat::kTextBox,
                  .reading = [this] { readExample(); }},
                 {.control = &Command1},
                 {.control = &Check1},
                 {.control = &Command2},
             }) {
  Text1.onChange = [this] { Text1_Change(); };
  Text1.onGotFocus = [this] { Text1_GotFocus(); };
  Text2.onChange = [this] { showExample(); };
  Check1.onGotFocus = [this] { Check1_GotFocus(); };
  Check1.onClick = [this] { Check1_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Unload(); };
}

void FrmFMT::design() {
  setCaption(u"データフォーマットの取得");
  Move(0, 0, 6600, 3900);
  setKeyPreview(true);
  Label1.setCaption(kInstruction);
  Label1.setWordWrap(true);
  Label1.Move(120, 120, 6240, 1080);
  Text1.Move(120, 1320, 3000, 375);
  Text1.setTabIndex(0);
  Command1.setCaption(u"OK");
  Command1.Move(3360, 1320, 1335, 375);
  Command1.setTabIndex(1);
  Check1.setCaption(u"文字列書式");
  Check1.Move(120, 1860, 3000, 300);
  Check1.setTabIndex(2);
  Label4.setCaption(u"実行例");
  Label4.Move(120, 2340, 900, 255);
  Text2.Move(1080, 2280, 2040, 375);
  Text2.setTabIndex(3);
  Label3.Move(3360, 2340, 3000, 255);
  Command2.setCaption(u"中止(ESC)");
  Command2.setCancel(true);
  Command2.Move(4920, 1320, 1455, 375);
  Command2.setTabIndex(7);
}

// loading_ keeps the clearing of Text1 from being announced. Text2's change handler does not look
// at the flag.
void FrmFMT::Form_Load() {
  loading_ = true;
  Text1.setText(u"");
  Text2.setText(platform::Trim(getCellText(storage(), storage().currentItem)));
  showExample();
  loading_ = false;
}

// The page is read again from the file, which must first hold what was typed into the current
// record while the window was open.
void FrmFMT::Form_Unload(int&) {
  if (!tableFileOpen()) return;
  writeBackRecord();
  endJob(1);
}

void FrmFMT::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(
      *this, keyCode, shift,
      speech().talkPause + Label1.Caption() + u"。なお、ctrl+pageDownで指定ﾌｫｰﾏｯﾄの例を読みます",
      {.cellAndRecord = true, .ownClipboard = true});
}

void FrmFMT::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

// Reads the trimmed contents of the active text box before the phrase, but only if the phrase
// carries kTextBoxWord. Other phrases, such as the one from readExample, and other active controls
// go to the announcer, as does a null active control, since the cast then yields null.
void FrmFMT::talkS(Text& kind) {
  auto* box = dynamic_cast<platform::ui::TextBox*>(ActiveControl());
  if (!box || kind.find(kTextBoxWord) == Text::npos) {
    focus_.talkS(kind);
    return;
  }
  if (!speakingAndPaced()) return;
  const SpeechState& sp = speech();
  Text said = sp.talkTag2 + platform::Trim(box->Text()) + sp.talkComma + kind;
  talk(said);
}

void FrmFMT::Text1_Change() {
  if (loading_) return;
  Text kind = speech().talkPause + kPatternGuide + kTextBoxWord;
  talkS(kind);
  showExample();
}

void FrmFMT::Text1_GotFocus() {
  Text kind = speech().talkPause + kPatternGuide + kTextBoxWord;
  talkS(kind);
}

void FrmFMT::Check1_GotFocus() {
  if (!loading_) focus_.arrive(Check1);
}

// The state word at once, then a second for it to be heard before the pattern box speaks.
void FrmFMT::Check1_Click() {
  const SpeechState& sp = speech();
  if (sp.speechMode != 0) {
    Text said = sp.talkTag2 + (Check1.Value() == 1 ? u"チェック" : u"ノーチェック");
    talk(said);
  }
  platform::waitSeconds(1);
  Text1.SetFocus();
  showExample();
}

// The example is worked out from the sample in Text2 alone, so a pattern accepted here has not
// been tried on the other cells of the range.
void FrmFMT::showExample() {
  Label3.setCaption(u"");
  Label3.setCaption(formatExample(Text2.Text(), Text1.Text(), Check1.Value() == 1));
}

void FrmFMT::readExample() {
  const SpeechState& sp = speech();
  Text said = sp.talkTag3 + Label3.Caption() + sp.talkPause + u"ﾌｫｰﾏｯﾄに従った原稿を読みました。";
  talkS(said);
}

void FrmFMT::Command1_Click() {
  if (platform::Trim(Label3.Caption()) == kInvalidExample) {
    platform::ui::Beep();
    // Clearing the box runs Text1_Change, which replaces the invalid example in Label3.
    Text1.setText(u"");
    Text1.SetFocus();
    return;
  }
  // The range was cleared on the sheet while the window was open: there is nothing to rewrite.
  if (sheet().rangeKind == kNoRange) {
    platform::ui::Beep();
    msgOK(u"範囲指定の上このメニュ－を選択して下さい。", u"範囲の指定");
    return;
  }
  // What was typed into the current record must reach the file before the rewrite. An empty
  // pattern stops after this step, with the window still open.
  writeBackRecord();
  if (Text1.Text().empty()) return;
  // On failure the window stays open with its pattern, so the user can try again.
  try {
    rewriteRange();
  } catch (const platform::RuntimeError& failure) {
    reportFailure(failure);
    return;
  }
  // Unload comes first because Form_Unload still writes the record and runs endJob(1); endJob(0)
  // follows it.
  Unload();
  endJob(0);
}

// Every cell of the range, changed or not; a cell whose value cannot be formatted keeps its text.
void FrmFMT::rewriteRange() {
  // The range's ends may be stored in either order: records 9 to 4 become the block 4 to 9, and
  // items likewise.
  const SheetState& sh = sheet();
  const CellBlock block{std::min(sh.rangeFirstRecord, sh.rangeLastRecord),
                        std::max(sh.rangeFirstRecord, sh.rangeLastRecord),
                        std::min(sh.rangeFirstItem, sh.rangeLastItem),
                        std::max(sh.rangeFirstItem, sh.rangeLastItem)};
  const Text pattern = Text1.Text();
  rewriteCells(block, [&](std::u16string_view cell, int) { return formatCellText(cell, pattern); });
  // The page as the file holds it now, before closing writes the current record back.
  loadPage(storage(), storage().currentRecord);
}

// The slot is created on the first call and shared by all later ones.
platform::ui::FormSlot<FrmFMT>& frmFMTSlot() {
  static platform::ui::FormSlot<FrmFMT> slot;
  return slot;
}
FrmFMT& frmFMT() {
  return frmFMTSlot()();
}

}  // namespace zob
