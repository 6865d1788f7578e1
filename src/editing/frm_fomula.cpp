#include "editing/frm_fomula.h"

#include "editing/formula_input.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "sheet/form1.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/common_keys.h"
#include "speech/edit_feedback.h"
#include "speech/frm_item_list.h"
#include "speech/muted_speech.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

namespace key = platform::ui::key;
using platform::ui::shiftMask::kCtrl;

constexpr int kRows = 11;            // the header, the three fixed keys, the seven formulas
constexpr int kFirstFormulaRow = 4;  // Ctrl with numeric-pad 3
constexpr int kLastFormulaRow = kRows - 1;
constexpr int kKeyCol = 0;
constexpr int kFormulaCol = 1;
// Row r stands for the key code 95 + r of the formula keys (row 1: Ctrl with numeric-pad 0).
constexpr int kKeyCodeBeforeRow1 = kFirstFormulaKey - kFirstFormulaRow;
constexpr int kKeyL = 'L';

constexpr char16_t kHelp[] =
    u"この画面終了後はctrl+数字ｷｰで以下に登録した式の数値が現在のセルに入力されます。下のｸﾞﾘｯﾄﾞ"
    u"の5行目以下に自由に式を登録できます。式記述子の数字､＋､＊、／、－、￥、＾、括弧、＠を使"
    u"って式を書いてください。なお、＠は＠５＋＠というように書いた場合、現在の記録の第五項目と"
    u"現在の項目のﾃﾞｰﾀを加算するという意味です。ｃｔｒｌ+数字操作に対応するｸﾞﾘｯﾄﾞの行選択は上"
    u"下矢印キーで選んでください。式を記述した後はescｷｰをたたいてください。";

// Ctrl+Shift+A: the caption, talkPause and thirteen texts.
constexpr char16_t kFomulaGuide[] =
    u"この画面終了後は､ctrl+数字ｷｰで､登録した式を使って計算した数値が､書き込みセルに入力されま"
    u"す。下のｸﾞﾘｯﾄﾞの5行目以下に自由に式を登録できます。式記述子の数字､演算子記号のプラス､ア"
    u"スタリスク､ｶｹﾙの意味、スラッシュ,割るの意味、マイナス、円マーク,整数の割るの意味、ハット"
    u"、累乗の意味と括弧、およびアットマークを使って式を書いてください。なお、アットマークは項"
    u"目ﾃﾞｰﾀの値という意味です。アットマーク５は第5項目の値という意味で、アットマークだけはカ"
    u"ーソルのある項目の値という意味です。たとえばアットマークかっこ５プラス＋アットマーク括弧"
    u"閉じるアスタリスク１２、というように書いた場合、第五項目と、カーソルのある、いまの書き込"
    u"み項目のﾃﾞｰﾀを加算して、１２倍するという意味です。上下矢印キーで、ｃｔｒｌ+数字操作に対"
    u"応する欄を選んでから、式を記述してください。式記述が完成した後は、escｷｰをたたいてくださ"
    u"い。シキチ登録画面が消え、以後ｃｔｒｌ＋数字キーでしきちが入力されます。なお、ctr+0､ctrl"
    u"+1､ctrl+2はすでに設定してあり書き換えできません。ctrl+0はカーソルセルまでのID項目を除く"
    u"横合計が入力されます。ctrl+1わ、カーソルのあるセルの上の記録の同一項目ﾃﾞｰﾀの合計が入力さ"
    u"れ、ctrl+3わ指定項目の値を素点とした場合の偏差値が指定の項目に記入されます。項目指定画面"
    u"があらわれるので、項目指定後効力を発します。";

// What a row says in the key column: the digit of its key after its sign place ("ctrl+ 3").
Text keyName(int row) {
  return u"ctrl+" + platform::Str(row - 1);
}

// The formula column: the header, what the fixed keys do, the user formulas.
Text rowRole(int row) {
  switch (row) {
    case 0:
      return u" 式 ";
    case 1:
      return u"左項目横合計";
    case 2:
      return u"上項目縦合計";
    case 3:
      return u"縦項目ﾃﾞｰﾀのMean,SD,u,Nの記入";
    default:
      return sheet().formulaSlots.at(row - kFirstFormulaRow);
  }
}

bool isFormulaRow(int row) {
  return row >= kFirstFormulaRow && row <= kLastFormulaRow;
}

}  // namespace

FrmFOMULA::FrmFOMULA()
    : Form("frmFOMULA"),
      focus_(*this, nullptr, nullptr,
             {
                 {.control = &Text1,
                  .words = [this] { return Label2.Caption() + u"入力" + kTextBoxWord; },
                  .repeat = Repeat::kOwn},
                 {.control = &Command1},
             }) {
  Grid1.onRowColChange = [this] { Grid1_RowColChange(); };
  Grid1.onDblClick = [this] { tryCurrentRow(); };
  Grid1.onMouseUp = [this](int, int, float, float) { Grid1_MouseUp(); };
  Text1.onChange = [this] { Text1_Change(); };
  Text1.onKeyDown = [this](int& keyCode, int& shift) { Text1_KeyDown(keyCode, shift); };
  Text1.onKeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
  Text1.onKeyUp = [this](int& keyCode, int& shift) { Text1_KeyUp(keyCode, shift); };
  Label2.onChange = [this] { Label2_Change(); };
  Command1.onClick = [this] { Command1_Click(); };
}

void FrmFOMULA::design() {
  setCaption(u"式値入力登録画面");
  Move(0, 0, 8400, 5700);
  setKeyPreview(true);
  Label1.setCaption(kHelp);
  Label1.setWordWrap(true);
  Label1.Move(120, 120, 8040, 1200);
  Label2.setCaption(u"Label2");
  Label2.Move(120, 1440, 1800, 255);
  Text1.Move(1920, 1380, 4920, 375);
  Text1.setTabIndex(0);
  Command1.setCaption(u"終了(esc)");
  Command1.Move(6960, 1380, 1215, 375);
  Command1.setCancel(true);
  Command1.setTabIndex(1);
  Grid1.setRows(kRows);
  Grid1.setCols(2);
  Grid1.Move(120, 1920, 8040, 3240);
  Grid1.setTabIndex(2);
}

// The table is filled and shown without a word; naming the row then says the box with it.
void FrmFOMULA::Form_Load() {
  {
    MutedSpeech muted;
    fillTable();
    Grid1.setRow(kFirstFormulaRow);
    Grid1.setCol(kFormulaCol);
    Show();
  }
  selectFormulaRow();
}

void FrmFOMULA::fillTable() {
  const long unit = sheet().charWidthUnit;
  Grid1.setColWidth(kKeyCol, static_cast<int>(8 * unit));
  Grid1.setColWidth(kFormulaCol, static_cast<int>(100 * unit));
  for (int row = 0; row < kRows; ++row) {
    Grid1.setRow(row);
    Grid1.setCol(kKeyCol);
    Grid1.setText(row == 0 ? Text(u"ｷｰ操作") : keyName(row));
    Grid1.setCol(kFormulaCol);
    Grid1.setText(rowRole(row));
  }
}

// The frame closes the window as the end button does, so the formulas written are kept.
void FrmFOMULA::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode != platform::ui::unloadMode::kFormControlMenu) return;
  cancel = 1;
  Command1_Click();
}

void FrmFOMULA::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + kFomulaGuide,
                    {.cellAndRecord = true, .ownClipboard = true});
}

void FrmFOMULA::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void FrmFOMULA::talkS(Text& kind) {
  focus_.talkS(kind);
}

void FrmFOMULA::selectFormulaRow() {
  const int row = Grid1.Row();
  Label2.setCaption(keyName(row) + u"の式");
  Text1.setEnabled(true);
  Text1.SetFocus();
  Grid1.setSelStartRow(row);
  Grid1.setSelEndRow(row);
  Grid1.setSelStartCol(Grid1.Col());
  Grid1.setSelEndCol(Grid1.Col());
}

// Up and Down stay among the formula rows; at their ends a beep.
void FrmFOMULA::moveFormulaRow(int step) {
  const int row = Grid1.Row() + step;
  if (isFormulaRow(row)) {
    Grid1.setRow(row);
  } else {
    platform::ui::Beep();
  }
  selectFormulaRow();
}

// Enter or a double click: the row's formula kept as typed and its key run on the main window's
// current cell (a fixed row runs its fixed key).
void FrmFOMULA::tryCurrentRow() {
  const int row = Grid1.Row();
  if (isFormulaRow(row)) sheet().formulaSlots.at(row - kFirstFormulaRow) = Grid1.Text();
  formulaInput(kKeyCodeBeforeRow1 + row, 0);
}

// The box takes the new row's text without a word: the row is said with its new name once
// selectFormulaRow has renamed it.
void FrmFOMULA::Grid1_RowColChange() {
  MutedSpeech muted;
  Text1.setText(Grid1.Text());
}

void FrmFOMULA::Grid1_MouseUp() {
  selectFormulaRow();
  Text1.SetFocus();
}

void FrmFOMULA::Text1_Change() {
  Grid1.setText(Text1.Text());
  const SpeechState& sp = speech();
  Text said = sp.talkTag2 + Text1.Text() + sp.talkPause + Label2.Caption() + u"入力ﾎﾞｯｸｽ";
  talkIfIdle(said);
}

std::span<const FrmFOMULA::Key> FrmFOMULA::keys() {
  using S = KeyStage;
  using F = FrmFOMULA;
  static const Key rows[] = {
      {S::kText1Down, {key::kDown, 0}, nullptr, ends<&F::moveFormulaRow, 1>},
      {S::kText1Down, {key::kUp, 0}, nullptr, ends<&F::moveFormulaRow, -1>},
      {S::kText1Down, {kKeyL, kCtrl}, nullptr, ends<&F::chooseReference>},
      {S::kText1Press, {key::kEnter, 0}, nullptr, swallows<&F::tryCurrentRow>},
  };
  return rows;
}

KeyTableView FrmFOMULA::keyView() {
  return viewOf("frmFOMULA", keys());
}

void FrmFOMULA::Text1_KeyDown(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kText1Down, {*this, keyCode, shift});
}

void FrmFOMULA::chooseReference() {
  chooseItemInto(Text1, ItemListWrite::kReference);
  caretToEnd();
}

void FrmFOMULA::Text1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kText1Press, *this, keyAscii);
}

void FrmFOMULA::Text1_KeyUp(int keyCode, int shift) {
  talkTextKeyUp(keyCode, shift, Label2.Caption() + u"式記述" + kTextBoxWord);
}

void FrmFOMULA::Label2_Change() {
  Text kind = Label2.Caption() + u"入力" + kTextBoxWord;
  talkS(kind);
}

// The seven formulas kept trimmed; the main window redrawn with its cell box empty. The box is
// emptied, without a word, before the main window takes the focus back, so that its arrival
// says the box as the user finds it and not a value tried here.
void FrmFOMULA::Command1_Click() {
  sheet().job = Job::kNone;
  for (int row = kFirstFormulaRow; row <= kLastFormulaRow; ++row)
    sheet().formulaSlots.at(row - kFirstFormulaRow) =
        platform::Trim(Grid1.cellText(row, kFormulaCol));
  StorageState& st = storage();
  {
    MutedSpeech muted;
    updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  }
  Unload();
  refreshSheet(st.currentItem);
  setMainCaption();
}

platform::ui::FormSlot<FrmFOMULA>& frmFOMULASlot() {
  static platform::ui::FormSlot<FrmFOMULA> slot;
  return slot;
}
FrmFOMULA& frmFOMULA() {
  return frmFOMULASlot()();
}

}  // namespace zob
