#include "editing/frm_hani.h"

#include <algorithm>

#include "editing/clip_file.h"
#include "editing/jump_questions.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/common_keys.h"
#include "speech/form_keys.h"
#include "speech/muted_speech.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "speech/spoken_cell.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

namespace key = platform::ui::key;
using platform::ui::Beep;
using platform::ui::shiftMask::kAlt;
using platform::ui::shiftMask::kCtrl;
using platform::ui::shiftMask::kCtrlShift;

constexpr int kItemsBackByCtrlShiftT = 5;

// The bound boxes: pink as designed, yellow while one has the focus, white after.
constexpr long kBoxDesigned = 0xC0C0FF;
constexpr long kBoxFocused = 0x00FFFF;
constexpr long kBoxIdle = 0xFFFFFF;

// What the read-outs speak (yomiKind).
enum ReadOut { kState = 0, kCell = 1, kContents = 2, kGuide = 3, kRecord = 4, kCellByAltN = 5 };

Text shownNumber(long n) {
  return platform::CStr(n);
}

// A bound as the user left it in its box: the number it starts with (0 for none), within lo .. hi,
// rounded.
long boundIn(const platform::ui::TextBox& box, long lo, long hi) {
  double value =
      std::clamp(platform::Val(box.Text()), static_cast<double>(lo), static_cast<double>(hi));
  return platform::CLng(value);
}

// The cursor keys: a step, or with Ctrl to the end of the table or of the record.
void stepDown() {
  StorageState& st = storage();
  nextRecord(st.currentItem);
  st.currentRecord = std::min(st.currentRecord, tableRecords(storage()));
}

void stepUp() {
  moveToPrevRecord(storage().currentItem);
}

void toLastRecord() {
  storage().currentRecord = tableRecords(storage());
}

void toFirstRecord() {
  sheet().idAutoUpdate = 0;
  storage().currentRecord = 1;
  loadPage(storage(), 1);
}

void toLastItem() {
  storage().currentItem = storage().itemCount;
}

void toFirstItem() {
  storage().currentItem = 1;
}

// Half a page up or down. A record range keeps the cursor off the last two records, where the
// range could not be moved, but never before record 1 in a table that short.
void halfPage(int direction) {
  StorageState& st = storage();
  long n = tableRecords(storage());
  long record = st.currentRecord + direction * (st.pageSize / 2);
  if (direction < 0) {
    if (record < 1) {
      Beep();
      record = 1;
    }
  } else {
    if (sheet().rangeKind == kRecordRange) record = std::min(record, n - 2);
    record = std::max(std::min(record, n), 1L);
  }
  st.currentRecord = record;
}

void itemsBack() {
  StorageState& st = storage();
  st.currentItem -= kItemsBackByCtrlShiftT;
  if (st.currentItem < 0) {
    Beep();
    st.currentItem = 0;
  }
}

// The range's moving corner to the cursor, and the colour of its kind.
long followCursor() {
  SheetState& sh = sheet();
  const StorageState& st = storage();
  switch (sh.rangeKind) {
    case kCellBlock:
      sh.rangeLastRecord = st.currentRecord;
      sh.rangeLastItem = st.currentItem;
      return kBlockPink;
    case kRecordRange:
      sh.rangeLastRecord = st.currentRecord;
      return kRangeRed;
    default:
      sh.rangeLastItem = st.currentItem;
      return kRangeRed;
  }
}

// The status boxes and the sheet brought to the cursor; their own speech would tell every
// change of the boxes, which the read-out after the key says better.
void redrawSilently() {
  MutedSpeech quiet;
  StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
}

Text currentCellOrBlank() {
  Text cell = platform::Trim(getCellText(storage(), storage().currentItem));
  return cell.empty() ? Text(u"ブランク") : cell;
}

}  // namespace

FrmHANI::FrmHANI()
    : Form("frmHANI"),
      focus_(*this, nullptr, nullptr,
             {
                 {.control = &Command1, .words = fixedWords(u"ﾊﾝｲｼﾃｲﾄﾘｹｼ(esc)")},
                 {.control = &Command2, .words = fixedWords(u"ﾊﾝｲｼﾃｲ ｵﾜﾘ")},
             }) {
  Text5.onKeyDown = [this](int& keyCode, int& shift) { Text5_KeyDown(keyCode, shift); };
  Text5.onKeyUp = [this](int& keyCode, int& shift) { Text5_KeyUp(keyCode, shift); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  platform::ui::Label* labels[] = {&Label1, &Label2, &Label3, &Label4};
  platform::ui::TextBox* boxes[] = {&Text1, &Text2, &Text3, &Text4};
  for (int i = 0; i < 4; ++i) {
    platform::ui::TextBox& box = *boxes[i];
    labels[i]->onClick = [&box] { box.SetFocus(); };
    box.onGotFocus = [this, &box] { boundBox_GotFocus(box); };
    box.onLostFocus = [this, &box] { boundBox_LostFocus(box); };
  }
}

void FrmHANI::design() {
  setCaption(u"範囲の指定");
  Move(0, 0, 4800, 1800);
  setKeyPreview(true);
  Command1.setCaption(u"取消(esc)");
  Command1.Move(120, 1080, 1215, 495);
  Command1.setCancel(true);
  Label1.setCaption(u"記録(行)");
  Label1.Move(120, 120, 855, 255);
  Text1.Move(1000, 120, 855, 315);
  Label2.setCaption(u"～");
  Label2.Move(2000, 120, 855, 255);
  Text2.Move(2900, 120, 855, 315);
  Label3.setCaption(u"項目(列)");
  Label3.Move(120, 540, 855, 255);
  Text3.Move(1000, 540, 855, 315);
  Label4.setCaption(u"～");
  Label4.Move(2000, 540, 855, 255);
  Text4.Move(2900, 540, 855, 315);
  for (platform::ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4})
    box->setBackColor(kBoxDesigned);
  Label6.setCaption(u"どこから？（ｶｰｿﾙ移動+CR）");
  Label6.Move(1440, 960, 1815, 255);
  Text5.Move(3840, 1080, 135, 315);
  Text5.setBackColor(0xE0E0E0);
  Command2.setCaption(u"終(CR)");
  Command2.Move(3360, 1080, 1215, 495);
  Command2.setDefault(true);
  int tab = 0;
  for (platform::ui::Control* c : std::initializer_list<platform::ui::Control*>{
           &Command1, &Text1, &Text2, &Text3, &Text4, &Text5, &Command2})
    c->setTabIndex(tab++);
}

void FrmHANI::Form_Load() {
  sheet().idAutoUpdate = 0;
}

// The window is there for the keys of Text5: it takes the focus at once, before the first button
// in the tab order could take it and speak over the first read-out.
void FrmHANI::Form_Activate() {
  Text5.SetFocus();
}

void FrmHANI::Form_Unload(int&) {
  SheetState& sh = sheet();
  sh.idAutoUpdate = 0;
  refreshSheet(storage().currentItem);
  sh.job = Job::kNone;
}

void FrmHANI::Form_KeyDown(int& keyCode, int& shift) {
  ownClipboardKey(keyCode, shift);
}

void FrmHANI::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void FrmHANI::talkS(Text& kind) {
  focus_.talkS(kind);
}

void FrmHANI::showBounds(long firstRecord, long lastRecord, int firstItem, int lastItem) {
  Text1.setText(shownNumber(firstRecord));
  Text2.setText(shownNumber(lastRecord));
  Text3.setText(shownNumber(firstItem));
  Text4.setText(shownNumber(lastItem));
}

void FrmHANI::boundBox_GotFocus(platform::ui::TextBox& box) {
  box.setBackColor(kBoxFocused);
}

void FrmHANI::boundBox_LostFocus(platform::ui::TextBox& box) {
  box.setBackColor(kBoxIdle);
}

std::span<const FrmHANI::Key> FrmHANI::keys() {
  using S = KeyStage;
  using F = FrmHANI;
  static const Key rows[] = {
      {S::kText5Down, kSayAgain, nullptr, ends<&F::RangeYOMi>},
      {S::kText5Down,
       {key::kInsert, kCtrl},
       nullptr,
       ends<&F::clipRange>,
       u"範囲指定中､ｸﾘｯﾌﾟﾌｧｲﾙ作成"},
      {S::kText5Down, {key::kDown, kCtrl}, nullptr, ends<toLastRecord>},
      {S::kText5Down, {key::kUp, kCtrl}, nullptr, ends<toFirstRecord>},
      {S::kText5Down, {key::kRight, kCtrl}, nullptr, ends<toLastItem>},
      {S::kText5Down, {key::kLeft, kCtrl}, nullptr, ends<toFirstItem>},
      {S::kText5Down, {key::kDown, kAnyShift}, nullptr, ends<stepDown>},
      {S::kText5Down, {key::kUp, kAnyShift}, nullptr, ends<stepUp>},
      {S::kText5Down, {key::kRight, kAnyShift}, nullptr, ends<nextEntryItem>},
      {S::kText5Down, {key::kLeft, kAnyShift}, nullptr, ends<moveToPrevItem>},
      {S::kText5Down, {'H', kCtrl}, nullptr, ends<&F::jumpToItemAndSay>},
      {S::kText5Down, {'J', kCtrl}, nullptr, ends<&F::jumpToRecordAndSay>},
      {S::kText5Down, {'T', kCtrlShift}, nullptr, ends<itemsBack>},
      {S::kText5Down, {key::kPageUp, 0}, nullptr, ends<halfPage, -1>},
      {S::kText5Down, {key::kPageDown, 0}, nullptr, ends<halfPage, 1>},

      {S::kText5Up, {'D', kCtrlShift}, nullptr, readsOut<kCell>},
      {S::kText5Up, {'Q', kCtrlShift}, nullptr, readsOut<kContents>},
      {S::kText5Up, {key::kA, kCtrlShift}, nullptr, readsOut<kGuide>},
      {S::kText5Up, {'M', kAlt}, nullptr, readsOut<kRecord>},
      {S::kText5Up, {'N', kAlt}, nullptr, readsOut<kCellByAltN>},
  };
  return rows;
}

KeyTableView FrmHANI::keyView() {
  return viewOf("frmHANI", keys());
}

// Any other key typed into the box is thrown away.
void FrmHANI::Text5_KeyDown(int keyCode, int shift) {
  if (!runKeys(keys(), KeyStage::kText5Down, {*this, keyCode, shift})) Text5.setText(u"");
}

void FrmHANI::clipRange() {
  makeClipFile();
  Command1_Click();
}

// The question's dialog may take the real key release, so the redraw runs now.
void FrmHANI::jumpToItemAndSay() {
  jumpToItem();
  Text5_KeyUp(key::kLeft, 0);
}

void FrmHANI::jumpToRecordAndSay() {
  jumpToRecord();
  Text5_KeyUp(key::kUp, 0);
}

void FrmHANI::jumpToItem() {
  StorageState& st = storage();
  st.currentItem = askItemJump(st.currentItem);
}

// A record before the first leaves the cursor where it is.
void FrmHANI::jumpToRecord() {
  StorageState& st = storage();
  double target = askRecordJump(st.currentRecord);
  if (target <= 0) return;
  double last = static_cast<double>(tableRecords(storage()));
  st.currentRecord = std::max<long>(platform::CLng(std::min(target, last)), 1);
}

// Every release redraws: the cursor's page, the corner that follows it, the mask, the boxes, and
// the read-out the key asks for.
void FrmHANI::Text5_KeyUp(int keyCode, int shift) {
  StorageState& st = storage();
  SheetState& sh = sheet();
  loadPage(storage(), st.currentRecord);
  redrawSilently();
  long color = followCursor();
  // The mask orders its copy of the bounds; the range keeps the order the cursor gave it.
  long firstRec = sh.rangeFirstRecord, lastRec = sh.rangeLastRecord;
  int firstItem = sh.rangeFirstItem, lastItem = sh.rangeLastItem;
  placeRangeMask(firstRec, lastRec, firstItem, lastItem, color);
  redrawSilently();
  showBounds(sh.rangeFirstRecord, sh.rangeLastRecord, sh.rangeFirstItem, sh.rangeLastItem);
  Text5.setText(u"");
  Text5.SetFocus();
  yomiKind = kState;
  runKeys(keys(), KeyStage::kText5Up, {*this, keyCode, shift});
  RangeYOMi();
  yomiKind = kState;
}

void FrmHANI::Command1_Click() {
  sheet().job = Job::kNone;
  hideRangeMask();
  showCurrentCellBox();
  dropRange();
  Unload();
}

// The range commands that follow expect bounds within the table: a typed bound outside it, or
// no number at all, is taken at the nearest end.
void FrmHANI::Command2_Click() {
  SheetState& sh = sheet();
  long n = tableRecords(storage());
  int items = storage().itemCount;
  long firstRecord = boundIn(Text1, 1, n), lastRecord = boundIn(Text2, 1, n);
  int firstItem = static_cast<int>(boundIn(Text3, 0, items));
  int lastItem = static_cast<int>(boundIn(Text4, 0, items));
  sh.rangeFirstRecord = std::min(firstRecord, lastRecord);
  sh.rangeLastRecord = std::max(firstRecord, lastRecord);
  sh.rangeFirstItem = std::min(firstItem, lastItem);
  sh.rangeLastItem = std::max(firstItem, lastItem);
  sh.job = Job::kNone;
  Unload();
  form1().txtinputbox.SetFocus();
}

void FrmHANI::RangeYOMi() {
  Text said;
  switch (yomiKind) {
    case kCell:
    case kCellByAltN:
      talkCurrentCell();
      return;
    case kRecord:
      talkCurrentRecord();
      return;
    case kContents: {
      const SheetState& sh = sheet();
      said = rangeContents(sh.rangeFirstRecord, sh.rangeLastRecord, sh.rangeFirstItem,
                           sh.rangeLastItem);
      break;
    }
    case kGuide:
      said = guide();
      break;
    default:
      if (sheet().rangeKind == kNoRange) return;
      said = speech().talkTag3 + stateOfRange();
  }
  talkS(said);
}

Text FrmHANI::guide() const {
  return Caption() + speech().talkPause +
         u"矢印操作、ctrl+矢印操作やctrl+Jなどの、ジャンプ操作で、範囲を指定ｼﾃｸﾀﾞｻｲ。";
}

// Where the cursor is, its cell and the bounds designated so far, in the order the cursor gave
// them.
Text FrmHANI::stateOfRange() const {
  const SheetState& sh = sheet();
  const StorageState& st = storage();
  const Text cell = u"．今のセルデータは" + currentCellOrBlank();
  switch (sh.rangeKind) {
    case kCellBlock:
      return u"ｷﾞｮｳ" + shownNumber(st.currentRecord) + u" ｺｳﾓｸ" + shownNumber(st.currentItem) +
             u" .ﾀｲｶｸﾊﾝｲ指定中" + cell + u"．ｷﾞｮｳ" + shownNumber(sh.rangeFirstRecord) + u"から" +
             shownNumber(sh.rangeLastRecord) + u" および.ｺｳﾓｸ" + shownNumber(sh.rangeFirstItem) +
             u"から" + shownNumber(sh.rangeLastItem) + u"のﾀｲｶｸﾊﾝｲ指定ずみ";
    case kRecordRange:
      return u"ｷﾞｮｳ" + shownNumber(st.currentRecord) + u".ｷﾞｮｳﾊﾝｲ指定中" + cell + u"．ｷﾞｮｳ" +
             shownNumber(sh.rangeFirstRecord) + u"から" + shownNumber(sh.rangeLastRecord) +
             u"指定ずみ";
    default:
      return u"ｺｳﾓｸ" + shownNumber(st.currentItem) + u".ｺｳﾓｸﾊﾝｲ指定中" + cell + u"．ｺｳﾓｸ" +
             shownNumber(sh.rangeFirstItem) + u"から" + shownNumber(sh.rangeLastItem) + u"指定ずみ";
  }
}

Text rangeContents(long firstRecord, long lastRecord, int firstItem, int lastItem) {
  const StorageState& st = storage();
  auto [fromRecord, toRecord] = std::minmax(firstRecord, lastRecord);
  auto [fromItem, toItem] = std::minmax(firstItem, lastItem);
  const int start = st.itemStart.at(fromItem);
  const int length = st.itemStart.at(toItem) + st.itemWidth.at(toItem) - start;
  platform::Bytes said;
  for (long r = fromRecord; r <= toRecord; ++r) {
    said += platform::toBytes(u" ｷﾞｮｳ" + shownNumber(r) + u" ");
    said += getRecord(kTableFile, r).substr(start - 1, length);
  }
  return platform::toText(said);
}

platform::ui::FormSlot<FrmHANI>& frmHANISlot() {
  static platform::ui::FormSlot<FrmHANI> slot;
  return slot;
}
FrmHANI& frmHANI() {
  return frmHANISlot()();
}

}  // namespace zob
