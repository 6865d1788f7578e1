#include "sheet/status_boxes.h"

#include <array>

#include "editing/frm_spitem.h"
#include "platform/clock/clock.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "sheet/command_keys.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "speech/form_keys.h"
#include "speech/speech.h"
#include "storage/half_width.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

using platform::ui::key::kEnter;

Text plainDigits(long value) {
  return platform::CStr(value);
}

const Text& nameOfItem(double number) {
  static const Text none;
  const StorageState& st = storage();
  if (number < 0 || number >= kMaxItems) return none;
  return st.itemName[static_cast<int>(number)];
}

// The flagged entry items, each followed by a comma.
Text entryItemList() {
  Text list;
  for (int i = 0; i <= storage().itemCount; ++i)
    if (sheet().entryItem[i] != 0) list += platform::CStr(i) + u",";
  return list;
}

Text idOfRecord(long record) {
  const StorageState& st = storage();
  int slot = record - st.pageTop + 2;
  checkIndex(slot, kCacheSlots);
  return platform::toText(cellBytes(st.recordCache[slot], st.itemStart[0], st.itemWidth[0]));
}

// Full-width letters count as their half-width forms, either case.
Text typedAlignment(const Text& boxText) {
  return platform::UCase(toHalfWidthInput(platform::Trim(boxText)));
}

// Every record of the table gets the item's value laid in again by its new alignment; the table
// is replaced only once the work file holds them all.
void realignItemInRecords(int item) {
  TableReader reader(storage());
  TableSwap swap(storage());
  for (long r = 1; r <= reader.count(); ++r) {
    Bytes rec(reader.get(r));
    swap.put(withItemValue(storage(), rec, item,
                           platform::Trim(platform::toText(itemBytes(storage(), rec, item)))));
  }
  swap.commit();
}

// The records are rewritten only once the definition file holds the new alignment, so that data
// and definition never disagree: when the file cannot be written (its failure is told) the item
// keeps its alignment and no record changes. Until then the box shows the alignment the item
// still has, for the message of a failure gives the focus back to the box, which says its text.
void rewriteAlignment(const Text& alignment) {
  StorageState& st = storage();
  Text& itemAlignment = st.itemAlign[st.currentItem];
  const Text previous = itemAlignment;
  form1().txtLR.setText(previous);
  itemAlignment = alignment;
  bool written = false;
  try {
    written = !writeItemFile(storage(), st.filePath, st.fileDrive).failed();
  } catch (...) {
    itemAlignment = previous;
    throw;
  }
  if (!written) {
    itemAlignment = previous;
    return;
  }
  form1().txtLR.setText(alignment);
  writeBackRecord();
  realignItemInRecords(st.currentItem);
  loadPage(storage(), st.currentRecord);
  refreshSheet(st.currentItem);
}

}  // namespace

// A box of width 0 (no table open, a number past the last item) could not be seen, nor show
// what the input method composes.
void sizeInputBox(int item, long room) {
  Form1& f = form1();
  if (item < 0 || item >= kMaxItems) return;
  long w = storage().itemWidth[item] * sheet().inputCharWidth;
  if (w <= 0) return;
  f.txtinputbox.setWidth(room > w ? w : room);
}

void putCellInInputBox(const Text& text) {
  SheetState& sh = sheet();
  sh.showingCellInBox = true;
  form1().txtinputbox.setText(text);
  sh.showingCellInBox = false;
}

void showAlwaysShownItem(int item) {
  SheetState& sh = sheet();
  const StorageState& st = storage();
  sh.alwaysShownItem = item;
  FrmSPITEM& window = frmSPITEM();
  window.setCaption(u"項目" + platform::Str(item) + u":" +
                    platform::Trim(platform::Left(st.itemName[item], 40)));
  window.Show();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

void Form1::alwaysShownItemClosed() {
  sheet().alwaysShownItem = -1;
  StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
  txtinputbox.SetFocus();
}

void hideAlwaysShownItem() {
  sheet().alwaysShownItem = -1;
  frmSPITEM().Unload();
  StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
}

void updateStatusBoxes(long record, int item, const Text& inputText) {
  Form1& f = form1();
  const StorageState& st = storage();
  const SheetState& sh = sheet();
  if (sh.alwaysShownItem != -1)
    frmSPITEM().Label1.setCaption(platform::Trim(getCellText(storage(), sh.alwaysShownItem)));
  f.txtREC.setText(platform::Str(record));
  f.Text1.setText(platform::Str(st.itemCount));
  f.Label13.setCaption(
      platform::Trim(idOfRecord(record) + (sh.idAutoUpdate == 1 ? u"(自動更新！)" : u"")));
  f.txtItemnum.setText(platform::Str(item));
  f.RichTextBox1.setText(st.itemName[item]);
  f.txtWIDTH.setText(plainDigits(st.itemWidth[item]));
  f.txtLR.setText(st.itemAlign[item]);
  sizeInputBox(static_cast<int>(platform::Val(f.txtItemnum.Text())),
               f.Width() - f.txtinputbox.Left() - 200);
  putCellInInputBox(inputText);
  f.RichTextBox2.setText(st.tableMemo);
  f.Label11.setCaption(sh.allItemsInput != 0 ? Text(u"全項目") : entryItemList());
}

void Form1::wireStatusBoxes() {
  txtREC.onChange = [this] { txtREC_Change(); };
  txtREC.onKeyPress = [this](int& k) { txtREC_KeyPress(k); };
  txtREC.onKeyDown = [this](int& k, int& s) { txtREC_KeyDown(k, s); };
  txtREC.onLostFocus = [this] { txtREC_LostFocus(); };
  txtREC.onGotFocus = [this] { txtREC_GotFocus(); };
  txtItemnum.onChange = [this] { txtItemnum_Change(); };
  txtItemnum.onKeyPress = [this](int& k) { txtItemnum_KeyPress(k); };
  txtItemnum.onKeyDown = [this](int& k, int& s) { txtItemnum_KeyDown(k, s); };
  txtItemnum.onKeyUp = [this](int& k, int& s) { txtItemnum_KeyUp(k, s); };
  txtItemnum.onLostFocus = [this] { txtItemnum_LostFocus(); };
  txtItemnum.onGotFocus = [this] { txtItemnum_GotFocus(); };
  txtWIDTH.onChange = [this] { txtWIDTH_Change(); };
  txtWIDTH.onKeyPress = [this](int& k) { txtWIDTH_KeyPress(k); };
  txtWIDTH.onLostFocus = [this] { txtWIDTH_LostFocus(); };
  txtWIDTH.onGotFocus = [this] { txtWIDTH_GotFocus(); };
  txtLR.onChange = [this] { txtLR_Change(); };
  txtLR.onKeyPress = [this](int& k) { txtLR_KeyPress(k); };
  txtLR.onKeyDown = [this](int& k, int& s) { txtLR_KeyDown(k, s); };
  txtLR.onKeyUp = [this](int& k, int& s) { txtLR_KeyUp(k, s); };
  txtLR.onLostFocus = [this] { txtLR_LostFocus(); };
  txtLR.onGotFocus = [this] { txtLR_GotFocus(); };
  Label2.onClick = [this] { Label2_Click(); };
  Label3.onDblClick = [this] { Label3_DblClick(); };
  Label9.onClick = [this] { Label9_Click(); };
  lblWIDTH.onClick = [this] { lblWIDTH_Click(); };
  lblWIDTH.onDblClick = [this] { lblWIDTH_DblClick(); };
  lblJITEM.onClick = [this] { lblJITEM_Click(); };
}

void Form1::designStatusBoxes() {
  Label2.setCaption(u"記録番号 ");
  Label2.Move(120, 120, 900, 255);
  txtREC.Move(1080, 60, 900, 300);
  Label3.setCaption(u"項目番号");
  Label3.Move(2100, 120, 900, 255);
  txtItemnum.Move(3060, 60, 600, 300);
  lblWIDTH.setCaption(u"項目幅   :");
  lblWIDTH.Move(3780, 120, 900, 255);
  txtWIDTH.Move(4740, 60, 500, 300);
  Label9.setCaption(u"左/右詰め:");
  Label9.Move(5340, 120, 900, 255);
  txtLR.Move(6300, 60, 400, 300);
  Label12.setCaption(u"項目数   :");
  Label12.Move(6780, 120, 900, 255);
  Text1.Move(7740, 60, 500, 300);
  Label4.setCaption(u"ＩＤ :");
  Label4.Move(120, 480, 600, 255);
  Label13.Move(780, 480, 3000, 255);
  Label6.setCaption(u"記入項目:");
  Label6.Move(5160, 1700, 900, 255);
  lblJITEM.setCaption(u"NOTE:");
  lblJITEM.Move(120, 840, 600, 255);
  RichTextBox2.Move(780, 780, 8400, 300);
  RichTextBox1.Move(3960, 450, 5220, 300);
  setStatusBoxesTabOrder();
}

// Tab walks from the cell box through the boxes of the first row and the item-name box. Leaving
// the alignment box or the memo box sends the focus back to the cell box, so those two close the
// round: a box after them would be reached by no key. The memo box is the one before the cell
// box, reached by Shift+Tab.
void Form1::setStatusBoxesTabOrder() {
  const std::array<platform::ui::Control*, 8> order = {
      &txtinputbox, &txtREC, &txtItemnum, &txtWIDTH, &Text1, &RichTextBox1, &txtLR, &RichTextBox2};
  for (size_t i = 0; i < order.size(); ++i) order[i]->setTabIndex(static_cast<int>(i));
}

// Typing in the box says what was typed; a move written by the program says the new cell, once
// per move: the record box speaks first, and the item box right after it repeats its words.
void Form1::speakNewPosition(const platform::ui::TextBox& box, bool itemBox) {
  SheetState& sh = sheet();
  SpeechState& sp = speech();
  if (sh.statusBoxTyping == 1) {
    sp.lastTalkTime = 0;
    Text typed = sp.talkTag2 + box.Text();
    announce(typed);
    return;
  }
  // The item box may still hold the item left behind: the record box is written first.
  const int item = storage().currentItem;
  Text pos;
  if (sp.speechMode == 2)
    pos =
        u"  ｷﾞｮｳ" + txtREC.Text() + u" ｺｳﾓｸ" + platform::Str(item) + u" " + nameOfItem(item) + u" ";
  if (sp.speechMode != 0) {
    Text kind = sp.speechMode == 2 ? Text(u".ﾃﾞｰﾀﾆｭｳﾘｮｸﾃｷｽﾄﾎﾞｯｸｽ") : Text();
    Text cell = platform::Trim(getCellText(storage(), item));
    if (cell.empty()) cell = u"ﾌﾞﾗﾝｸ";
    Text fixed;
    if (sh.readFixedItemOn == 1 && sh.alwaysShownItem != -1) {
      const Text& shown = frmSPITEM().Label1.Caption();
      fixed = sp.talkTag3 + (itemBox ? shown : platform::Trim(shown)) + u" ";
    }
    const Text words = fixed + sp.talkTag2 + cell + u" " + sp.talkComma + pos + kind;
    if (!repeatsLastAnnouncement(words) && pacingPasses()) {
      sh.skipFocusSpeech = 1;
      Text said = words;
      talk(said);
      noteAnnounced(words);
    }
  }
  if (itemBox) sh.skipFocusSpeech = 0;
}

void Form1::txtREC_Change() {
  speakNewPosition(txtREC, false);
}

void Form1::txtItemnum_Change() {
  double number = platform::Val(txtItemnum.Text());
  if (number < 0 || number > storage().itemCount) {
    platform::ui::Beep();
    txtItemnum.setText(u"0");  // its own change handling speaks item 0
    return;
  }
  sizeInputBox(static_cast<int>(number), Width());
  speakNewPosition(txtItemnum, true);
}

std::span<const Form1::StatusKey> Form1::statusBoxKeys() {
  using S = StatusKeyStage;
  static const StatusKey rows[] = {
      {S::kRecPress, {kEnter, 0}, nullptr, swallows<&Form1::goToTypedRecord>},
      {S::kItemnumPress, {kEnter, 0}, nullptr, swallows<&Form1::goToTypedItem>},
      {S::kLRPress, {kEnter, 0}, nullptr, swallows<&Form1::backToCellBox>},
      {S::kRecDown, kSayAgain, nullptr, ends<&Form1::sayRecordBoxGuide>},
      {S::kItemnumDown, kSayAgain, nullptr, ends<&Form1::sayItemBoxGuide>},
  };
  return rows;
}

KeyTableView Form1::statusBoxKeyView() {
  return viewOf("Form1 status boxes", statusBoxKeys());
}

void Form1::txtREC_KeyPress(int& keyAscii) {
  runTypedKey(statusBoxKeys(), StatusKeyStage::kRecPress, *this, keyAscii);
}

void Form1::goToTypedRecord() {
  StorageState& st = storage();
  double typed = platform::Val(txtREC.Text());
  if (!tableFileOpen() || typed < 1 || typed > recordCount(storage(), kTableFile)) {
    platform::ui::Beep();
    txtREC.setText(platform::Str(st.currentRecord));
  } else {
    writeBackRecord();
    st.currentRecord = platform::CLng(typed);
    loadPage(storage(), st.currentRecord);
    Text cell = getItemOfRecord(storage(), st.currentRecord, st.currentItem);
    updateStatusBoxes(st.currentRecord, st.currentItem, cell);
    refreshSheet(st.currentItem);
  }
  txtinputbox.SetFocus();
}

void Form1::txtItemnum_KeyPress(int& keyAscii) {
  runTypedKey(statusBoxKeys(), StatusKeyStage::kItemnumPress, *this, keyAscii);
}

void Form1::goToTypedItem() {
  StorageState& st = storage();
  double typed = platform::Val(txtItemnum.Text());
  if (typed < 0 || typed > st.itemCount) {
    platform::ui::Beep();
    txtItemnum.setText(plainDigits(st.currentItem));
  } else {
    st.currentItem = platform::CInt(typed);
    updateStatusBoxes(st.currentRecord, st.currentItem, u"");
    refreshSheet(st.currentItem);
  }
  txtinputbox.SetFocus();
}

namespace {

void speakBoxGuide(const platform::ui::TextBox& box, const Text& name) {
  const SpeechState& sp = speech();
  Text guide = sp.talkTag1 + box.Text() + sp.talkPause + name;
  announce(guide);
}

}  // namespace

void Form1::txtREC_KeyDown(int& keyCode, int& shift) {
  sheet().statusBoxTyping = 1;
  runKeys(statusBoxKeys(), StatusKeyStage::kRecDown, {*this, keyCode, shift});
}

void Form1::sayRecordBoxGuide() {
  speakBoxGuide(txtREC, u"記録番号テキストボックス");
}

void Form1::txtItemnum_KeyDown(int& keyCode, int& shift) {
  sheet().statusBoxTyping = 1;
  runKeys(statusBoxKeys(), StatusKeyStage::kItemnumDown, {*this, keyCode, shift});
}

void Form1::sayItemBoxGuide() {
  speakBoxGuide(txtItemnum, u"項目番号テキストボックス");
}

void Form1::txtLR_KeyDown(int&, int&) {
  sheet().statusBoxTyping = 1;
}

void Form1::txtWIDTH_KeyPress(int&) {
  sheet().statusBoxTyping = 1;
}

void Form1::txtREC_LostFocus() {
  sheet().statusBoxTyping = 0;
}

void Form1::txtItemnum_LostFocus() {
  sheet().statusBoxTyping = 0;
}

void Form1::txtWIDTH_LostFocus() {
  sheet().statusBoxTyping = 0;
}

void Form1::txtLR_LostFocus() {
  sheet().statusBoxTyping = 0;
  StorageState& st = storage();
  Text alignment = typedAlignment(txtLR.Text());
  if (!tableFileOpen() || (alignment != u"R" && alignment != u"L")) {
    platform::ui::Beep();
    txtLR.setText(st.itemAlign[st.currentItem]);
  } else {
    txtLR.setText(alignment);
    if (alignment != st.itemAlign[st.currentItem]) rewriteAlignment(alignment);
  }
  txtinputbox.SetFocus();
}

void Form1::txtLR_KeyPress(int& keyAscii) {
  runTypedKey(statusBoxKeys(), StatusKeyStage::kLRPress, *this, keyAscii);
}

// The alignment change itself follows from the box losing the focus.
void Form1::backToCellBox() {
  txtinputbox.SetFocus();
}

void Form1::txtLR_Change() {
  if (sheet().statusBoxTyping != 1) return;
  Text typed = speech().talkTag2 + txtLR.Text();
  talkB(typed);
}

// The width box only informs: what is typed there is said and changes nothing.
void Form1::txtWIDTH_Change() {
  if (sheet().statusBoxTyping != 1) return;
  Text typed = speech().talkTag2 + txtWIDTH.Text();
  talkB(typed);
}

namespace {

void speakBoxText(const Text& text) {
  if (!pacingPasses() || speech().speechMode == 0) return;
  Text said = speech().talkComma + text;
  talk(said);
}

}  // namespace

void Form1::txtItemnum_KeyUp(int&, int&) {
  speakBoxText(txtItemnum.Text());
}

void Form1::txtLR_KeyUp(int&, int&) {
  speakBoxText(platform::Trim(txtLR.Text()));
}

void Form1::txtREC_GotFocus() {
  Text kind = u"行番号ﾃｷｽﾄﾎﾞｯｸｽ";
  talkB(kind);
}

void Form1::txtItemnum_GotFocus() {
  Text kind = u"こうもく番号ﾃｷｽﾄﾎﾞｯｸｽ";
  talkB(kind);
}

void Form1::txtWIDTH_GotFocus() {
  Text kind = u"項目幅ﾃｷｽﾄﾎﾞｯｸｽ";
  talkB(kind);
}

void Form1::txtLR_GotFocus() {
  if (sheet().job != Job::kNone) return;
  Text kind = u"さゆう配置ﾃｷｽﾄﾎﾞｯｸｽ";
  talkB(kind);
}

void Form1::Label2_Click() {
  txtREC.SetFocus();
}

// The item-number caption switches the always-shown item: on for the current item, off again.
void Form1::Label3_DblClick() {
  StorageState& st = storage();
  SheetState& sh = sheet();
  if (st.currentItem == 0) {
    platform::ui::Beep();
    return;
  }
  if (sh.alwaysShownItem != -1) {
    hideAlwaysShownItem();
  } else {
    showAlwaysShownItem(st.currentItem);
  }
  txtinputbox.SetFocus();
}

void Form1::lblJITEM_Click() {
  RichTextBox2.SetFocus();
}

// The label flips the alignment and rewrites the records even when the item already had it.
void Form1::Label9_Click() {
  if (sheet().job != Job::kNone || !tableFileOpen()) return;
  txtLR.setText(typedAlignment(txtLR.Text()) == u"L" ? u"R" : u"L");
  rewriteAlignment(platform::Trim(txtLR.Text()));
  txtinputbox.SetFocus();
}

}  // namespace zob
