/*
 * Gives access to the program's shared states and forms through free functions that all lead to
 * one Program object. Each call looks that object up again, so a reference kept across
 * startFreshProgram is left dangling.
 */
#include "shell/program.h"

namespace zob {
namespace {

// Built on the first call, not at load time; a Program constructor must not call back into these
// accessors during that first build.
std::unique_ptr<Program>& programSlot() {
  static auto slot = std::make_unique<Program>();
  return slot;
}

}  // namespace

Program& program() {
  return *programSlot();
}
void startFreshProgram() {
  // The new Program is fully built before the old one goes, and accessors called from the old
  // one's destructors already reach the new one.
  programSlot() = std::make_unique<Program>();
}

StorageState& storage() {
  return program().storage;
}
SpeechState& speech() {
  return program().speech;
}
SheetState& sheet() {
  return program().sheet;
}

ShellState& shell() {
  return program().shell;
}
SearchState& search() {
  return program().search;
}
GroupStatsState& groupStats() {
  return program().groupStats;
}

FrmOK& frmOK() {
  return program().frmOK();
}
FrmDOE& frmDOE() {
  return program().frmDOE();
}
Form1& form1() {
  return program().form1();
}
FrmSHEET& frmSHEET() {
  return program().frmSHEET();
}
FrmLunch& frmLunch() {
  return program().frmLunch();
}
FrmRepeat& frmRepeat() {
  return program().frmRepeat();
}
FrmALT& frmALT() {
  return program().frmALT();
}
FrmCTRLK& frmCTRLK() {
  return program().frmCTRLK();
}
FrmFUNC& frmFUNC() {
  return program().frmFUNC();
}
FrmSFUNC& frmSFUNC() {
  return program().frmSFUNC();
}
FrmCMSG& frmCMSG() {
  return program().frmCMSG();
}
FrmOKCAN& frmOKCAN() {
  return program().frmOKCAN();
}
FrmTin& frmTin() {
  return program().frmTin();
}
FrmItemList& frmItemList() {
  return program().frmItemList();
}
FrmKOJIND& frmKOJIND() {
  return program().frmKOJIND();
}
FrmGrid& frmGrid() {
  return program().frmGrid();
}
FrmSPITEM& frmSPITEM() {
  return program().frmSPITEM();
}
Form5& form5() {
  return program().form5();
}

}  // namespace zob
