#pragma once
// The extraction of records by a table of item conditions: the edit box Text1 and the four
// buttons. For now the search button (Command1) only hands the job ("MSRCH") to the output-file
// dialog, whose Execute gives the focus back to it; the condition table and the extraction come
// with the search forms.

#include "platform/ui/controls.h"
#include "platform/ui/textbox.h"
#include "speech/esc_closed_form.h"

namespace zob {

class Form7 : public EscClosedForm {
 public:
  Form7();

  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::CommandButton Command2{this, "Command2"};
  platform::ui::CommandButton Command3{this, "Command3"};
  platform::ui::CommandButton Command4{this, "Command4"};

  void Command1_Click();

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
Form7& form7();

}  // namespace zob
