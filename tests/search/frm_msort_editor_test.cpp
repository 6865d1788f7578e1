// The sort window's key table as the user types it: every keystroke brought to half width and
// upper case, written into the cell and checked at once; Enter filling in the item's name; rows
// added, removed, inserted and deleted by keys; what the cells, the box and the buttons say; and
// a sort run from keys typed there.

#include <numeric>

#include "../shell/menu_fixture.h"
#include "search/frm_msort.h"
#include "speech/frm_item_list.h"
#include "speech/speech_state.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using Rows = std::vector<std::vector<Text>>;  // columns 0 to 3 of each row

constexpr char16_t kSortItemPrompt[] =
    u"　ユウセンド 1 ノ　基準になるｺｳﾓｸﾊﾞﾝｺﾞｳｦ　ﾆｭｳﾘｮｸｼﾃｸﾀﾞｻｲ　ｼﾃｲｺｳﾓｸ　ｦ　ﾌﾔｽﾄｷﾜ　"
    u"ｼﾀﾔｼﾞﾙｼｷｰ　ｦｼﾃｸﾀﾞｻｲ､セルニュウリョクテキストボックス。｡.";

// The range fixture's table (items 0 .. 9: ID, then A .. I) with the sort window open on it.
class KeyTableEditor : public MenuTest {
 protected:
  void start(int records = 12) {
    open(records);
    s().menu(f().mnuMSORT);
    s().wait(1);
  }
  FrmMSORT& w() { return frmMSORTSlot().object(); }
  platform::ui::Grid& grid() { return w().Grid1; }
  std::pair<int, int> cell() { return {grid().Row(), grid().Col()}; }
  Rows table() {
    Rows rows;
    for (int r = 0; r < grid().Rows(); ++r) {
      rows.emplace_back();
      for (int c = 0; c <= 3; ++c) rows.back().push_back(grid().cellText(r, c));
    }
    return rows;
  }
  void enter(const Text& text) {
    s().type(text);
    s().key("Enter");
  }
  void paced() { s().wait(1); }
};

TEST_F(KeyTableEditor, OpensOnTheFirstKeysItemNumberAndSaysIt) {
  start();
  EXPECT_EQ(focused(), &w().Text1);
  EXPECT_EQ(table(), (Rows{{u"優先度", u"項目N0", u"項目名", u"A/D"}, {u" 1", u"", u"", u""}}));
  EXPECT_EQ(cell(), std::make_pair(1, 1));
  EXPECT_EQ(w().Label2.Caption(), u"*A/DのAは昇順､Dは降順");
  EXPECT_EQ(lastSaid(), kSortItemPrompt);
}

// Each keystroke in turn: what the box shows, what the cell holds, whether it beeped.
TEST_F(KeyTableEditor, EveryKeystrokeIsNormalisedWrittenThroughAndChecked) {
  start();
  struct Step {
    const char* what;
    Text typed;  // typed into the box; empty: the key below is pressed
    const char* key;
    Text box, cellText;
    std::pair<int, int> cell;
    bool beeps;
  } steps[] = {
      {"an item number", u"1", nullptr, u"1", u"1", {1, 1}, false},
      {"past the last item", u"5", nullptr, u"", u"", {1, 1}, true},
      {"a full-width digit", u"３", nullptr, u"3", u"3", {1, 1}, false},
      {"Ctrl+Right empties the cell and moves", u"", "Ctrl+Right", u"", u"", {1, 3}, false},
      {"neither A nor D", u"x", nullptr, u"", u"", {1, 3}, true},
      {"a small a", u"a", nullptr, u"A", u"A", {1, 3}, false},
      {"a second letter", u"d", nullptr, u"", u"", {1, 3}, true},
      {"a full-width small d", u"ｄ", nullptr, u"D", u"D", {1, 3}, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const int before = beeps();
    if (step.key) {
      s().key(step.key);
    } else {
      s().type(step.typed);
    }
    EXPECT_EQ(w().Text1.Text(), step.box);
    EXPECT_EQ(grid().Text(), step.cellText);
    EXPECT_EQ(cell(), step.cell);
    EXPECT_EQ(beeps() - before, step.beeps ? 1 : 0);
  }
  EXPECT_EQ(grid().cellText(1, 1), u"");
  s().key("Backspace");
  paced();
  s().type(u"a");
  EXPECT_EQ(lastSaid(), u"A。｡.");
}

TEST_F(KeyTableEditor, EnterFillsInTheItemNameAndMovesOn) {
  start();
  enter(u"2");
  EXPECT_EQ(grid().cellText(1, 1), u"2");
  EXPECT_EQ(grid().cellText(1, 2), u"B");
  EXPECT_EQ(cell(), std::make_pair(1, 3));
  EXPECT_EQ(w().Text1.Text(), u"");
  EXPECT_EQ(w().Label2.Caption(), u"Ａ昇順(ABC..)またはＤ降順（zxy..）を記入");
  enter(u"a");  // the last row: back to its item number, no row added
  EXPECT_EQ(cell(), std::make_pair(1, 1));
  EXPECT_EQ(grid().Rows(), 2);
  EXPECT_EQ(w().Label2.Caption(), u"並べ替え基準となる項目番号を");
  // the box starts empty on a filled cell, which keeps its text; Enter on it keeps it too
  EXPECT_EQ(w().Text1.Text(), u"");
  EXPECT_EQ(grid().Text(), u"2");
  s().key("Enter");
  EXPECT_EQ(table()[1], (std::vector<Text>{u" 1", u"2", u"B", u"A"}));
  s().key("Down");
  s().key("Left");
  enter(u" 0 ");
  EXPECT_EQ(table()[2], (std::vector<Text>{u" 2", u"0", u"ID", u""}));
  s().key("Up");
  s().key("Enter");  // the direction of a row above the last: down to the next key
  EXPECT_EQ(cell(), std::make_pair(2, 1));
}

TEST_F(KeyTableEditor, RowsComeAndGoByKeysAndTheEdgesBeep) {
  start();
  struct Step {
    const char* key;
    int rows;
    std::pair<int, int> cell;
    bool beeps;
  } steps[] = {
      {"Up", 2, {1, 1}, true},    {"Left", 2, {1, 1}, true},  {"Right", 2, {1, 3}, false},
      {"Right", 2, {1, 3}, true}, {"Down", 3, {2, 3}, false}, {"Down", 4, {3, 3}, false},
      {"Up", 3, {2, 3}, false},   {"Up", 2, {1, 3}, false},   {"Down", 3, {2, 3}, false},
      {"Left", 3, {2, 1}, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.key);
    const int before = beeps();
    s().key(step.key);
    EXPECT_EQ(grid().Rows(), step.rows);
    EXPECT_EQ(cell(), step.cell);
    EXPECT_EQ(beeps() - before, step.beeps ? 1 : 0);
  }
  EXPECT_EQ(grid().cellText(2, 0), u" 2");
  // a last row with something in it stays
  s().type(u"4");
  s().key("Up");
  EXPECT_EQ(grid().Rows(), 3);
  EXPECT_EQ(cell(), std::make_pair(1, 1));
  EXPECT_EQ(grid().cellText(2, 1), u"4");
}

TEST_F(KeyTableEditor, RowsAreInsertedAndDeletedWithTheirNumbers) {
  start();
  enter(u"1");
  enter(u"a");
  s().key("Down");
  enter(u"2");
  enter(u"d");
  s().key("Up");
  ASSERT_EQ(cell(), std::make_pair(1, 1));
  s().key("Ctrl+Shift+Insert");
  EXPECT_EQ(table(), (Rows{{u"優先度", u"項目N0", u"項目名", u"A/D"},
                           {u" 1", u"", u"", u""},
                           {u" 2", u"1", u"A", u"A"},
                           {u" 3", u"2", u"B", u"D"}}));
  EXPECT_EQ(cell(), std::make_pair(1, 1));
  s().key("Ctrl+Shift+Delete");
  EXPECT_EQ(table(), (Rows{{u"優先度", u"項目N0", u"項目名", u"A/D"},
                           {u" 1", u"1", u"A", u"A"},
                           {u" 2", u"2", u"B", u"D"}}));
  EXPECT_EQ(cell(), std::make_pair(1, 1));
  EXPECT_EQ(w().Text1.Text(), u"");
  // the last row goes only by Up while blank
  s().key("Down");
  const int before = beeps();
  s().key("Ctrl+Shift+Delete");
  EXPECT_EQ(beeps() - before, 1);
  EXPECT_EQ(grid().Rows(), 3);
}

TEST_F(KeyTableEditor, TheItemListPutsItsNumberIntoTheCell) {
  start();
  s().key("Ctrl+L");
  ASSERT_TRUE(frmItemListSlot().isLoaded());
  s().key("Down");
  s().key("Down");
  s().key("Enter");
  EXPECT_FALSE(frmItemListSlot().isLoaded());
  EXPECT_EQ(w().Text1.Text(), u"1");
  EXPECT_EQ(grid().cellText(1, 1), u"1");
  EXPECT_EQ(speech().dialogAnswer, 0);
}

TEST_F(KeyTableEditor, CellsKeysAndButtonsSayThemselves) {
  start();
  const Text boxWords = u"､セルニュウリョクテキストボックス。｡.";
  struct Step {
    const char* key;
    Text said;
  } steps[] = {
      {"Right",
       u"　ユウセンド 1 ノ　昇順の場合 A　降順の場合 D ｦ　ﾆｭｳﾘｮｸｼﾃｸﾀﾞｻｲ　ｼﾃｲｺｳﾓｸ　ｦ　ﾌﾔｽﾄｷﾜ　"
       u"ｼﾀﾔｼﾞﾙｼｷｰ　ｦｼﾃｸﾀﾞｻｲ" +
           boxWords},
      {"Ctrl+Shift+S",
       u"ｲﾏﾉ セル ﾜ ﾌﾞﾗﾝｸﾃﾞｽ 。　ユウセンド 1 ノ　昇順の場合 Ａ　降順の場合 "
       u"Ｄ　ｦ　ﾆｭｳﾘｮｸｼﾃｸﾀﾞｻｲ　" +
           boxWords},
      {"Left", kSortItemPrompt},
      {"Ctrl+Shift+PageDown",
       u"ﾅﾗﾍﾞｶｴｼﾞｮｳｹﾝﾋｮｳ　ﾉ　ｷｼﾞｭﾂﾆｼﾀｶﾞｯﾃ ｷﾞｮｳ　並べ替えたﾌｧｲﾙｻｸｾｲしますナンバンのｺｳﾓｸのﾃﾞｰﾀを"
       u"ｷｼﾞｭﾝにしてならべかえるか？　昇順（あいうえおジュン）か？　降順（おえういあ　のジュン）か"
       u"？"
       u"をｼﾃｲして下さい 優先順位をつけて多重ならべかえ指定できます優先順位はﾅﾗﾍﾞｶｴｼﾞｮｳｹﾝﾋｮｳの、"
       u"ﾊｼﾞﾒがもっとも高いです　。｡."},
      {"Ctrl+Shift+A", u"多重並べ替え。｡."},
      {"Tab", u"実行コマンドボタン。｡."},
      {"Shift+PageDown", u"実行コマンドボタン。｡."},
      {"Tab", u"キャンセルコマンドボタン。｡."},
      {"Tab",
       u"　ユウセンド 1 ノ　基準になるｺｳﾓｸﾊﾞﾝｺﾞｳｦ　ﾆｭｳﾘｮｸｼﾃｸﾀﾞｻｲ　ｼﾃｲｺｳﾓｸ　ｦ　ﾌﾔｽﾄｷﾜ　"
       u"ｼﾀﾔｼﾞﾙｼｷｰ　ｦｼﾃｸﾀﾞｻｲ" +
           boxWords},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.key);
    paced();
    s().key(step.key);
    EXPECT_EQ(lastSaid(), step.said);
  }
  s().type(u"7");
  paced();
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(),
            u"7。ｲﾏﾉ セル　ｦ ﾖﾐｱｹﾞﾏｼﾀ。 　ユウセンド 1 ノ　ﾅﾗﾍﾞｶｴｷｼﾞｭﾝｺｳﾓｸﾊﾞﾝｺﾞｳ　ｦ　"
            u"ﾆｭｳﾘｮｸｼﾃｸﾀﾞｻｲ　" +
                boxWords);
}

// After a fault is told, what the user types goes into the faulty cell alone, not after the
// text the box held for the cell typed last.
TEST_F(KeyTableEditor, AFaultyCellIsEnteredAfresh) {
  start();
  enter(u"1");
  enter(u"a");
  s().key("Down");
  s().key("Right");
  s().type(u"d");
  s().click(w().Command1);
  EXPECT_EQ(closeMessage(), (std::pair<Text, Text>{u"検索条件表の誤り", u"キー項目無記入"}));
  EXPECT_EQ(cell(), std::make_pair(2, 1));
  EXPECT_EQ(focused(), &w().Text1);
  s().type(u"3");
  EXPECT_EQ(grid().cellText(2, 1), u"3");
  EXPECT_EQ(grid().cellText(2, 3), u"D");
}

TEST_F(KeyTableEditor, CancelLeavesTheRecordsAndGivesUpTheRange) {
  start();
  const std::string table = readHost("t.txt");
  s().call([] { setRange(2, 3, 5, 0, 0); });
  enter(u"1");
  enter(u"d");
  s().key("Esc");
  EXPECT_FALSE(frmMSORTSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(sheet().rangeLastRecord, 0);
  EXPECT_FALSE(sheetForm().LblMUSK.Visible());
  EXPECT_EQ(readHost("t.txt"), table);
  EXPECT_EQ(focused(), &f().txtinputbox);
}

// Keys typed in the window sort a record range in place: the IDs of records 10 to 20 descending.
TEST_F(KeyTableEditor, TypedKeysSortARecordRange) {
  start(25);
  const std::string table = readHost("t.txt");
  s().call([] { setRange(2, 10, 20, 0, 0); });
  enter(u"0");
  enter(u"d");
  s().click(w().Command1);
  s().settle();
  std::vector<int> ids(25);
  std::iota(ids.begin(), ids.end(), 1);
  std::reverse(ids.begin() + 9, ids.begin() + 20);
  EXPECT_EQ(fileIds(), ids);
  EXPECT_EQ(readHost("pim.$$$"), table);
  EXPECT_FALSE(frmMSORTSlot().isLoaded());
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(storage().currentRecord, 1);
  EXPECT_EQ(storage().currentItem, 0);
}

}  // namespace
}  // namespace zob
