#pragma once
// The main window: the cell input box, the input-limit and entry-item labels, the "Speek!"
// label and the reading menu. The run's life cycle (what its load, activation, keys and closing
// do) belongs to the application shell, which derives its main window from this class; the
// accessor form1() reaches that one instance.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/textbox.h"

namespace zob {

using platform::Text;

class Form1 : public platform::ui::Form {
 public:
  platform::ui::TextBox txtinputbox{this, "txtinputbox"};
  platform::ui::Label Label8{this, "Label8"};
  platform::ui::Label Label11{this, "Label11"};
  platform::ui::Label lblSpeek{this, "lblSpeek"};
  platform::ui::Menu mnuDTK{this, "mnuDTK"};
  platform::ui::Menu mnuDTKN{this, "mnuDTKN", &mnuDTK};
  platform::ui::Menu mnuDTKEX{this, "mnuDTKEX", &mnuDTK};
  platform::ui::Menu mnuJY{this, "mnuJY", &mnuDTK};
  platform::ui::Menu mnuDTKOFF{this, "mnuDTKOFF", &mnuDTK};
  platform::ui::Menu mnuDTKSEP{this, "mnuDTKSEP", &mnuDTK};
  platform::ui::Menu mnuINH{this, "mnuINH", &mnuDTK};
  platform::ui::Menu mnuW{this, "mnuW"};

  Form1();
  // The main window's announcer of its own active control.
  void talkB(Text& kind);

 protected:
  void design() override;

 private:
  void txtinputbox_GotFocus();
};

Form1& form1();

// The caption names the open table and its record count; file #1 must be open.
void setMainCaption();
// The input-limit and entry-item labels after a table was opened.
void showInputLabels();
// The reading menu's marks for speechMode: off checks mnuDTKOFF and disables mnuJY; 1 checks
// mnuDTKN; any other mode checks mnuDTKEX.
void setSpeechMenuMarks();

}  // namespace zob
