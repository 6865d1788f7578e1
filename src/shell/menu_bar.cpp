// The main window's menu bar as data: every item with its caption ("-" a separator line, "&"
// marking a top menu's access key), its shortcut, its command and what the key guides say its key
// does, in the order the bar shows them. The items themselves are the window's controls
// (sheet/form1.h). The runtime takes the keys (a shortcut before any handler of the window, Alt
// with a bar menu's access key after them) and chooses the item, when the item is choosable.

#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "shell/main_window.h"
#include "speech/key_table.h"
#include "storage/records.h"

namespace zob {

// The last two members have defaults, so a row for a plain command can stop after `command`. A row
// that sets only checkItem still has to write nullptr for guide, as the one for mnuJY does.
struct MainWindow::MenuRow {
  // Points to a member of Form1 rather than to a control, so one table serves whichever window a
  // reader binds it to with ->* or .*. A new item must be a member of Form1 before it can have a
  // row.
  platform::ui::Menu Form1::*item;
  // Given to the item unchanged, and read again by menuBarKeyView for the access key. Keys spelled
  // out in a caption are only words: １記録挿入(Ctrl+Shift+Ins) has nullptr as its shortcut, so this
  // table sets no key for it.
  const char16_t* caption;
  const char* shortcut;           // the key as scripts name it ("Ctrl+L"); nullptr for none
  void (MainWindow::*command)();  // nullptr: choosing the item does nothing
  // The words of the key guides for the shortcut, or for the access key of a menu on the bar;
  // nullptr: no guide lists the key.
  const char16_t* guide = nullptr;
  bool checkItem = false;  // one the program checks and clears
};

// The rows are built at the first call and shared by reference afterwards. designMenuBar,
// wireMenuBar and menuBarKeyView all walk the same table, so an ordinary new entry needs a row
// here and no change in them.
const std::vector<MainWindow::MenuRow>& MainWindow::menuBar() {
  using W = MainWindow;
  // Each top menu's row is followed by those of its items, but no row says which menu an item
  // belongs to; that is known only from the control's parent(). Moving a row here does not move
  // the control to another menu.
  static const std::vector<MenuRow> rows = {
      {&W::mnuFILE, u"ﾌｧｲﾙ(&F)", nullptr, nullptr, u"ﾌｧｲﾙﾒﾆｭｰ(読み込み.印字等)"},
      {&W::mnuNEW, u"新規作成", nullptr, &W::mnuNEW_Click},
      {&W::mnuREAD, u"読み込み", nullptr, &W::mnuREAD_Click},
      {&W::mnuDD, u"-", nullptr, nullptr},
      {&W::mnuCPIM, u"他ﾌｧｲﾙ読み込み", nullptr, &W::mnuCPIM_Click},
      {&W::mnutt, u"-", nullptr, nullptr},
      {&W::mnuRESAS, u"別の名前で保存", nullptr, &W::mnuRESAS_Click},
      {&W::mnuttt, u"-", nullptr, nullptr},
      {&W::mnuWPF, u"ﾜｰﾌﾟﾛﾌｧｲﾙに変換", nullptr, &W::mnuWPF_Click},
      {&W::mnuCSV, u"CSVﾌｧｲﾙに変換", nullptr, &W::mnuCSV_Click},
      {&W::mmm, u"-", nullptr, nullptr},
      {&W::mnuDEL, u"ﾌｧｲﾙ削除", nullptr, &W::mnuDEL_Click},
      {&W::dum1, u"-", nullptr, nullptr},
      {&W::mnuItemList, u"項目名一覧", "Ctrl+L", &W::mnuItemList_Click, u"項目名一覧ﾌｫｰﾑ表示"},
      {&W::mnuW, u"ワープロ風編集", "Ctrl+W", &W::mnuW_Click, u"ﾜｰﾌﾟﾛ風編集"},
      {&W::dum2, u"-", nullptr, nullptr},
      {&W::mnuPRINT, u"印刷", "F9", &W::mnuPRINT_Click, u"印字"},
      {&W::mnuKOJIN, u"個人記録の打ち出し", "Shift+F9", &W::mnuKOJIN_Click, u"記録ｶｰﾄﾞ印字"},
      {&W::dum0, u"-", nullptr, nullptr},
      {&W::mnuEND, u"終了(&X)", nullptr, &W::mnuEND_Click},

      {&W::dmmi, u"項目移動(&J)", nullptr, nullptr, u"項目移動ﾒﾆｭｰ"},
      {&W::mnuJUMP, u"記録ジャンプ", "Ctrl+J", &W::mnuJUMP_Click, u"記録ジャンプ"},
      {&W::mnuHJ, u"項目ジャンプ", "Ctrl+H", &W::mnuHJ_Click, u"項目ジャンプ"},
      {&W::mnuEXTD, u"最終記録へ(ctrl + ↓)", nullptr, &W::mnuEXTD_Click},
      {&W::mnuEXTTOP, u"記録先頭へ(ctrl + ↑)", nullptr, &W::mnuEXTTOP_Click},
      {&W::mnuEXTR, u"最終項目へ(ctrl + →)", nullptr, &W::mnuEXTR_Click},
      {&W::mnuEXTL, u"先頭項目へ(ctrl + ←)", nullptr, &W::mnuEXTL_Click},
      {&W::mnuHOME, u"記録１項目１へ", nullptr, &W::mnuHOME_Click},

      {&W::mnuCLP, u"ｸﾘｯﾌﾟはりつけ操作(&Y)", nullptr, nullptr, u"ｸﾘｯﾌﾟ貼り付けﾒﾆｭｰ"},
      {&W::mnuCLIP, u"copy(はりつけﾌｧｲﾙ作成)", nullptr, &W::mnuCLIP_Click},
      {&W::mnuIPASTE, u"はりつけ･挿入", "Ctrl+Y", &W::mnuIPASTE_Click, u"挿入貼り付け"},
      {&W::mnuPAST, u"はりつけ･上書き", "Ctrl+O", &W::mnuPAST_Click, u"上書き貼り付け"},
      {&W::mnuDEPAST, u"はりつけ取り消し", "Ctrl+I", &W::mnuDEPAST_Click, u"貼り付け取り消し"},

      {&W::mnuIDESIGN, u"表ﾃﾞｻﾞｲﾝの変更(&K)", nullptr, nullptr, u"表ﾃﾞｻﾞｲﾝの変更ﾒﾆｭｰ"},
      {&W::mnuKOUMOKU, u"表ﾃﾞｻﾞｲﾝの全体的変更", "F5", &W::mnuKOUMOKU_Click, u"表ﾃﾞｻﾞｲﾝ"},
      {&W::mnuFLN, u"項目幅変更(shiftまたはctrl+ｽﾍﾟｰｽ)", nullptr, &W::mnuFLN_Click},
      {&W::mnuRL, u"配置（ＲまたはＬ）の変更", nullptr, &W::mnuRL_Click},
      {&W::mnuITEMINS, u"項目の挿入の仕方", nullptr, &W::mnuITEMINS_Click},
      {&W::mnuITEMDEL, u"項目の削除の仕方", nullptr, &W::mnuITEMDEL_Click},
      {&W::mnuITEMMOVE, u"項目の移動の仕方", nullptr, &W::mnuITEMMOVE_Click},

      {&W::mnuEDIT, u"編集1(&H)", nullptr, nullptr, u"編集1ﾒﾆｭｰ(記録や項目の挿入削除)"},
      {&W::mnuINSREC1, u"１記録挿入(Ctrl+Shift+Ins)", nullptr, &W::mnuINSREC1_Click},
      {&W::mnuINSRECM, u"複数記録挿入(記録範囲指定直後Ins)", "Ctrl+G", &W::mnuINSRECM_Click,
       u"記録挿入"},
      {&W::mnuINSITEM, u"項目挿入(項目範囲指定直後Ins)", nullptr, &W::mnuINSITEM_Click},
      {&W::mnuKILLREC1, u"１記録削除(記録範囲指定直後Del)", nullptr, &W::mnuKILLREC1_Click},
      {&W::menuRKILL, u"記録の削除(記録範囲指定直後Del）", "Ctrl+K", &W::menuRKILL_Click,
       u"記録削除"},
      {&W::mnuKILLITEM, u"項目の削除(項目範囲指定直後+Del)", nullptr, &W::mnuKILLITEM_Click},
      // The two moves only name their keyboard procedure.
      {&W::mnuMREC, u"記録移動(記録範囲直後、ﾎﾟｲﾝﾀ指定､CR)", nullptr, nullptr},
      {&W::mnuMITEM, u"項目移動(項目範囲直後、ﾎﾟｲﾝﾀ指定､CR)", nullptr, nullptr},
      {&W::mnuZDEL, u"範囲ﾃﾞｰﾀ消去(範囲指定直後､Del)", nullptr, &W::mnuZDEL_Click},

      {&W::mnuFE, u"編集2(&E)", nullptr, nullptr, u"編集2ﾒﾆｭｰ(文字変換、置換､並べ替え等)"},
      {&W::mnuCTRLU, u"既存ﾃﾞｰﾀ入力boxへ", "Ctrl+U", &W::mnuCTRLU_Click,
       u"既存ﾃﾞｰﾀ入力ﾎﾞｯｸｽにｺﾋﾟｰ"},
      {&W::mnuCOPY, u"ﾃﾞｰﾀｺﾋﾟｰ(範囲指定直後､矢印､その後ﾎﾟｲﾝﾀ指定､CR)", nullptr, &W::mnuCOPY_Click},
      {&W::mnuMOVE, u"ﾃﾞｰﾀ移動(範囲指定直後､ctrl+矢印､その後ﾎﾟｲﾝﾀ指定､CR)", nullptr,
       &W::mnuMOVE_Click},
      {&W::mnuF, u"書式による項目ﾃﾞｰﾀかきかえ", "Ctrl+F", &W::mnuF_Click, u"書式によるﾃﾞｰﾀ書換"},
      {&W::mnuEOCR, u"英数字ｶﾅ半/全､大/小変換､空白削除", nullptr, &W::mnuEOCR_Click},
      {&W::mnuFOMULA, u"式値入力表設定 ", "F8", &W::mnuFOMULA_Click, u"式値入力/式設定"},
      {&W::mnuINS, u"ﾃﾞｰﾀ右へｼﾌﾄ(Ins)", nullptr, &W::mnuINS_Click},
      {&W::mnuSLEFT, u"ﾃﾞｰﾀ左ｼﾌﾄ(Del)", nullptr, &W::mnuSLEFT_Click},
      {&W::mnuCTRLD, u"ｾﾙ空白後次項目", "Ctrl+D", &W::mnuCTRLD_Click, u"現項目ﾃﾞｰﾀ消去次項目へ"},
      {&W::mnuCTRLP, u"次記録先頭へ", "Ctrl+P", &W::mnuCTRLP_Click, u"次記録第１項目へ"},
      {&W::mnuIDAUTO, u"IDﾃｰﾀ自動生成", "F1", &W::mnuIDAUTO_Click, u"ID自働"},
      {&W::mnuLIMIT, u"入力字数制限", "Ctrl+B", &W::mnuLIMIT_Click, u"入力字数制限/解除"},
      {&W::mnuItem, u"記入項目指定", "F7", &W::mnuItem_Click, u"記入項目指定"},
      {&W::mnuWHOLE, u"全項目記入", "F6", &W::mnuWHOLE_Click, u"全項目記入"},
      {&W::mnuSPITEM, u"常時表示項目(項目番号項目wｸﾘｯｸ)", "Ctrl+A", &W::mnuSPITEM_Click,
       u"常時表示項目設定/解除"},
      {&W::dum10, u"-", nullptr, nullptr},
      {&W::mnuSEARCH, u"検索", "F3", &W::mnuSEARCH_Click, u"検索"},
      {&W::mnuREPLACE, u"置換", "F4", &W::mnuREPLACE_Click, u"置換"},
      {&W::mnuDICT, u"ｺｰﾄﾞﾌｧｲﾙによる置換", "Shift+F1", &W::mnuDICT_Click, u"ｺ-ﾄﾞﾌｧｲﾙによる置換"},
      {&W::mnuSETU, u"上記機能説明", nullptr, &W::mnuSETU_Click},
      {&W::dum4, u"-", nullptr, nullptr},
      {&W::mnuSORT, u"記録並べかえ", "F2", &W::mnuSORT_Click, u"記録並べ替え"},
      {&W::mnuMSORT, u"多重記録並べかえ", nullptr, &W::mnuMSORT_Click},
      {&W::IDSORT, u"他ﾌｧｲﾙ項目ﾃﾞｰﾀ順に並べかえ", "Shift+F2", &W::IDSORT_Click,
       u"順序指定ﾌｧｲﾙによる並べ替え"},
      {&W::mnuOSETU, u"上記機能説明", nullptr, &W::mnuOSETU_Click},

      {&W::mnuSTAT, u"統計処理(&S)", nullptr, nullptr, u"統計処理ﾒﾆｭｰ"},
      {&W::mnuFREQ, u"項目入力ﾃﾞｰﾀ頻度表", "Shift+F6", &W::mnuFREQ_Click, u"ﾃﾞｰﾀ頻度"},
      {&W::mnuDIST, u"項目ﾃﾞｰﾀ度数分布(graphic)", "Shift+F7", &W::mnuDIST_Click, u"度数分布"},
      {&W::mnuGMEAN, u"群別平均等計算", nullptr, &W::mnuGMEAN_Click},
      {&W::mnuSUII, u"項目ﾃﾞｰﾀ推移(graphic)", nullptr, &W::mnuSUII_Click},
      {&W::mnuRS, u"ｽﾍﾟｱﾏﾝ順位相関係数(Rs)", nullptr, &W::mnuRS_Click},
      {&W::mnuRP, u"ﾋﾟｱｿﾝ積率相関係数(Rp)", nullptr, &W::mnuRP_Click},
      {&W::mnuFCTOR, u"因子分析(主成分法)", nullptr, &W::mnuFCTOR_Click},
      {&W::mnuCROS, u"指定項目間ｸﾛｽ集計と連関値､ｶｲ検", nullptr, &W::mnuCROS_Click},
      {&W::mnut, u"t検定,F検定", nullptr, &W::mnut_Click},
      {&W::mnuKAI, u"カイ自乗検定", nullptr, &W::mnuKAI_Click},
      {&W::dumK, u"-", nullptr, nullptr},
      {&W::mnuKEKKA, u"KEKKAファイル表示・編集", nullptr, &W::mnuKEKKA_Click},

      {&W::mnuOPRATION, u"その他ﾃﾞｰﾀ利用(&P)", nullptr, nullptr,
       u"その他ﾃﾞｰﾀ利用ﾒﾆｭｰ(採点､宛名ｼｰﾙ)"},
      {&W::mnuATENA, u"宛名シール", nullptr, &W::mnuATENA_Click},
      {&W::qqq, u"-", nullptr, nullptr},
      {&W::mnuSAITEN, u"採点(素点,T,z,5段階値)", nullptr, &W::mnuSAITEN_Click},
      {&W::mnuHENSA, u"偏差値記入(ctrl+\"2\")", nullptr, &W::mnuHENSA_Click},

      {&W::mnuOTHER, u"ﾊﾞﾘｴｰｼｮﾝﾌｧｲﾙ作成(&O)", nullptr, nullptr,
       u"ﾊﾞﾘｴｰｼｮﾝﾌｧｲﾙ作成ﾒﾆｭｰ(抽出､並べ替えﾌｧｲﾙ等)"},
      {&W::mnuBROCK, u"記録ﾌﾞﾛｯｸ抽出ﾌｧｲﾙ作成", nullptr, &W::mnuBROCK_Click},
      {&W::mnuMBROCK, u"多記録項目ﾌﾞﾛｯｸ抽出", nullptr, &W::mnuMBROCK_Click},
      {&W::dumf1, u"-", nullptr, nullptr},
      {&W::mnuFIND, u"検索抽出ﾌｧｲﾙ作成", nullptr, &W::mnuFIND_Click},
      {&W::mnuMFIND, u"多重検索抽出ﾌｧｲﾙ作成", nullptr, &W::mnuMFIND_Click},
      {&W::dumf2, u"-", nullptr, nullptr},
      {&W::mnuSORTF, u"並べかえﾌｧｲﾙ作成", nullptr, &W::mnuSORTF_Click},
      {&W::mnuMSORTF, u"多重並べかえﾌｧｲﾙ作成", nullptr, &W::mnuMSORTF_Click},

      // A top menu without items: choosing it runs its command.
      {&W::mnuTEL, u"電話(&T)", nullptr, &W::mnuTEL_Click, u"電話ﾒﾆｭｰ"},

      {&W::mnuDTK, u"読み上(&R)", nullptr, nullptr},
      {&W::mnuDTKN, u"データのみ", "F11", &W::mnuDTKN_Click, u"ﾃﾞｰﾀ読み上げ", true},
      {&W::mnuDTKEX, u"行､項目番号付き", "Ctrl+F11", &W::mnuDTKEX_Click, u"詳細読み上げ", true},
      {&W::mnuJY, u"常時表示項目内容を付加して読む", nullptr, &W::mnuJY_Click, nullptr, true},
      {&W::mnuDTKOFF, u"読み上ＯＦＦ", "Ctrl+F12", &W::mnuDTKOFF_Click, u"読み上げon/off", true},
      {&W::mnuD, u"-", nullptr, nullptr},
      {&W::mnuINH, u"読み上げ禁止時間", nullptr, &W::mnuINH_Click},

      {&W::mnuKEY, u"ｷｰ操作一覧等(&L)", nullptr, nullptr, u"ｷｰ操作一覧等ﾒﾆｭｰ"},
      {&W::mnuALT, u"音声案内ｷ-ｶﾞｲﾄﾞ､shift+ctrl?､alt+?", nullptr, &W::mnuALT_Click},
      // Elements of menu arrays: their commands take the index (wireMenuBar).
      {&W::mnuCTRL, u"ctrlまたはshift+？", nullptr, nullptr},
      {&W::mnuFKEY, u"Function?", nullptr, nullptr},
      {&W::mnuSfunc, u"shift+Function?", nullptr, &W::mnuSfunc_Click},

      {&W::mnuHLP, u"ﾍﾙﾌﾟ(&Z)", nullptr, nullptr, u"ﾍﾙﾌﾟﾒﾆｭｰ"},
      {&W::menuGENERAL, u"zobﾍﾟﾙﾅについて", nullptr, &W::menuGENERAL_Click},
      {&W::mnuWRITE, u"ﾃｷｽﾄﾃﾞｰﾀの記入の仕方", nullptr, &W::mnuWRITE_Click},
      {&W::mnuGUIDE, u"音声案内について", nullptr, &W::mnuGUIDE_Click},
      {&W::mnuREDME, u"readme", nullptr, &W::mnuREDME_Click},
  };
  return rows;
}

// Carries captions, shortcuts and the check-item mark from the table to this window's controls;
// what a click does is set apart from this, by wireMenuBar. Separators take the same path, with
// "-" as their caption.
void MainWindow::designMenuBar() {
  for (const MenuRow& row : menuBar()) {
    platform::ui::Menu& item = this->*row.item;
    item.setCaption(row.caption);
    // The parsed key is dereferenced without a test, so each shortcut in the table must be a name
    // parseKeyName understands, such as "Shift+F9". For a row with nullptr the call is skipped and
    // the item gets no shortcut here.
    if (row.shortcut) item.setShortcut(*platform::ui::parseKeyName(row.shortcut));
    // Applies to the reading items such as mnuDTKN and mnuDTKOFF. This only declares the kind of
    // item; whether it is checked at a given moment is not set here.
    if (row.checkItem) item.markAsCheckItem();
  }
}

// Binds each command in the table to this window. The handlers hold `this`, and they are stored in
// the window's own member controls, so they belong to the instance they were wired for.
void MainWindow::wireMenuBar() {
  for (const MenuRow& row : menuBar()) {
    // Passes over separators, top menus that only hold items, and the two moves that only name a
    // key procedure, leaving their onClick as it was. 電話(&T) stands on the bar but has a command,
    // so it is wired like an ordinary item.
    if (!row.command) continue;
    // Copied into a local so that the lambda captures the member pointer by value and does not
    // depend on the loop's `row`.
    auto command = row.command;
    (this->*row.item).onClick = [this, command] { (this->*command)(); };
  }
  // These two handlers take an int, which the argument-less type of MenuRow::command cannot hold,
  // so their rows carry nullptr and they are wired by hand. The index is read at the click, not at
  // the wiring.
  mnuCTRL.onClick = [this] { mnuCTRL_Click(mnuCTRL.index()); };
  mnuFKEY.onClick = [this] { mnuFKEY_Click(mnuFKEY.index()); };
}

namespace {

// Where the runtime tries a menu key.
enum class MenuKeyStage { kShortcut, kAccessKey };

}  // namespace

// Read from the window's own items, whose parents say which menus stand on the bar.
KeyTableView menuBarKeyView() {
  using platform::ui::shiftMask::kAlt;
  const Form1& window = form1Slot().object();
  KeyTableView view{"Form1.menu", {}};
  // A row adds at most one key to the view: its shortcut if it has one, otherwise the access key
  // of a menu on the bar. Other rows add nothing, and the view keeps the table's order.
  for (const MainWindow::MenuRow& row : MainWindow::menuBar()) {
    if (row.shortcut) {
      // Parsed the same way as in designMenuBar, so the view lists the key the item was really
      // given. As there, a name that does not parse is not allowed for.
      const platform::ui::KeyStroke stroke = *platform::ui::parseKeyName(row.shortcut);
      // The guide goes in even when it is nullptr, so the view holds the keys in use and not just
      // those the guides mention.
      view.rows.push_back({static_cast<int>(MenuKeyStage::kShortcut),
                           {stroke.keyCode, stroke.shift},
                           false,
                           row.guide});
    } else if (const int access = platform::ui::accessKey(row.caption);
               access != 0 && !(window.*row.item).parent()) {
      // Reached only when the caption marks an access key and the item has no parent. ﾌｧｲﾙ(&F) is
      // entered as F with Alt, while 終了(&X) is kept out if it sits inside a menu. 読み上(&R) has no
      // guide text but is still entered.
      view.rows.push_back(
          {static_cast<int>(MenuKeyStage::kAccessKey), {access, kAlt}, false, row.guide});
    }
  }
  return view;
}

// The guard that commands needing an open table call first. On false the beep has already been
// given, so callers just return. In `tableOpenOrBeep() && storePendingInput()` the order matters:
// with no table open, nothing is stored.
bool MainWindow::tableOpenOrBeep() const {
  if (tableFileOpen()) return true;
  platform::ui::Beep();
  return false;
}

}  // namespace zob
