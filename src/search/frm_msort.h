#pragma once
// The sort by several keys, in place (jobTag "MSORT") or into a file ("MSORTF"): the key table
// Grid1 (row 0 the headings; each further row a key, column 1 its item number, column 3 "A" or
// "D") with its edit box Text1 and the run and cancel buttons. A valid key table sorts the table
// itself, or hands the job to the output-file dialog, which sorts the table's records by it into
// the file named there. Closing the window ends the job its opener named.

#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/textbox.h"
#include "search/key_table.h"
#include "speech/esc_closed_form.h"

namespace zob {

class FrmMSORT : public EscClosedForm {
 public:
  FrmMSORT();

  platform::ui::Grid Grid1{this, "Grid1"};
  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::CommandButton Command2{this, "Command2"};

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Command1_Click();

  // The key rows as the table holds them.
  std::vector<KeyRowText> keyRows();

 protected:
  void design() override;

 private:
  platform::Text cellText(int row, int col);
  void setCellText(int row, int col, const platform::Text& text);
  void sortInPlace(const std::vector<SortKey>& keys);

  bool fileJob_ = false;  // opened for the sort into a file ("MSORTF")
};

// The window's default instance (loads it when it is not loaded).
FrmMSORT& frmMSORT();

}  // namespace zob
