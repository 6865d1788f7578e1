#pragma once
// One Program per run holds the shared state of every subsystem and the default instances of
// the forms, so that a test starts from a fresh program with fresh forms. Subsystem code
// reaches its own part through its accessor (storage(), speech(), form1(), ...), declared
// beside what it returns.

#include <memory>

#include "design/frm_design.h"
#include "design/frm_fln.h"
#include "dialer/frm_tel.h"
#include "editing/form5.h"
#include "editing/frm_eocr.h"
#include "editing/frm_fmt.h"
#include "editing/frm_fomula.h"
#include "editing/frm_hani.h"
#include "editing/frm_item_list.h"
#include "editing/frm_mssg.h"
#include "editing/frm_spitem.h"
#include "files/frm_disk.h"
#include "platform/ui/form.h"
#include "scoring/frm_print.h"
#include "search/form2.h"
#include "search/form7.h"
#include "search/frm_msort.h"
#include "search/frm_replace.h"
#include "search/frm_srch.h"
#include "search/search_state.h"
#include "sheet/command_keys.h"
#include "sheet/frm_grid.h"
#include "sheet/frm_kojind.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_state.h"
#include "shell/frm_lunch.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"
#include "speech/frm_doe.h"
#include "speech/frm_ok.h"
#include "speech/frm_repeat.h"
#include "speech/key_guides.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"
#include "stats_correlation/frm_kai.h"
#include "stats_correlation/frm_t.h"
#include "stats_groups/frm_dist.h"
#include "storage/storage_state.h"
#include "viewers/frm_help.h"
#include "viewers/frm_outf.h"

namespace zob {

struct Program {
  StorageState storage;
  SpeechState speech;
  SheetState sheet;
  ShellState shell;
  SearchState search;
  CommandKeyState commandKeys;

  platform::ui::FormSlot<FrmOK> frmOK;
  platform::ui::FormSlot<FrmDOE> frmDOE;
  platform::ui::FormSlot<MainWindow> form1;
  platform::ui::FormSlot<FrmSHEET> frmSHEET;
  platform::ui::FormSlot<FrmLunch> frmLunch;
  platform::ui::FormSlot<FrmRepeat> frmRepeat;
  platform::ui::FormSlot<FrmALT> frmALT;
  platform::ui::FormSlot<FrmCTRLK> frmCTRLK;
  platform::ui::FormSlot<FrmFUNC> frmFUNC;
  platform::ui::FormSlot<FrmSFUNC> frmSFUNC;
  platform::ui::FormSlot<FrmCMSG> frmCMSG;
  platform::ui::FormSlot<FrmOKCAN> frmOKCAN;
  platform::ui::FormSlot<FrmTin> frmTin;
  platform::ui::FormSlot<FrmItemList> frmItemList;
  platform::ui::FormSlot<FrmKOJIND> frmKOJIND;
  platform::ui::FormSlot<FrmGrid> frmGrid;
  platform::ui::FormSlot<FrmSPITEM> frmSPITEM;
  platform::ui::FormSlot<Form5> form5;
  platform::ui::FormSlot<FrmFLN> frmFLN;
  platform::ui::FormSlot<FrmDESIGN> frmDESIGN;
  platform::ui::FormSlot<FrmHANI> frmHANI;
  platform::ui::FormSlot<FrmMSSG> frmMSSG;
  platform::ui::FormSlot<FrmDISK> frmDISK;
  platform::ui::FormSlot<FrmHelp> frmHelp;
  platform::ui::FormSlot<FrmFMT> frmFMT;
  platform::ui::FormSlot<FrmEOCR> frmEOCR;
  platform::ui::FormSlot<FrmFOMULA> frmFOMULA;
  platform::ui::FormSlot<FrmSRCH> frmSRCH;
  platform::ui::FormSlot<FrmREPLACE> frmREPLACE;
  platform::ui::FormSlot<Form2> form2;
  platform::ui::FormSlot<Form7> form7;
  platform::ui::FormSlot<FrmMSORT> frmMSORT;
  platform::ui::FormSlot<FrmPRINT> frmPRINT;
  platform::ui::FormSlot<FrmDIST> frmDIST;
  platform::ui::FormSlot<FrmT> frmT;
  platform::ui::FormSlot<FrmKAI> frmKAI;
  platform::ui::FormSlot<FrmTEL> frmTEL;
  platform::ui::FormSlot<FrmOUTF> frmOUTF;
};

Program& program();
// Replaces the running program's state with a fresh one (start values all empty or zero).
void startFreshProgram();

}  // namespace zob
