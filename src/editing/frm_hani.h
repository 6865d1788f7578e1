#pragma once
// The range designation form. startRangeDesignation (sheet/range_start.h) opens it with the
// range's first corner in the range variables and jobTag "HTYU"; every cursor key of Text5 then
// moves the cursor, the range's second corner follows it, the range mask is laid over the sheet
// and the state of the range is spoken. Enter (Command2) keeps the range, ordered, for the range
// commands; Esc (Command1) throws it away.
//
// Expects the table open as file #1 and the sheet laid out.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"

namespace zob {

using platform::Text;

class FrmHANI : public platform::ui::Form {
 public:
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::Label Label4{this, "Label4"};
  platform::ui::Label Label6{this, "Label6"};              // the prompt the opener sets
  platform::ui::CommandButton Command1{this, "Command1"};  // cancel (Esc)
  platform::ui::TextBox Text1{this, "Text1"};              // first record
  platform::ui::TextBox Text2{this, "Text2"};              // last record
  platform::ui::TextBox Text3{this, "Text3"};              // first item
  platform::ui::TextBox Text4{this, "Text4"};              // last item
  platform::ui::TextBox Text5{this, "Text5"};              // takes the designation keys
  platform::ui::CommandButton Command2{this, "Command2"};  // finish (Enter)

  FrmHANI();
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  // The four bounds written into Text1 .. Text4 as plain digits.
  void showBounds(long firstRecord, long lastRecord, long firstItem, long lastItem);

 protected:
  void design() override;

 private:
  void Text5_KeyDown(int& keyCode, int& shift);
  void Text5_KeyUp(int& keyCode, int& shift);
  void Command1_Click();
  void Command2_Click();
  void RangeYOMi();
};

// The form's default instance (loads it when it is not loaded).
FrmHANI& frmHANI();

}  // namespace zob
