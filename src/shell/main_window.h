#pragma once
// The main window's life cycle: its load, activation and resizing, the clipboard keys that keep
// the user's own clipboard text apart from the speech, and the end of the run: the closing
// words, every file closed, the reading mode saved, the process ended.
//
// Its menu bar: the captions, shortcuts, commands and key-guide words of the whole tree
// (menu_bar.cpp), each command preparing the shared state and the window that does the job, then
// returning; the record and item commands (record_item_commands.cpp), the jumps and cell-box
// commands (jump_commands.cpp) and the one-key sort (record_sort_command.cpp). A command that
// works on the open table beeps and touches no file while no table is open.

#include <vector>

#include "sheet/form1.h"

namespace zob {

class MainWindow final : public Form1 {
 public:
  MainWindow();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

  // Shows the other table's item dialog frmFileNo modally; once it is gone its results are in
  // otherDrive, otherPath, the ref item lists and otherTableItem (the item, -1 when cancelled).
  // Returns otherDrive & ":" & otherPath & " ITEM= " & the item with its sign place
  // (other_table_commands.cpp).
  Text getfileno();

 protected:
  void design() override;

 private:
  struct MenuRow;
  static const std::vector<MenuRow>& menuBar();
  friend KeyTableView menuBarKeyView();
  void designMenuBar();
  void wireMenuBar();
  // Common steps of the commands: the cell box emptied and focused; the status boxes renewed for
  // the cursor.
  void backToCellBox();
  void refreshStatusBoxes();

  // False, after a beep, while no table is open.
  bool tableOpenOrBeep() const;
  // Waits talkInterval, so that what is being said is heard before a window opens.
  void pauseBeforeWindow();

  // the file menu
  void mnuNEW_Click();
  void mnuREAD_Click();
  void mnuCPIM_Click();
  void mnuDEL_Click();
  void mnuRESAS_Click();
  void mnuWPF_Click();
  void mnuCSV_Click();
  void mnuItemList_Click();
  void mnuPRINT_Click();
  void mnuEND_Click();
  // the word editor, help texts and the results file (text_commands.cpp)
  void mnuW_Click();
  void menuGENERAL_Click();
  void mnuWRITE_Click();
  void mnuGUIDE_Click();
  void mnuREDME_Click();
  void mnuSETU_Click();
  void mnuOSETU_Click();
  void mnuKEKKA_Click();
  // statistics, scoring and printing launchers (launch_commands.cpp)
  void mnuGMEAN_Click();
  void mnuSUII_Click();
  void mnuRP_Click();
  void mnuFCTOR_Click();
  void mnuCROS_Click();
  void mnuRS_Click();
  void mnuFREQ_Click();
  void mnuSAITEN_Click();
  void mnuHENSA_Click();
  void mnuKOJIN_Click();
  void mnuATENA_Click();
  // jumps (jump_commands.cpp)
  void mnuJUMP_Click();
  void mnuHJ_Click();
  void mnuEXTD_Click();
  void mnuEXTTOP_Click();
  void mnuEXTR_Click();
  void mnuEXTL_Click();
  void mnuHOME_Click();
  // clip file
  void mnuCLIP_Click();
  void mnuPAST_Click();
  void mnuIPASTE_Click();
  void mnuDEPAST_Click();
  // table design
  void mnuKOUMOKU_Click();
  void mnuFLN_Click();
  void mnuRL_Click();
  // records and items (record_item_commands.cpp)
  void mnuITEMINS_Click();
  void mnuITEMDEL_Click();
  void mnuITEMMOVE_Click();
  void mnuINSREC1_Click();
  void mnuINSRECM_Click();
  void mnuINSITEM_Click();
  void mnuKILLREC1_Click();
  void menuRKILL_Click();
  void mnuKILLITEM_Click();
  void mnuZDEL_Click();
  // the second edit menu
  void mnuCTRLU_Click();  // jump_commands.cpp, with Ctrl+D, Ctrl+P and the three below
  void mnuCTRLD_Click();
  void mnuCTRLP_Click();
  void mnuItem_Click();
  void mnuWHOLE_Click();
  void mnuSPITEM_Click();
  void mnuCOPY_Click();
  void mnuMOVE_Click();
  void mnuF_Click();
  void mnuEOCR_Click();
  void mnuFOMULA_Click();
  void mnuINS_Click();
  void mnuSLEFT_Click();
  void mnuIDAUTO_Click();
  void mnuLIMIT_Click();
  void mnuSEARCH_Click();
  void mnuREPLACE_Click();
  void mnuDICT_Click();  // other_table_commands.cpp, with IDSORT_Click and the two runs
  void codeReplace();
  void mnuSORT_Click();  // record_sort_command.cpp
  void mnuMSORT_Click();
  void IDSORT_Click();
  void otherFoder();
  // statistics, extraction files, the telephone, the key guides
  void mnuDIST_Click();
  void mnut_Click();
  void mnuKAI_Click();
  void mnuFIND_Click();
  void mnuMFIND_Click();
  void mnuMBROCK_Click();
  void mnuBROCK_Click();
  void mnuSORTF_Click();
  void mnuMSORTF_Click();
  void mnuTEL_Click();
  void mnuALT_Click();
  void mnuCTRL_Click(int index);
  void mnuFKEY_Click(int index);
  void mnuSfunc_Click();
};

}  // namespace zob
