#include "editing/form5.h"

#include "sheet/sheet_state.h"

namespace zob {

Form5::Form5() : Form("Form5") {
  Command2.onClick = [this] { Command2_Click(); };
}

void Form5::design() {
  setCaption(u"記入項目の指定");
  Move(0, 0, 4800, 5400);
  Grid1.Move(120, 120, 4440, 4320);
  Command2.setCaption(u"キャンセル");
  Command2.Move(2520, 4560, 1455, 495);
  Command2.setCancel(true);
}

void Form5::Command2_Click() {
  sheet().allItemsInput = 1;
  Unload();
}

}  // namespace zob
