/*
 * Fills a modal list with the items of the open table and hands the highlighted line's number to
 * the text-input dialog. Form_Load builds the lines from the storage arrays, and Command2_Click
 * later reads the line index back as the item number. The opener's target code travels in
 * speech().dialogAnswer, which the buttons and the window's close box set to 0 on the way out.
 */
#include "editing/frm_item_list.h"

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "speech/speech.h"
#include "speech/text_input_dialog.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::Text;

constexpr int kNumberField = 4;
constexpr int kNameBytes = 30;

// A number after its sign place, filled with blanks or cut to the field.
Text numberField(int number) {
  return platform::Left(platform::Str(number) + Text(kNumberField, u' '), kNumberField);
}

Text nameField(std::u16string_view name) {
  // Padding and cutting work on bytes because a double-byte character counts as two: three of them
  // take 6 bytes and are followed by 24 blanks.
  platform::Bytes bytes = platform::toBytes(name) + platform::Bytes(kNameBytes, ' ');
  return platform::toText(platform::leftB(bytes, kNameBytes));
}

void showList(bool choosing) {
  FrmItemList& list = frmItemList();
  // Both states are set on each opening, since the default instance may still carry those of the
  // last one.
  list.Command1.setEnabled(true);
  list.Command2.setEnabled(choosing);
  list.Show(platform::ui::vbModal);
}

}  // namespace

FrmItemList::FrmItemList() : Form("frmItemList") {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void FrmItemList::design() {
  setCaption(u"項目一覧");
  Command2.setCaption(u"戻る");
  Command2.setDefault(true);
  Command1.setCaption(u"消去戻る(esc)");
  Command1.setCancel(true);
}

void FrmItemList::Form_Load() {
  const StorageState& st = storage();
  // Items run from 0 to itemCount inclusive and are added in order, so a line's index equals its
  // item number; Command2_Click relies on this.
  for (int item = 0; item <= st.itemCount; ++item) {
    List1.AddItem(itemListLine(item, st.itemName[item], st.itemWidth[item], st.itemAlign[item]));
  }
}

void FrmItemList::Form_QueryUnload(int& /*cancel*/, int unloadMode) {
  if (unloadMode == platform::ui::unloadMode::kFormControlMenu) speech().dialogAnswer = 0;
}

void FrmItemList::Command1_Click() {
  speech().dialogAnswer = 0;
  Unload();
}

void FrmItemList::Command2_Click() {
  SpeechState& sp = speech();
  if (sp.dialogAnswer != kItemListTargetTextInput) return;
  sp.dialogAnswer = 0;
  frmTin().Text1.setText(platform::CStr(List1.ListIndex()));
  Unload();
}

Text itemListLine(int item, std::u16string_view name, int width, std::u16string_view align) {
  return numberField(item) + nameField(name) + numberField(width) + u" " + Text(align);
}

void showItemList() {
  showList(true);
}

void showItemListForViewing() {
  showList(false);
}

}  // namespace zob
