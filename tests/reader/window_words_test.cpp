// What the reader says of the program's controls that gain the focus, which ones it leaves to the
// program's own words, and which processes are screen readers it leaves the windows to.

#include "reader/window_words.h"

#include <atspi/atspi-constants.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "reader/screen_readers.h"

namespace {

using reader::ControlKind;

TEST(ReaderWindowWords, FocusedControlsAreReadByNameKindKeyAndState) {
  struct Case {
    int role;
    bool opensMenu;
    const char* name;
    const char* shortcut;
    std::optional<bool> checked;
    std::optional<std::string> words;
    const char* menu = "";  // the menu the focus has just come into
  } cases[] = {
      // A menu bar's entry is a menu item holding its menu: it is read as the menu.
      {ATSPI_ROLE_MENU_ITEM, true, "ﾌｧｲﾙ(F)", "", {}, "ﾌｧｲﾙ(F) メニュー"},
      {ATSPI_ROLE_MENU, false, "項目移動(J)", "", {}, "項目移動(J) メニュー"},
      {ATSPI_ROLE_MENU_ITEM, false, "データのみ", "F11", {}, "データのみ メニューコウモク F11"},
      {ATSPI_ROLE_MENU_ITEM, false, "記録ジャンプ", "", {}, "記録ジャンプ メニューコウモク"},
      // The first item of a menu opened by its access key: the menu is named before it.
      {ATSPI_ROLE_MENU_ITEM, false, "項目入力ﾃﾞｰﾀ頻度表", "Shift+F6", {},
       "統計処理(S) メニュー 項目入力ﾃﾞｰﾀ頻度表 メニューコウモク Shift+F6", "統計処理(S)"},
      {ATSPI_ROLE_MENU_ITEM, false, "記録ﾌﾞﾛｯｸ抽出ﾌｧｲﾙ作成", "", {},
       "ﾊﾞﾘｴｰｼｮﾝﾌｧｲﾙ作成(O) メニュー 記録ﾌﾞﾛｯｸ抽出ﾌｧｲﾙ作成 メニューコウモク",
       "ﾊﾞﾘｴｰｼｮﾝﾌｧｲﾙ作成(O)"},
      {ATSPI_ROLE_CHECK_MENU_ITEM, false, "読み上ＯＦＦ", "", true,
       "読み上ＯＦＦ メニューコウモク オン"},
      {ATSPI_ROLE_PUSH_BUTTON, false, "OK", "", {}, "OK ボタン"},
      {ATSPI_ROLE_CHECK_BOX, false, "確認", "", true, "確認 チェックボックス オン"},
      {ATSPI_ROLE_CHECK_BOX, false, "確認", "", false, "確認 チェックボックス オフ"},
      {ATSPI_ROLE_RADIO_BUTTON, false, "昇順", "", false, "昇順 オプションボタン オフ"},
      {ATSPI_ROLE_LIST_ITEM, false, "住所", "", {}, "住所 リストコウモク"},
      // A control without a name is still told by its kind.
      {ATSPI_ROLE_PUSH_BUTTON, false, "", "", {}, "ボタン"},
      // The program speaks its text boxes and picture boxes itself; windows and labels are not
      // controls to read.
      {ATSPI_ROLE_TEXT, false, "データ入力", "", {}, std::nullopt},
      {ATSPI_ROLE_PANEL, false, "", "", {}, std::nullopt},
      {ATSPI_ROLE_LABEL, false, "項目名", "", {}, std::nullopt},
      {ATSPI_ROLE_FRAME, false, "zobペルナ", "", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<ControlKind> kind = reader::controlKindOf(c.role, c.opensMenu);
    std::optional<std::string> words;
    if (kind) words = reader::wordsFor({*kind, c.name, c.shortcut, c.checked, c.menu});
    EXPECT_EQ(words, c.words) << c.name << " role " << c.role;
  }
}

TEST(ReaderWindowWords, OnlyTheProgramsWordsNamingAControlReadItForTheReader) {
  struct Case {
    const char* programText;
    const char* name;
    bool announced;
  } cases[] = {
      {"新規作成(Y)､ｺﾏﾝﾄﾞぼたん", "新規作成(Y)", true},
      {"ようこそ。スタート画面です", "新規作成(Y)", false},
      {"新規作成", "新規作成(Y)", false},
      // The drive list's entry as the program writes the folder it leads to.
      {"フォルダC:\\zob、ﾌｫﾙﾀﾞﾎﾞｯｸｽ", "c:", true},
      {"フォルダc:\\zob", "C:", true},
      {"フォルダD:\\zob", "c:", false},
      // A control without a name is the one the program's text is about.
      {"データ入力ﾃｷｽﾄﾎﾞｯｸｽ", "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(reader::programAnnounced(c.programText, c.name), c.announced)
        << c.programText << " / " << c.name;
}

TEST(ReaderScreenReaders, AScreenReaderIsKnownByItsCommandLineHoweverItWasStarted) {
  using namespace std::string_literals;
  struct Case {
    std::string commandLine;
    bool screenReader;
  } cases[] = {
      {"/usr/bin/python3\0/usr/bin/orca\0--replace\0"s, true},
      {"orca\0"s, true},
      {"/usr/bin/python3.11\0-O\0/usr/local/bin/orca\0"s, true},
      {"/usr/bin/env\0python3\0/usr/bin/orca\0"s, true},
      {"python3\0-m\0orca\0"s, true},
      // Other programs, and ones that only name it.
      {"/usr/bin/python3\0/usr/bin/orca-dm-wrapper\0"s, false},
      {"/usr/bin/gedit\0orca\0"s, false},
      {"/usr/bin/python3\0"s, false},
      {"-bash\0"s, false},
      {""s, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(reader::screenReaderCommand(c.commandLine), c.screenReader) << c.commandLine;
}

}  // namespace
