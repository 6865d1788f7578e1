#pragma once
// The table design form opened as its openers open it: a new table from the start screen, or as
// the new-table command does (no job, the main window shown, the focus in the name
// box), and a redesign by the item design command's F5.

#include <string>
#include <vector>

#include "../sheet/sheet_test_fixture.h"
#include "design/frm_design.h"
#include "sheet/sheet_state.h"
#include "speech/frm_ok.h"

namespace zob {

class DesignFormTest : public SheetTest {
 protected:
  // From the start screen when it is up (its "Y"), otherwise as the new-table command does.
  void openNewTableForm() {
    if (frmLunchSlot().isLoaded()) {
      s().key("Y");
      return;
    }
    s().call([] {
      sheet().job = Job::kNone;
      form1().Show();
      FrmDESIGN& design = designWindowFor(DesignPurpose::kNewTable);
      design.Show();
      design.Text3.SetFocus();
    });
  }
  // The item design command's F5 from the main window.
  void openRedesignForm() { s().key("F5"); }

  FrmDESIGN& d() { return frmDESIGNSlot().object(); }
  bool designOpen() const { return frmDESIGNSlot().isLoaded(); }
  const Text& cell(int row, int col) { return d().Grid1.cellText(row, col); }
  // The grid's rows 1 .. as "name|align|width".
  std::vector<Text> gridLines() {
    std::vector<Text> lines;
    for (int row = 1; row < d().Grid1.Rows(); ++row)
      lines.push_back(cell(row, 1) + u"|" + cell(row, 2) + u"|" + cell(row, 3));
    return lines;
  }
  // Replaces the name box's text as the user does: everything selected, then typed over.
  void typeName(const std::u16string& name) {
    s().key("End");
    s().key("Shift+Home");
    s().type(name);
  }
  // The mouse on a cell of the grid, which puts the edit box on it.
  void at(int row, int col) { s().click(d().Grid1, row, col); }
  // Replaces the edit box's text and, a moment later, presses Enter: what Enter says is not lost
  // to the pacing behind what the typing said.
  void put(const std::u16string& text) {
    typeName(text);
    s().wait(1);
    s().key("Enter");
  }
  int beepsNow() { return s().host().beepCount(); }
};

}  // namespace zob
