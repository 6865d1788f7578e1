#include "search/form7.h"

#include <algorithm>

#include "files/form_hozon.h"
#include "files/output_jobs.h"
#include "platform/clock/clock.h"
#include "platform/files/file_system.h"
#include "platform/ui/runtime.h"
#include "search/condition_table.h"
#include "sheet/form1.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/common_keys.h"
#include "speech/frm_ok.h"
#include "speech/muted_speech.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

constexpr char16_t kFaultTitle[] = u"検索条件表の誤り";
constexpr int kForm7OutputFile = 3;  // the output table while a run writes it

// Ctrl+Shift+A: after the caption and a pause.
constexpr char16_t kForm7Guide[] =
    u"検索条件ヒョウの検索条件に合致する記録を探し、その記録だけを抽出し,新しいﾌｧｲﾙを作ります｡"
    u"検索条件表を埋めて下さい。"
    u"ヒョウには条件番号に続いて、条件比較が文字ﾃﾞｰﾀとして行うか、数値として行うかをLまたはＮで指定"
    u"する判断ﾀｲﾌﾟ欄、"
    u"検索対象になる項目番号を記入する、判断ﾃﾞｰﾀ項目番号欄、関係演算記号を記入する比較判断記号欄、"
    u"検索条件を記述する条件欄があります。"
    u"条件番号１のｷﾞｮｳの各欄に、Ｌ、３、イコール、山田,と記述した場合、第３項目が山田と記入されて"
    u"いる、記録を抽出します。"
    u"比較判断記号欄には大小比較記号、イコール、ｶｸｶｯｺとｶｸｶｯｺ閉じる、および縦線,が使用できます。"
    u"大小比較記号は"
    u"文字型比較の場合文字コードの大小で比較されます。ｶｸｶｯｺは条件欄に記述されるﾃｷｽﾄを含む場合という"
    u"意味、ｶｸｶｯｺ閉じは、含まないという意味です。"
    u"縦線は条件欄の記述にアスタリスクや疑問符といった、いわゆるワイルドｶｰﾄﾞを用いて記述した場合に"
    u"有効です、例えばＬ、２、縦線、AB､アスタリスク　の場合、項目２のﾃｷｽﾄが、ＡＢで始まるﾃﾞｰﾀの記録"
    u"が抽出されます。"
    u"条件欄には検索ﾃｷｽﾄを記述する以外、項目番号を示す、アットマークを使って記述することができます."
    u"例えばＮ、２　ﾀﾞｲﾅﾘ　アットマーク３"
    u"と記述した場合項目２のﾃﾞｰﾀが項目番号３のﾃﾞｰﾀよりも大きい場合という意味です。"
    u"なん条件も設定できます、条件ヒョウの行数を増やして記述してください、すべての条件に合致した"
    u"記録が抽出されます。"
    u"なお逐一・自動チェックﾎﾞｯｸｽがノーチェックの時は、抽出するかスキップかを聞いてくるので、抽出"
    u"またはskipﾎﾞﾀﾝを押して下さい。";

constexpr char16_t kTableGuide[] =
    u"下の条件表を上から順次ﾁｴｯｸし合致した記録を探し、その記録を抽出します｡下の表を作成してください"
    u"。なお、<>等以外に､文字型比較の場合､[ ] "
    u"|が使用できます。[は文字列を含む､]は含まない,､|はﾜｲﾙﾄﾞ"
    u"ｶｰﾄﾞを使用したﾊﾟﾀﾝﾏｯﾁ比較です.(ctrl+ins,delで項目挿入,削除)";

}  // namespace

// The buttons say fixed words when the focus arrives, and their caption again on the say-again
// keys (the extract button on Ctrl+Shift+A); the check boxes give the focus back to the box.
Form7::Form7()
    : Form("Form7"),
      focus_(*this, &Command1, &Text1,
             {
                 {.control = &Check1, .toggle = Toggle::kToField},
                 {.control = &Check2, .toggle = Toggle::kToField},
                 {.control = &Check3, .toggle = Toggle::kToField},
                 {.control = &Command1, .arrival = Arrival::kOwn},
                 {.control = &Command2, .arrival = Arrival::kOwn},
                 {.control = &Command3, .arrival = Arrival::kOwn, .repeat = Repeat::kSayOnGuideKey},
                 {.control = &Command4, .arrival = Arrival::kOwn},
             }) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  Command1.onGotFocus = [this] { Command1_GotFocus(); };
  Command2.onGotFocus = [this] { sayButton(u"終了(ESC)ｺﾏﾝﾄﾞぼたん"); };
  Command3.onGotFocus = [this] { sayButton(u"抽出(CR)ｺﾏﾝﾄﾞぼたん"); };
  Command4.onGotFocus = [this] { sayButton(u"SKIP(N)ｺﾏﾝﾄﾞぼたん"); };
  wireGridEditor();
}

void Form7::design() {
  setCaption(u"項目ﾃﾞｰﾀ条件による記録の抽出");
  Move(0, 0, 9600, 7140);
  setKeyPreview(true);
  Label1.setCaption(kTableGuide);
  Label1.setWordWrap(true);
  Label1.Move(120, 60, 9240, 975);
  struct Heading {
    platform::ui::Label& label;
    const char16_t* caption;
    int left, width;
  };
  const Heading headingsAbove[] = {
      {Label2, u"条件番号(若い程優先度が高い)", 120, 1335},
      {Label3, u"判断ﾀｲﾌﾟ(文字型：Ｌ　数値型：Ｎ)", 1500, 1695},
      {Label4, u"判断ﾃﾞｰﾀ項目番号", 3240, 1335},
      {Label5, u"比較判断記号(<>=<==>[ ] |を使って記述)", 4620, 1935},
      {Label6, u"条件(@+数字は数字項目のﾃﾞｰﾀ)", 6600, 2760},
  };
  for (const Heading& heading : headingsAbove) {
    heading.label.setCaption(heading.caption);
    heading.label.setWordWrap(true);
    heading.label.Move(heading.left, 1140, heading.width, 675);
  }
  Grid1.setCols(5);
  Grid1.setFixedRows(0);
  Grid1.setTabStop(false);  // the box stands for it; a click on it gives the box the focus
  Grid1.Move(120, 1920, 9240, 1815);
  Text1.Move(120, 3840, 8160, 375);
  Label8.setCaption(u"挿入");
  Label8.Move(8400, 3870, 960, 315);
  Label7.setCaption(u"無印／印あり");
  Label7.Move(120, 4380, 2535, 255);
  const std::pair<platform::ui::CheckBox*, const char16_t*> options[] = {
      {&Check1, u"大文字小文字無区別／区別"},
      {&Check2, u"逐一/自動(逐一の場合途中で変更可)"},
      {&Check3, u"正論理/負論理(合致しないもの検索)"},
  };
  int top = 4680;
  for (const auto& [box, caption] : options) {
    box->setCaption(caption);
    box->Move(120, top, 4815, 315);
    top += 360;
  }
  Label9.Move(5160, 4680, 4200, 315);
  Command1.setCaption(u"検索");
  Command1.Move(120, 5940, 2175, 495);
  Command2.setCaption(u"終了(ESC)");
  Command2.setCancel(true);
  Command2.Move(2460, 5940, 2175, 495);
  Command3.setCaption(u"抽出(CR)");
  Command3.Move(4800, 5940, 2175, 495);
  Command4.setCaption(u"SKIP(&N)");
  Command4.Move(7140, 5940, 2175, 495);
  // Rules under the guide, the headings, the box and the options, and between the options and
  // the progress.
  const int rules[][4] = {{120, 1080, 9360, 1080},
                          {120, 1860, 9360, 1860},
                          {120, 4320, 9360, 4320},
                          {120, 5820, 9360, 5820},
                          {5040, 4380, 5040, 5700}};
  platform::ui::Line* lines[] = {&Line1, &Line2, &Line3, &Line4, &Line5};
  for (int i = 0; i < 5; ++i) {
    lines[i]->setX1(rules[i][0]);
    lines[i]->setY1(rules[i][1]);
    lines[i]->setX2(rules[i][2]);
    lines[i]->setY2(rules[i][3]);
  }
}

// The table starts as two numbered rows on the first typed cell, in insert mode; entering it
// here says nothing, since the box says the same once it takes the focus.
void Form7::Form_Load() {
  StorageState& st = storage();
  sheet().job = Job::kSearch;
  dropRange();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
  setMainCaption();
  Command1.setEnabled(true);
  Command2.setEnabled(true);
  Command3.setEnabled(false);
  Command4.setEnabled(false);
  // Each column as wide as the room its heading above has, so that it stands under it; the
  // condition's column takes the rest.
  const platform::ui::Label* headings[] = {&Label2, &Label3, &Label4, &Label5, &Label6};
  for (int col = 0; col < 4; ++col)
    Grid1.setColWidth(col, headings[col + 1]->Left() - headings[col]->Left());
  Grid1.setColWidth(4, static_cast<int>(100 * sheet().charWidthUnit));
  lastConditionRow = 1;
  MutedSpeech quietly;
  numberRow(0);
  numberRow(1);
  gridEditor.cellEditMode = 1;
  Label8.setCaption(u"挿入");
  landOn(0, 1);
}

// A window closed with a run open keeps what the run wrote, and a scan that yields stops.
void Form7::Form_Unload(int&) {
  if (scanning_) stopRequest = 1;
  closeOutput();
  sheet().job = Job::kNone;
}

void Form7::Form_KeyDown(int& keyCode, int& shift) {
  const Text guide = speech().talkPause + kForm7Guide;
  commonFormKeyDown(*this, keyCode, shift, guide, {.cellAndRecord = true, .ownClipboard = true});
}

void Form7::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void Form7::talkS(Text& kind) {
  focus_.talkS(kind);
}

void Form7::sayButton(const char16_t* words) {
  Text said = words;
  talkS(said);
}

// The output-file dialog's execute gives the focus here to start the run; after a run that
// ended with a search again, so does the user's next move here.
void Form7::Command1_GotFocus() {
  sayButton(u"検索(CR)ｺﾏﾝﾄﾞぼたん");
  if (sheet().job == Job::kConditionSearch && !runIsOpen() && !preparingRun_) startRun();
}

// A sound table hands the job to the output-file dialog; a faulty one is said and the box is put
// on the faulty cell. A press that gave the button the focus started a run there first; when that
// run closed the window, the press is spent.
void Form7::Command1_Click() {
  if (!isLoaded()) return;
  if (formHOZONSlot().isLoaded() && sheet().job == Job::kConditionSearch) {
    platform::ui::Beep();
    return;
  }
  if (!tableIsSound()) {
    Command1.setEnabled(true);
    Command2.setEnabled(true);
    return;
  }
  for (platform::ui::CommandButton* button : {&Command1, &Command2, &Command3, &Command4})
    button->setEnabled(false);
  FormHOZON& dialog = outputDialogFor(
      {.execute = [] { form7().outputNamed(); }, .cancelled = [] { form7().outputCancelled(); }});
  dialog.readyForName();
  sheet().job = Job::kConditionSearch;
  dialog.Show();
}

// The output-file dialog's execute: the search button, given the focus, starts the run.
void Form7::outputNamed() {
  platform::waitSeconds(0.1);
  Command1.setEnabled(true);
  Command1.SetFocus();
}

// The output-file dialog cancelled: the condition table is the user's again, and no range is
// held for a run.
void Form7::outputCancelled() {
  Command1.setEnabled(true);
  Command2.setEnabled(true);
  Text1.SetFocus();
  sheet().job = Job::kNone;
  dropRange();
}

// Closing without a run: a scan still reading is asked to stop first.
void Form7::Command2_Click() {
  if (sheet().job == Job::kConditionSearch) {
    endRunByButton();
    return;
  }
  stopRequest = 1;
  platform::waitSeconds(0.5);
  platform::fileSystem().Close(kForm7OutputFile);
  platform::fileSystem().Close(kItemDefinitionFile);
  Unload();
  refreshSheet(storage().currentItem);
}

// A faulty table is told, with the box on the faulty cell.
bool Form7::tableIsSound() {
  const Text fault = checkConditionTable();
  if (fault.empty()) return true;
  platform::ui::Beep();
  msgOK(fault, kFaultTitle);
  Text1.SetFocus();
  return false;
}

// The rows a scan tests, as the grid holds them.
std::vector<ConditionRow> Form7::conditionRows() {
  std::vector<ConditionRow> rows;
  const int last = std::min(lastConditionRow, Grid1.Rows() - 1);
  for (int row = 0; row <= last; ++row)
    rows.push_back({Grid1.cellText(row, 1), Grid1.cellText(row, 2), Grid1.cellText(row, 3),
                    Grid1.cellText(row, 4)});
  return rows;
}

// The table as the grid holds it, checked and written back normalised; the grid keeps only the
// rows up to the last one that holds anything, and its current cell goes to the faulty cell.
Text Form7::checkConditionTable() {
  lastConditionRow = Grid1.Rows() - 1;
  std::vector<ConditionRow> rows = conditionRows();
  const ConditionTableFault fault = zob::checkConditionTable(rows, storage().itemCount);
  if (!rows.empty()) {
    lastConditionRow = static_cast<int>(rows.size()) - 1;
    gridEditor.quietCellMoves = 1;  // the cursor may stand in a row that goes
    Grid1.setRows(static_cast<int>(rows.size()));
    gridEditor.quietCellMoves = 0;
  }
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const ConditionRow& r = rows[row];
    const Text* cells[] = {&r.type, &r.item, &r.op, &r.condition};
    for (int col = 1; col <= 4; ++col) gridEditor.setCellQuietly(Grid1, row, col, *cells[col - 1]);
  }
  if (!fault.message.empty()) {
    MutedSpeech quietly;
    landOn(fault.row, fault.column);
  }
  return fault.message;
}

platform::ui::FormSlot<Form7>& form7Slot() {
  static platform::ui::FormSlot<Form7> slot;
  return slot;
}
Form7& form7() {
  return form7Slot()();
}

}  // namespace zob
