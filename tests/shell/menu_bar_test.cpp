// The main window's menu bar as the user finds it: every top menu and item in order with its
// caption, access key, shortcut and separators, which items answer a choice, and that a
// shortcut needs its exact modifiers.

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "../sheet/range_fixture.h"
#include "platform/ui/menu.h"
#include "speech/frm_item_list.h"
#include "speech/text_input_dialog.h"

namespace zob {
namespace {

using platform::ui::Menu;

// One row shape serves both for the expected table and for what is read from the live menu, so the
// two can be compared field by field. The row owns no text: its pointers lead to literals in
// kTree, and to strings kept by the MenuBar fixture in rows built by rowOf.
struct TreeRow {
  int level;         // 0 on the bar, 1 in a top menu
  const char* name;  // the item's name, with the element index of a menu array
  const char16_t* caption;
  // Must not be null, as shortcutName reads its first character and the comparison builds a
  // std::string from it.
  const char* shortcut;  // "" for none
  // For a row read from the window this tells only that a click handler is set, not what it does.
  // It is not tied to the level: mnuTEL stands on the bar and still has one.
  bool command;          // choosing it runs a command
};

// The menu tree as the user must find it, in display order.
const std::vector<TreeRow> kTree = {
    {0, "mnuFILE", u"ﾌｧｲﾙ(&F)", "", false},
    {1, "mnuNEW", u"新規作成", "", true},
    {1, "mnuREAD", u"読み込み", "", true},
    {1, "mnuDD", u"-", "", false},
    {1, "mnuCPIM", u"他ﾌｧｲﾙ読み込み", "", true},
    {1, "mnutt", u"-", "", false},
    {1, "mnuRESAS", u"別の名前で保存", "", true},
    {1, "mnuttt", u"-", "", false},
    {1, "mnuWPF", u"ﾜｰﾌﾟﾛﾌｧｲﾙに変換", "", true},
    {1, "mnuCSV", u"CSVﾌｧｲﾙに変換", "", true},
    {1, "mmm", u"-", "", false},
    {1, "mnuDEL", u"ﾌｧｲﾙ削除", "", true},
    {1, "dum1", u"-", "", false},
    {1, "mnuItemList", u"項目名一覧", "Ctrl+L", true},
    {1, "mnuW", u"ワープロ風編集", "Ctrl+W", true},
    {1, "dum2", u"-", "", false},
    {1, "mnuPRINT", u"印刷", "F9", true},
    {1, "mnuKOJIN", u"個人記録の打ち出し", "Shift+F9", true},
    {1, "dum0", u"-", "", false},
    {1, "mnuEND", u"終了(&X)", "", true},
    {0, "dmmi", u"項目移動(&J)", "", false},
    {1, "mnuJUMP", u"記録ジャンプ", "Ctrl+J", true},
    {1, "mnuHJ", u"項目ジャンプ", "Ctrl+H", true},
    {1, "mnuEXTD", u"最終記録へ(ctrl + ↓)", "", true},
    {1, "mnuEXTTOP", u"記録先頭へ(ctrl + ↑)", "", true},
    {1, "mnuEXTR", u"最終項目へ(ctrl + →)", "", true},
    {1, "mnuEXTL", u"先頭項目へ(ctrl + ←)", "", true},
    {1, "mnuHOME", u"記録１項目１へ", "", true},
    {0, "mnuCLP", u"ｸﾘｯﾌﾟはりつけ操作(&Y)", "", false},
    {1, "mnuCLIP", u"copy(はりつけﾌｧｲﾙ作成)", "", true},
    {1, "mnuIPASTE", u"はりつけ･挿入", "Ctrl+Y", true},
    {1, "mnuPAST", u"はりつけ･上書き", "Ctrl+O", true},
    {1, "mnuDEPAST", u"はりつけ取り消し", "Ctrl+I", true},
    {0, "mnuIDESIGN", u"表ﾃﾞｻﾞｲﾝの変更(&K)", "", false},
    {1, "mnuKOUMOKU", u"表ﾃﾞｻﾞｲﾝの全体的変更", "F5", true},
    {1, "mnuFLN", u"項目幅変更(shiftまたはctrl+ｽﾍﾟｰｽ)", "", true},
    {1, "mnuRL", u"配置（ＲまたはＬ）の変更", "", true},
    {1, "mnuITEMINS", u"項目の挿入の仕方", "", true},
    {1, "mnuITEMDEL", u"項目の削除の仕方", "", true},
    {1, "mnuITEMMOVE", u"項目の移動の仕方", "", true},
    {0, "mnuEDIT", u"編集1(&H)", "", false},
    {1, "mnuINSREC1", u"１記録挿入(Ctrl+Shift+Ins)", "", true},
    {1, "mnuINSRECM", u"複数記録挿入(記録範囲指定直後Ins)", "Ctrl+G", true},
    {1, "mnuINSITEM", u"項目挿入(項目範囲指定直後Ins)", "", true},
    {1, "mnuKILLREC1", u"１記録削除(記録範囲指定直後Del)", "", true},
    {1, "menuRKILL", u"記録の削除(記録範囲指定直後Del）", "Ctrl+K", true},
    {1, "mnuKILLITEM", u"項目の削除(項目範囲指定直後+Del)", "", true},
    {1, "mnuMREC", u"記録移動(記録範囲直後、ﾎﾟｲﾝﾀ指定､CR)", "", false},
    {1, "mnuMITEM", u"項目移動(項目範囲直後、ﾎﾟｲﾝﾀ指定､CR)", "", false},
    {1, "mnuZDEL", u"範囲ﾃﾞｰﾀ消去(範囲指定直後､Del)", "", true},
    {0, "mnuFE", u"編集2(&E)", "", false},
    {1, "mnuCTRLU", u"既存ﾃﾞｰﾀ入力boxへ", "Ctrl+U", true},
    {1, "mnuCOPY", u"ﾃﾞｰﾀｺﾋﾟｰ(範囲指定直後､矢印､その後ﾎﾟｲﾝﾀ指定､CR)", "", true},
    {1, "mnuMOVE", u"ﾃﾞｰﾀ移動(範囲指定直後､ctrl+矢印､その後ﾎﾟｲﾝﾀ指定､CR)", "", true},
    {1, "mnuF", u"書式による項目ﾃﾞｰﾀかきかえ", "Ctrl+F", true},
    {1, "mnuEOCR", u"英数字ｶﾅ半/全､大/小変換､空白削除", "", true},
    {1, "mnuFOMULA", u"式値入力表設定 ", "F8", true},
    {1, "mnuINS", u"ﾃﾞｰﾀ右へｼﾌﾄ(Ins)", "", true},
    {1, "mnuSLEFT", u"ﾃﾞｰﾀ左ｼﾌﾄ(Del)", "", true},
    {1, "mnuCTRLD", u"ｾﾙ空白後次項目", "Ctrl+D", true},
    {1, "mnuCTRLP", u"次記録先頭へ", "Ctrl+P", true},
    {1, "mnuIDAUTO", u"IDﾃｰﾀ自動生成", "F1", true},
    {1, "mnuLIMIT", u"入力字数制限", "Ctrl+B", true},
    {1, "mnuItem", u"記入項目指定", "F7", true},
    {1, "mnuWHOLE", u"全項目記入", "F6", true},
    {1, "mnuSPITEM", u"常時表示項目(項目番号項目wｸﾘｯｸ)", "Ctrl+A", true},
    {1, "dum10", u"-", "", false},
    {1, "mnuSEARCH", u"検索", "F3", true},
    {1, "mnuREPLACE", u"置換", "F4", true},
    {1, "mnuDICT", u"ｺｰﾄﾞﾌｧｲﾙによる置換", "Shift+F1", true},
    {1, "mnuSETU", u"上記機能説明", "", true},
    {1, "dum4", u"-", "", false},
    {1, "mnuSORT", u"記録並べかえ", "F2", true},
    {1, "mnuMSORT", u"多重記録並べかえ", "", true},
    {1, "IDSORT", u"他ﾌｧｲﾙ項目ﾃﾞｰﾀ順に並べかえ", "Shift+F2", true},
    {1, "mnuOSETU", u"上記機能説明", "", true},
    {0, "mnuSTAT", u"統計処理(&S)", "", false},
    {1, "mnuFREQ", u"項目入力ﾃﾞｰﾀ頻度表", "Shift+F6", true},
    {1, "mnuDIST", u"項目ﾃﾞｰﾀ度数分布(graphic)", "Shift+F7", true},
    {1, "mnuGMEAN", u"群別平均等計算", "", true},
    {1, "mnuSUII", u"項目ﾃﾞｰﾀ推移(graphic)", "", true},
    {1, "mnuRS", u"ｽﾍﾟｱﾏﾝ順位相関係数(Rs)", "", true},
    {1, "mnuRP", u"ﾋﾟｱｿﾝ積率相関係数(Rp)", "", true},
    {1, "mnuFCTOR", u"因子分析(主成分法)", "", true},
    {1, "mnuCROS", u"指定項目間ｸﾛｽ集計と連関値､ｶｲ検", "", true},
    {1, "mnut", u"t検定,F検定", "", true},
    {1, "mnuKAI", u"カイ自乗検定", "", true},
    {1, "dumK", u"-", "", false},
    {1, "mnuKEKKA", u"KEKKAファイル表示・編集", "", true},
    {0, "mnuOPRATION", u"その他ﾃﾞｰﾀ利用(&P)", "", false},
    {1, "mnuATENA", u"宛名シール", "", true},
    {1, "qqq", u"-", "", false},
    {1, "mnuSAITEN", u"採点(素点,T,z,5段階値)", "", true},
    {1, "mnuHENSA", u"偏差値記入(ctrl+\"2\")", "", true},
    {0, "mnuOTHER", u"ﾊﾞﾘｴｰｼｮﾝﾌｧｲﾙ作成(&O)", "", false},
    {1, "mnuBROCK", u"記録ﾌﾞﾛｯｸ抽出ﾌｧｲﾙ作成", "", true},
    {1, "mnuMBROCK", u"多記録項目ﾌﾞﾛｯｸ抽出", "", true},
    {1, "dumf1", u"-", "", false},
    {1, "mnuFIND", u"検索抽出ﾌｧｲﾙ作成", "", true},
    {1, "mnuMFIND", u"多重検索抽出ﾌｧｲﾙ作成", "", true},
    {1, "dumf2", u"-", "", false},
    {1, "mnuSORTF", u"並べかえﾌｧｲﾙ作成", "", true},
    {1, "mnuMSORTF", u"多重並べかえﾌｧｲﾙ作成", "", true},
    {0, "mnuTEL", u"電話(&T)", "", true},
    {0, "mnuDTK", u"読み上(&R)", "", false},
    {1, "mnuDTKN", u"データのみ", "F11", true},
    {1, "mnuDTKEX", u"行､項目番号付き", "Ctrl+F11", true},
    {1, "mnuJY", u"常時表示項目内容を付加して読む", "", true},
    {1, "mnuDTKOFF", u"読み上ＯＦＦ", "Ctrl+F12", true},
    {1, "mnuD", u"-", "", false},
    {1, "mnuINH", u"読み上げ禁止時間", "", true},
    {0, "mnuKEY", u"ｷｰ操作一覧等(&L)", "", false},
    {1, "mnuALT", u"音声案内ｷ-ｶﾞｲﾄﾞ､shift+ctrl?､alt+?", "", true},
    {1, "mnuCTRL(26)", u"ctrlまたはshift+？", "", true},
    {1, "mnuFKEY(27)", u"Function?", "", true},
    {1, "mnuSfunc", u"shift+Function?", "", true},
    {0, "mnuHLP", u"ﾍﾙﾌﾟ(&Z)", "", false},
    {1, "menuGENERAL", u"zobﾍﾟﾙﾅについて", "", true},
    {1, "mnuWRITE", u"ﾃｷｽﾄﾃﾞｰﾀの記入の仕方", "", true},
    {1, "mnuGUIDE", u"音声案内について", "", true},
    {1, "mnuREDME", u"readme", "", true},
};

// A negative index marks an item outside a menu array, which keeps its plain name. An array
// element gets its index in brackets, so mnuCTRL with index 26 becomes "mnuCTRL(26)", the spelling
// kTree uses; index 0 would be written out too.
std::string nameOf(const Menu& item) {
  return item.index() < 0 ? item.name() : item.name() + "(" + std::to_string(item.index()) + ")";
}

// The menu holds a key stroke, not its spelling, so the text is found by parsing the shortcuts of
// kTree until one gives the same stroke. All rows are searched, not just the item's own: if mnuW
// carried Ctrl+L, this would return "Ctrl+L", and the comparison with the "Ctrl+W" of its row
// would fail.
std::string shortcutName(const Menu& item) {
  std::optional<platform::ui::KeyStroke> stroke = item.Shortcut();
  if (!stroke) return "";
  for (const TreeRow& row : kTree) {
    // Rows with an empty shortcut are passed over before parsing, so parseKeyName is never handed
    // an empty name here.
    if (*row.shortcut && platform::ui::parseKeyName(row.shortcut) == stroke) return row.shortcut;
  }
  // No row has a shortcut of this form, so a stroke unknown to the table is bound to fail the
  // comparison, and the failure shows its key code and shift state.
  return "unexpected " + std::to_string(stroke->keyCode) + "/" + std::to_string(stroke->shift);
}

// Reads the live menu into rows of the same form as kTree and keeps the strings those rows point
// to. The rows are therefore good only while the fixture object lives.
class MenuBar : public RangeTest {
 protected:
  // The items as the bar and its open menus show them, in order.
  std::vector<TreeRow> shownTree() {
    std::vector<TreeRow> rows;
    // A null parent asks for the items on the bar, and a top menu as parent for the items in it.
    // Each top row is followed at once by its own items, which is the order of kTree; a top menu
    // without items, such as mnuTEL, gives a single row. The walk goes two levels deep.
    for (Menu* top : platform::ui::menuItems(f(), nullptr)) {
      rows.push_back(rowOf(*top, 0));
      for (Menu* item : platform::ui::menuItems(f(), top)) rows.push_back(rowOf(*item, 1));
    }
    return rows;
  }
  // Each call adds one string to each of the three lists and returns pointers to the strings just
  // added. Nothing is cleared between calls, so rows made earlier stay usable.
  TreeRow rowOf(const Menu& item, int level) {
    names_.push_back(nameOf(item));
    shortcuts_.push_back(shortcutName(item));
    captions_.push_back(item.Caption());
    return {level, names_.back().c_str(), captions_.back().c_str(), shortcuts_.back().c_str(),
            static_cast<bool>(item.onClick)};
  }

 private:
  // Lists, because adding to a std::list leaves the earlier elements where they are. A vector
  // could move its strings as it grows, and the pointers already handed out in rows would dangle.
  std::list<std::string> names_, shortcuts_;
  std::list<Text> captions_;
};

TEST_F(MenuBar, ShowsEveryItemWithItsCaptionShortcutAndSeparatorsInOrder) {
  open();
  std::vector<TreeRow> shown = shownTree();
  // This has to stop the test on a difference, since the loop below indexes both vectors by the
  // size of kTree.
  ASSERT_EQ(shown.size(), kTree.size());
  for (size_t i = 0; i < kTree.size(); ++i) {
    const TreeRow& want = kTree[i];
    const TreeRow& got = shown[i];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(got.level, want.level);
    // Wrapped in a string so that the characters are compared; EXPECT_EQ on two plain char
    // pointers would compare addresses. The caption and the shortcut are wrapped for the same
    // reason.
    EXPECT_EQ(std::string(got.name), want.name);
    EXPECT_EQ(Text(got.caption), want.caption);
    EXPECT_EQ(std::string(got.shortcut), want.shortcut);
    // A top menu with items opens them; every other item answers a choice or is a separator
    // or one of the two items that only name a keyboard procedure.
    EXPECT_EQ(got.command, want.command);
  }
}

TEST_F(MenuBar, TopMenusAndTheEndCommandMarkTheirAccessKeys) {
  open();
  std::string keys;
  for (Menu* top : platform::ui::menuItems(f(), nullptr))
    keys += static_cast<char>(platform::ui::accessKey(top->Caption()));
  // One letter for each of the thirteen top menus, from left to right, so this fixes their order
  // as well as their keys. No letter occurs twice, so each access key on the bar leads to one
  // menu.
  EXPECT_EQ(keys, "FJYKHESPOTRLZ");
  // The end command sits inside the file menu, where the loop over the bar does not reach it.
  EXPECT_EQ(platform::ui::accessKey(f().mnuEND.Caption()), 'X');
}

// A shortcut acts only with exactly its modifiers: Ctrl+Shift+A is the window's guide, Ctrl+A
// the always-shown item; Ctrl+Shift+L and Alt+L are not the item list.
TEST_F(MenuBar, AShortcutNeedsItsExactModifiers) {
  open();
  s().wait(1);
  s().key("Ctrl+Shift+A");
  // This is the form that Ctrl+A opens further down, so its absence shows that the added Shift
  // kept the shortcut from acting.
  EXPECT_FALSE(frmTinSlot().isLoaded());
  EXPECT_TRUE(lastSaid().starts_with(u"zobペルナ (T:\\t.txt/記録数: 12)。ｿﾞﾌﾞペルナのベース"));
  s().key("Ctrl+Shift+L");
  EXPECT_FALSE(frmItemListSlot().isLoaded());
  // The same letters are now pressed with Ctrl alone. Without this half, the two checks above
  // would also pass if the shortcuts did not work at all.
  s().key("Ctrl+A");
  ASSERT_TRUE(frmTinSlot().isLoaded());
  EXPECT_EQ(frmTin().Caption(), u"常時ﾃﾞｰﾀ表示項目の設定");
  // Sent before Ctrl+L so that the next shortcut is meant for the main window and not for the
  // input box.
  s().key("Esc");
  s().key("Ctrl+L");
  EXPECT_TRUE(frmItemListSlot().isLoaded());
}

// The two move items name the keyboard's way; choosing them changes nothing and says nothing.
TEST_F(MenuBar, TheTwoMoveItemsDoNothing) {
  open();
  std::string before = readHost("t.txt");
  // Both items have false in the command column of kTree. The speech and beep counts are taken
  // afresh for each one, so a failure belongs to the item just chosen.
  for (Menu* item : {&f().mnuMREC, &f().mnuMITEM}) {
    size_t said = s().journal().size();
    int beepsBefore = beeps();
    s().menu(*item);
    EXPECT_EQ(s().journal().size(), said);
    EXPECT_EQ(beeps(), beepsBefore);
    EXPECT_EQ(s().runtime().activeForm(), &f());
    // The entry cell must still have the focus, so that typing can go on where it was before the
    // menu was used.
    EXPECT_EQ(focused(), &f().txtinputbox);
  }
  // Read once after both choices and compared as a whole, so a change to the table file by either
  // of them would show.
  EXPECT_EQ(readHost("t.txt"), before);
}

}  // namespace
}  // namespace zob
