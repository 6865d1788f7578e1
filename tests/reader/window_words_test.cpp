// What the reader says of the program's controls that gain the focus, and which ones it leaves
// to the program's own words.

#include "reader/window_words.h"

#include <atspi/atspi-constants.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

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
  } cases[] = {
      // A menu bar's entry is a menu item holding its menu: it is read as the menu.
      {ATSPI_ROLE_MENU_ITEM, true, "ﾌｧｲﾙ(F)", "", {}, "ﾌｧｲﾙ(F) メニュー"},
      {ATSPI_ROLE_MENU, false, "項目移動(J)", "", {}, "項目移動(J) メニュー"},
      {ATSPI_ROLE_MENU_ITEM, false, "データのみ", "F11", {}, "データのみ メニューコウモク F11"},
      {ATSPI_ROLE_MENU_ITEM, false, "記録ジャンプ", "", {}, "記録ジャンプ メニューコウモク"},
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
    if (kind) words = reader::wordsFor({*kind, c.name, c.shortcut, c.checked});
    EXPECT_EQ(words, c.words) << c.name << " role " << c.role;
  }
}

TEST(ReaderWindowWords, OnlyTheProgramsWordsNamingAControlReadItForTheReader) {
  const reader::FocusedControl newTable{ControlKind::Button, "新規作成(Y)", "", {}};
  EXPECT_TRUE(reader::programAnnounced("新規作成(Y)､ｺﾏﾝﾄﾞぼたん", newTable));
  EXPECT_FALSE(reader::programAnnounced("ようこそ。スタート画面です", newTable));
  EXPECT_FALSE(reader::programAnnounced("新規作成", newTable));
}

}  // namespace
