#pragma once
// The item list: the items of the open table, one line each (number, name, width, alignment),
// so that a user who cannot see the sheet can look an item up by ear and hand its number to the
// box that asked for it. The labels above the list give the table's path, memo and item count.
//
// Three ways to open it, each rebuilding the list from the item arrays as they are then:
// - showItemList, from a box that wants an item number: the box first stores its target code
//   in dialogAnswer (the table of codes is in the source). The choose button (Enter) writes the
//   highlighted line's index, which is the item number (-1 with no line highlighted), into the
//   box the code names, unchecked (the box's window checks it when it uses it), sets
//   dialogAnswer to 0 and closes; the list is modal, so the opener goes on once it is closed.
// - showItemListToLookUp, the main window's menu command: modeless; with no target code in
//   dialogAnswer, Enter puts the focus in the cell box and leaves the list open.
// - showItemListForViewing, a preview of another table's items that the caller has read into
//   the item arrays: modal with the choose button off, so only Esc closes it.
// The cancel button (Esc) and the window frame set dialogAnswer to 0 and close.

#include <string_view>

#include "platform/text/encoding.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/listbox.h"

namespace zob {

// The codes in dialogAnswer by which the list knows which box asks: the condition table's box,
// the sort window's key table box, the rank correlation window's four item boxes (its Text4 to
// Text1), the formula table's Text1, the scoring form's board editor and its four item-number
// boxes, the text-input dialog's Text1.
constexpr int kItemListTargetConditions = 85;
constexpr int kItemListTargetKeyTable = 86;
constexpr int kItemListTargetRankText4 = 87;
constexpr int kItemListTargetRankText3 = 88;
constexpr int kItemListTargetRankText2 = 89;
constexpr int kItemListTargetRankText1 = 90;
constexpr int kItemListTargetFormula = 93;
constexpr int kItemListTargetBoard = 94;
constexpr int kItemListTargetLevel = 95;
constexpr int kItemListTargetZ = 96;
constexpr int kItemListTargetT = 97;
constexpr int kItemListTargetRaw = 98;
constexpr int kItemListTargetTextInput = 99;

class FrmItemList : public platform::ui::Form {
 public:
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::Label Label4{this, "Label4"};
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::ListBox List1{this, "List1"};
  platform::ui::CommandButton Command2{this, "Command2"};
  platform::ui::CommandButton Command1{this, "Command1"};

  FrmItemList();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  // The window's announcer of its own active control.
  void talkB(platform::Text& kind);

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command2_Click();
  void button_GotFocus();
  void button_KeyUp(int keyCode, int shift);
  void List1_Click();
  void List1_GotFocus();
  void List1_KeyUp(int keyCode, int shift);
  platform::Text countAndGuide() const;

  platform::Text workText;  // what the list said last, or its short description
};

// The list's default instance (loads it when it is not loaded).
FrmItemList& frmItemList();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmItemList>& frmItemListSlot();

// A line of the list: the number and the width each in a 4-character field after their sign
// place (" 3  ", " 254"), the name filled with blanks or cut to 30 CP932 bytes (a double-byte
// character the cut would split gives way to a blank), a blank and the alignment.
platform::Text itemListLine(int item, std::u16string_view name, int width,
                            std::u16string_view align);

// How a chosen item reaches its target box: the number in place of the box's text, or, for a
// box that holds a formula, a reference "@" and the number added at its end (an empty box gets
// "@7"), so that a formula already typed stays whole.
enum class ItemListWrite { kNumber, kReference };
platform::Text itemListAnswer(ItemListWrite write, const platform::Text& boxText, int item);

void showItemList();
void showItemListToLookUp();
// The same to look at the items only: the choose button is off, so Esc (or the frame) is the way
// out.
void showItemListForViewing();

}  // namespace zob
