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
#include "editing/frm_brock.h"
#include "editing/frm_eocr.h"
#include "editing/frm_fmt.h"
#include "editing/frm_fomula.h"
#include "editing/frm_hani.h"
#include "editing/frm_item_list.h"
#include "editing/frm_mssg.h"
#include "editing/frm_spitem.h"
#include "files/form_hozon.h"
#include "files/frm_csv.h"
#include "files/frm_disk.h"
#include "files/frm_file_no.h"
#include "files/frm_sbhoz.h"
#include "files/frm_sbread.h"
#include "files/frm_wpc.h"
#include "platform/ui/form.h"
#include "scoring/frm_print.h"
#include "scoring/frm_saiten.h"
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
#include "stats_correlation/frm_mean.h"
#include "stats_correlation/frm_rp.h"
#include "stats_correlation/frm_rs.h"
#include "stats_correlation/frm_t.h"
#include "stats_groups/frm_bmp.h"
#include "stats_groups/frm_cdmes.h"
#include "stats_groups/frm_disp.h"
#include "stats_groups/frm_dist.h"
#include "stats_groups/frm_line.h"
#include "stats_groups/group_stats_state.h"
#include "stats_groups/mdi_form1.h"
#include "storage/storage_state.h"
#include "viewers/frm_help.h"
#include "viewers/frm_kekf.h"
#include "viewers/frm_kekka.h"
#include "viewers/frm_outf.h"
#include "viewers/frm_word.h"

namespace zob {

struct Program {
  StorageState storage;
  SpeechState speech;
  SheetState sheet;
  ShellState shell;
  SearchState search;
  CommandKeyState commandKeys;
  GroupStatsState groupStats;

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
  platform::ui::FormSlot<FormHOZON> formHOZON;
  platform::ui::FormSlot<FrmWPC> frmWPC;
  platform::ui::FormSlot<FrmCSV> frmCSV;
  platform::ui::FormSlot<FrmFileNo> frmFileNo;
  platform::ui::FormSlot<FrmSBHOZ> frmSBHOZ;
  platform::ui::FormSlot<FrmSBread> frmSBread;
  platform::ui::FormSlot<FrmHelp> frmHelp;
  platform::ui::FormSlot<FrmFMT> frmFMT;
  platform::ui::FormSlot<FrmEOCR> frmEOCR;
  platform::ui::FormSlot<FrmFOMULA> frmFOMULA;
  platform::ui::FormSlot<FrmBROCK> frmBROCK;
  platform::ui::FormSlot<FrmSRCH> frmSRCH;
  platform::ui::FormSlot<FrmREPLACE> frmREPLACE;
  platform::ui::FormSlot<Form2> form2;
  platform::ui::FormSlot<Form7> form7;
  platform::ui::FormSlot<FrmMSORT> frmMSORT;
  platform::ui::FormSlot<FrmPRINT> frmPRINT;
  platform::ui::FormSlot<FrmDIST> frmDIST;
  platform::ui::FormSlot<FrmBMP> frmBMP;
  platform::ui::FormSlot<FrmLINE> frmLINE;
  platform::ui::FormSlot<FrmT> frmT;
  platform::ui::FormSlot<FrmKAI> frmKAI;
  platform::ui::FormSlot<FrmTEL> frmTEL;
  platform::ui::FormSlot<FrmOUTF> frmOUTF;
  platform::ui::FormSlot<FrmCDMES> frmCDMES;
  platform::ui::FormSlot<FrmDISP> frmDISP;
  platform::ui::FormSlot<MDIForm1> mdiForm1;
  platform::ui::FormSlot<FrmRP> frmRP;
  platform::ui::FormSlot<FrmRS> frmRS;
  platform::ui::FormSlot<FrmSAITEN> frmSAITEN;
  platform::ui::FormSlot<FrmMEAN> frmMEAN;
  platform::ui::FormSlot<FrmKEKKA> frmKEKKA;
  platform::ui::FormSlot<FrmKEKF> frmKEKF;
  platform::ui::FormSlot<FrmWord> frmWord;
};

Program& program();
// Replaces the running program's state with a fresh one (start values all empty or zero).
void startFreshProgram();

}  // namespace zob
