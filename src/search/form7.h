#pragma once
// The extraction of records by a table of item conditions: the edit box Text1 and the four
// buttons the output-file dialog switches. For now the buttons do nothing; the condition table
// and the extraction come with the search forms.

#include "platform/ui/controls.h"
#include "platform/ui/textbox.h"
#include "speech/esc_closed_form.h"

namespace zob {

class Form7 : public EscClosedForm {
 public:
  Form7() : EscClosedForm("Form7") {}

  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::CommandButton Command2{this, "Command2"};
  platform::ui::CommandButton Command3{this, "Command3"};
  platform::ui::CommandButton Command4{this, "Command4"};

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
Form7& form7();

}  // namespace zob
