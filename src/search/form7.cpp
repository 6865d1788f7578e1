#include "search/form7.h"

#include "files/form_hozon.h"
#include "platform/ui/runtime.h"
#include "sheet/sheet_state.h"
#include "shell/program.h"

namespace zob {

Form7::Form7() : EscClosedForm("Form7") {
  Command1.onClick = [this] { Command1_Click(); };
}

void Form7::design() {
  EscClosedForm::design();
  setCaption(u"項目ﾃﾞｰﾀ条件による記録の抽出");
  Move(0, 0, 6600, 3900);
  Text1.Move(120, 120, 6000, 375);
  Command1.setCaption(u"検索");
  Command1.Move(120, 2520, 1455, 495);
  Command2.setCaption(u"終了(ESC)");
  Command2.Move(1680, 2520, 1455, 495);
  Command3.setCaption(u"抽出(CR)");
  Command3.Move(3240, 2520, 1455, 495);
  Command4.setCaption(u"SKIP(&N)");
  Command4.Move(4800, 2520, 1455, 495);
}

// With the output named (the dialog open on the job), the search itself is still to come.
void Form7::Command1_Click() {
  if (program().formHOZON.isLoaded() && sheet().jobTag == u"MSRCH") {
    platform::ui::Beep();
    return;
  }
  for (platform::ui::CommandButton* button : {&Command1, &Command2, &Command3, &Command4})
    button->setEnabled(false);
  FormHOZON& dialog = formHOZON();
  dialog.readyForName();
  sheet().jobTag = u"MSRCH";
  dialog.Show();
}

Form7& form7() {
  return program().form7();
}

}  // namespace zob
