#pragma once
// The item list: the items of the open table, one line each (number, name, width, alignment),
// so that a user who cannot see the sheet can look an item up by ear and hand its number to the
// box that asked for it. The labels above the list give the table's path, memo and item count.
//
// Three ways to open it, each rebuilding the list from the item arrays as they are then:
// - chooseItemInto, from a box that wants an item number: modal; the choose button (Enter)
//   hands the highlighted line's index, which is the item number (-1 with no line highlighted),
//   to what the box's window gave, which writes its own box (and checks the number when it uses
//   it), then closes the list. The box changes while the list still has the focus, so its words
//   are heard before the window's words on its return. The cancel button (Esc) and the window
//   frame hand nothing over.
// - showItemListToLookUp, the main window's menu command: modeless; Enter runs what the caller
//   handed over (the main window puts the focus in its cell box) and leaves the list open.
// - showItemListForViewing, a preview of another table's items that the caller has read into
//   the item arrays: modal with the choose button off, so only Esc closes it.

#include <functional>
#include <string_view>

#include "platform/text/encoding.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"

namespace zob {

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
  // Shows the list. The choose button hands the highlighted line's item number to onChoice and,
  // when closesOnChoice, closes the list; without onChoice the button is off.
  void open(int modal, std::function<void(int)> onChoice, bool closesOnChoice);
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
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
  std::function<void(int)> onChoice_;
  bool closesOnChoice_ = false;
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

// The list for a box that asks for an item number: the chosen one is written into box as write
// says.
void chooseItemInto(platform::ui::TextBox& box, ItemListWrite write = ItemListWrite::kNumber);
void showItemListToLookUp(std::function<void()> enterAction);
// The same to look at the items only: the choose button is off, so Esc (or the frame) is the way
// out.
void showItemListForViewing();

}  // namespace zob
