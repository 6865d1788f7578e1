/*
 * Builds and speaks a window of item lines and routes the chosen line's index to a function given
 * by the opener. The three opening functions go through showList, which unloads the form, loads it
 * again so that Form_Load reads storage() afresh, and then calls open. That stores the function
 * and shows the form, and Command2_Click runs the function later, so whatever it refers to has to
 * live as long as the list can be used. The spoken texts are put together from the labels and
 * lines that Form_Load filled.
 */
#include "speech/frm_item_list.h"

#include <utility>

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/textbox.h"
#include "speech/common_keys.h"
#include "speech/form_keys.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::Text;
using platform::ui::TextBox;

constexpr int kNumberField = 4;
constexpr int kNameBytes = 30;
constexpr int kModeless = 0;

constexpr char16_t kListWord[] = u"ｺｳﾓｸﾘｽﾄﾎﾞｯｸｽ";
constexpr char16_t kMoveGuide[] = u"ﾔｼﾞﾙｼｷ-ﾃﾞ ｺｳﾓｸﾘｽﾄｦ ｲﾄﾞｳｽﾙﾄ ｺｳﾓｸﾒｲ､ﾊｲﾁ､ｺｳﾓｸﾊﾊﾞ､ｶﾞ､ﾖﾐｱｹﾞﾗﾚﾏｽ";

// A number after its sign place, filled with blanks or cut to the field.
Text numberField(int number) {
  // Str leaves a blank for the sign of 3, and the four blanks added make the text long enough for
  // Left to cut in every case: " 3" becomes " 3    " and then " 3  ".
  return platform::Left(platform::Str(number) + Text(kNumberField, u' '), kNumberField);
}

// Fitted as bytes, not characters, because a double-byte character takes two of the 30 places;
// counting characters would push the width column out of line.
Text nameField(std::u16string_view name) {
  return platform::toText(fitToItem(platform::toBytes(name), kNameBytes, false));
}

// Every opening starts from the item arrays as they are now, so a list still open goes first.
void showList(int modal, std::function<void(int)> onChoice = {}, bool closesOnChoice = false) {
  frmItemListSlot().object().Unload();
  // frmItemList() finds the form unloaded and loads it, so the lines are in place before open
  // shows them.
  frmItemList().open(modal, std::move(onChoice), closesOnChoice);
}

}  // namespace

FrmItemList::FrmItemList() : Form("frmItemList") {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  for (platform::ui::CommandButton* button : {&Command1, &Command2}) {
    button->onGotFocus = [this] { button_GotFocus(); };
    button->onKeyUp = [this](int& keyCode, int& shift) { button_KeyUp(keyCode, shift); };
  }
  List1.onClick = [this] { List1_Click(); };
  List1.onGotFocus = [this] { List1_GotFocus(); };
  List1.onKeyUp = [this](int& keyCode, int& shift) { List1_KeyUp(keyCode, shift); };
}

void FrmItemList::open(int modal, std::function<void(int)> onChoice, bool closesOnChoice) {
  onChoice_ = std::move(onChoice);
  closesOnChoice_ = closesOnChoice;
  Command1.setEnabled(true);
  // Tests the member, since the parameter has been moved from.
  Command2.setEnabled(static_cast<bool>(onChoice_));
  // Has to come last: a modal Show returns only after the list is closed, too late to set up the
  // buttons.
  Show(modal);
}

void FrmItemList::design() {
  setCaption(u"項目一覧");
  Move(0, 0, 7200, 5400);
  // Lets the form see keys before the list or a button does, which Form_KeyDown depends on.
  setKeyPreview(true);
  Label2.Move(120, 120, 6840, 255);
  Label4.Move(120, 420, 6840, 255);
  Label1.setCaption(u"項目数");
  Label1.Move(120, 720, 900, 255);
  Label3.Move(1080, 720, 900, 255);
  List1.Move(120, 1080, 5400, 3840);
  List1.setTabIndex(0);
  Command2.setCaption(u"戻る");
  Command2.Move(5640, 1080, 1335, 375);
  // Default here and Cancel below let Enter and Esc click these buttons while the focus stays in
  // the list.
  Command2.setDefault(true);
  Command2.setTabIndex(1);
  Command1.setCaption(u"消去戻る(esc)");
  Command1.Move(5640, 1560, 1335, 375);
  Command1.setCancel(true);
  Command1.setTabIndex(2);
}

void FrmItemList::Form_Load() {
  const StorageState& st = storage();
  Label2.setCaption(st.fileDrive + u":" + st.filePath);
  Label4.setCaption(st.tableMemo);
  Label3.setCaption(platform::CStr(st.itemCount));
  // The bound is inclusive, so an itemCount of 3 gives four lines, 0 to 3. Starting at 0 without
  // gaps keeps a line's index equal to its item number, which Command2_Click relies on; sorting or
  // skipping lines would break that.
  for (int item = 0; item <= st.itemCount; ++item) {
    List1.AddItem(itemListLine(item, st.itemName[item], st.itemWidth[item], st.itemAlign[item]));
  }
}

void FrmItemList::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, u"", {.cellAndRecord = true, .ownClipboard = false});
}

void FrmItemList::talkB(Text& kind) {
  announceControl(ActiveControl(), kind);
}

void FrmItemList::Command1_Click() {
  Unload();
}

void FrmItemList::Command2_Click() {
  // Calling an empty std::function would throw std::bad_function_call.
  if (!onChoice_) return;
  // Runs before Unload, while the list still has its highlighted line.
  onChoice_(List1.ListIndex());
  if (closesOnChoice_) Unload();
}

void FrmItemList::button_GotFocus() {
  Text kind = u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ";
  talkB(kind);
}

void FrmItemList::button_KeyUp(int keyCode, int shift) {
  sayButtonAgain(*this, keyCode, shift);
}

void FrmItemList::List1_Click() {
  const SpeechState& sp = speech();
  // Trim also takes off the blank in the sign place, so the line for item 3 starts with "3".
  workText = platform::Trim(List1.List(List1.ListIndex()));
  Text text = sp.talkTag2 + workText + u" " + sp.talkComma + u"項目ﾘｽﾄﾎﾞｯｸｽ";
  talkIfIdle(text);
}

// The memo, the item count and how to move through the list: what both descriptions of the list
// tell after the path.
Text FrmItemList::countAndGuide() const {
  return Label4.Caption() + u"ｺｳﾓｸ数" + Label3.Caption() + u"､ｺｳﾓｸｽｳｲﾁﾗﾝ｡" + kMoveGuide;
}

void FrmItemList::List1_GotFocus() {
  const SpeechState& sp = speech();
  workText = sp.talkComma + kListWord + sp.talkPause + u"ｺｳﾓｸｲﾁﾗﾝﾌｫｰﾑがﾋｮｳｼﾞｻﾚﾏｼﾀ｡" +
             Label2.Caption() + u"､" + countAndGuide() + u".CRﾃﾞ,ｼﾃｲ､escﾃﾞｸﾛ-ｽﾞﾃﾞｽ";
  talkIfIdle(workText);
}

void FrmItemList::List1_KeyUp(int keyCode, int shift) {
  sayAgainKeyUp(keyCode, shift, [this] {
    const SpeechState& sp = speech();
    // Here the path comes first and the kind of control last, the reverse of what List1_GotFocus
    // says; workText keeps the part without the pause and the kind.
    workText = Label2.Caption() + u"." + countAndGuide();
    Text text = sp.talkPause + workText + sp.talkComma + kListWord;
    talkIfIdle(text);
  });
}

Text itemListLine(int item, std::u16string_view name, int width, std::u16string_view align) {
  // The alignment starts after 39 bytes: 4 for the number, 30 for the name, 4 for the width and
  // the blank.
  return numberField(item) + nameField(name) + numberField(width) + u" " + Text(align);
}

Text itemListAnswer(ItemListWrite write, const Text& boxText, int item) {
  const Text number = platform::CStr(item);
  // With "@3+" in the box and item 7, a reference gives "@3+@7", while a plain number gives "7"
  // whatever the box held.
  return write == ItemListWrite::kReference ? boxText + u"@" + number : number;
}

void chooseItemInto(TextBox& box, ItemListWrite write) {
  showList(
      platform::ui::vbModal,
      [&box, write](int item) { box.setText(itemListAnswer(write, box.Text(), item)); }, true);
}

void showItemListToLookUp(std::function<void()> enterAction) {
  // The index is dropped. The wrapping lambda counts as set even around an empty enterAction,
  // which would leave the button on and make the call throw, so callers have to pass a real
  // function.
  showList(kModeless, [action = std::move(enterAction)](int) { action(); });
}

void showItemListForViewing() {
  showList(platform::ui::vbModal);
}

platform::ui::FormSlot<FrmItemList>& frmItemListSlot() {
  static platform::ui::FormSlot<FrmItemList> slot;
  return slot;
}
FrmItemList& frmItemList() {
  return frmItemListSlot()();
}

}  // namespace zob
