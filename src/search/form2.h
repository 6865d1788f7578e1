#pragma once
// The extraction of the records that hold a string: the search string (Text1, which the menu
// fills from the cell box), the four option check boxes, the guide and progress labels and the
// four buttons the output jobs switch. For now the buttons do nothing; the extraction comes with
// the search forms.

#include "platform/ui/controls.h"
#include "platform/ui/textbox.h"
#include "speech/esc_closed_form.h"

namespace zob {

class Form2 : public EscClosedForm {
 public:
  Form2() : EscClosedForm("Form2") {}

  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::CheckBox Check1{this, "Check1"};
  platform::ui::CheckBox Check2{this, "Check2"};
  platform::ui::CheckBox Check3{this, "Check3"};
  platform::ui::CheckBox Check4{this, "Check4"};
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::Label Label4{this, "Label4"};
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::CommandButton Command2{this, "Command2"};
  platform::ui::CommandButton Command3{this, "Command3"};
  platform::ui::CommandButton Command4{this, "Command4"};

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
Form2& form2();

}  // namespace zob
