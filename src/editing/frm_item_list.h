#pragma once
// The item list: the items of the open table, one line each (number, name, width, alignment),
// so that a box that wants an item number can have it picked by ear. The opener stores its
// target code in dialogAnswer and calls showItemList; the choose button (Enter) writes the
// highlighted line's index, which is the item number (-1 with no line highlighted), into the
// box the code names, sets dialogAnswer to 0 and closes. The cancel button (Esc) and the window
// frame set dialogAnswer to 0 and close. So far one target exists: 99, the text-input dialog's
// Text1; with any other code the choose button does nothing and the list stays open.

#include <string_view>

#include "platform/text/encoding.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/listbox.h"

namespace zob {

// The code in dialogAnswer by which the list knows the text-input dialog's Text1 asks.
constexpr int kItemListTargetTextInput = 99;

class FrmItemList : public platform::ui::Form {
 public:
  platform::ui::ListBox List1{this, "List1"};
  platform::ui::CommandButton Command2{this, "Command2"};
  platform::ui::CommandButton Command1{this, "Command1"};

  FrmItemList();
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command2_Click();
};

// The list's default instance (loads it when it is not loaded).
FrmItemList& frmItemList();

// A line of the list: the number and the width each in a 4-character field after their sign
// place (" 3  ", " 254"), the name filled with blanks or cut to 30 CP932 bytes, a blank and the
// alignment.
platform::Text itemListLine(int item, std::u16string_view name, int width,
                            std::u16string_view align);

// Opens the list with both buttons on, modally; returns when it is closed, the chosen number
// written into the target box. Every way out unloads the list, so each opening lists the item
// arrays as they are then.
void showItemList();
// The same to look at the items only: the choose button is off, so Esc (or the frame) is the way
// out.
void showItemListForViewing();

}  // namespace zob
