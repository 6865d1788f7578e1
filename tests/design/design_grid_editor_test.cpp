// The design grid's editor from the keyboard, on the new-table defaults (items 0 .. 9, "ID No" 6
// and "item. 1" .. "item. 9" 16 wide, all "L"): one case a row, each from a fresh form.

#include <functional>
#include <optional>

#include "design_fixture.h"
#include "speech/frm_ok.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// Types keys into the design grid's cell editor and compares the grid, the count box, the stored
// item count, the cursor, the beeps and the speech with what is expected. The first test is a
// table of cases: each holds its keys as a lambda, and the fixture's run plays them in a session
// that it begins and ends itself. The other two tests set the item count first and drive the form
// directly. Grid row 0 is the heading and item n sits in row n + 1, so an item count of 9 goes
// with 11 rows.
struct EditorCase {
  const char* what;
  std::function<void()> keys;
  // Only the rows listed are compared. An item with three empty cells reads "||".
  std::vector<std::pair<int, Text>> rows;  // grid row, "name|align|width"
  int itemCount;
  int row, col;  // the cursor afterwards
  int beeps;     // beeps the keys gave
  Text said;     // the last speech, "" for none checked
  // Without a value the case also demands that no message came up, since run compares the two
  // optionals.
  std::optional<std::pair<Text, Text>> message =
      std::nullopt;  // the message dialog, title and text
};

class DesignGridEditor : public DesignFormTest {
 protected:
  // Plays one case. The keys run between two readings of the beep counter, so beeps from opening
  // the form do not count.
  void run(const EditorCase& c) {
    SCOPED_TRACE(c.what);
    begin(u"");
    openNewTableForm();
    s().wait(1);
    int beeps = beepsNow();
    c.keys();
    std::optional<std::pair<Text, Text>> shown;
    // The message has to be read before Enter closes it, and closed before the focus check below,
    // which wants the edit box focused again.
    if (frmOKSlot().isLoaded()) {
      shown = std::make_pair(frmOK().Caption(), frmOK().Label1.Caption());
      s().key("Enter");
    }
    EXPECT_EQ(shown, c.message);
    for (const auto& [row, line] : c.rows)
      EXPECT_EQ(cell(row, 1) + u"|" + cell(row, 2) + u"|" + cell(row, 3), line) << "row " << row;
    EXPECT_EQ(storage().itemCount, c.itemCount);
    // The count is the number of the last item, so the rows are that plus one for item 0 and one
    // for the heading.
    EXPECT_EQ(d().Grid1.Rows(), c.itemCount + 2);
    EXPECT_EQ(d().Text1.Text(), platform::Str(c.itemCount));
    EXPECT_EQ(d().Grid1.Row(), c.row);
    EXPECT_EQ(d().Grid1.Col(), c.col);
    EXPECT_EQ(focused(), &d().itemin);
    EXPECT_EQ(beepsNow() - beeps, c.beeps);
    if (!c.said.empty()) {
      EXPECT_EQ(lastSaid(), c.said + u"。｡.");
    }
    s().end();
  }
};

TEST_F(DesignGridEditor, KeysOfTheEditBox) {
  const EditorCase cases[] = {
      {"Enter stores each column and moves on to the next item's name",
       [this] {
         // Row 3 is item 2. Its three cells are filled in turn, "r" being stored as R and the
         // full-width １０ as 10, and the cursor ends on the name in row 4.
         at(3, 1);
         put(u"氏名");
         put(u"r");
         s().wait(1);
         put(u"１０");
       },
       {{3, u"氏名|R|10"}},
       9,
       4,
       1,
       0,
       u"項目3の項目名を記入してください､項目区切り設定ヒョウ入力テキストボックス"},
      {"a full-width Ｌ is stored as L",
       [this] {
         at(2, 2);
         put(u"Ｌ");
       },
       {{2, u"item. 1|L|16"}},
       9,
       2,
       3,
       0,
       u""},
      {"a width of 254 is taken",
       [this] {
         at(2, 3);
         put(u"254");
       },
       {{2, u"item. 1|L|254"}},
       9,
       3,
       1,
       0,
       u""},
      {"a width of 255 is refused in front of the prompt",
       [this] {
         // Enter leaves the refused 255 in the cell and the cursor on it, unlike Down further
         // below, which keeps the old width.
         at(2, 3);
         put(u"255");
       },
       {{2, u"item. 1|L|255"}},
       9,
       2,
       3,
       2,
       u"再入力、項目幅が長い。項目1の項目幅を入力してください"},
      {"a width of 0 is refused",
       [this] {
         at(2, 3);
         put(u"0");
       },
       {},
       9,
       2,
       3,
       2,
       u"再入力、項目幅は１以上を。項目1の項目幅を入力してください"},
      {"a width without digits is refused",
       [this] {
         at(2, 3);
         put(u"abc");
       },
       {},
       9,
       2,
       3,
       2,
       u"再入力、項目幅は１以上を。項目1の項目幅を入力してください"},
      {"an empty box in 上書 mode empties the cell and is refused",
       [this] {
         at(2, 2);
         s().key("Insert");
         // The mode takes effect when a cell is entered, so the same cell is entered again to get
         // the empty box.
         at(2, 2);
         s().key("Enter");
       },
       {{2, u"item. 1||16"}},
       9,
       2,
       2,
       3,
       u"再入力、ＬかＲのみ記入。項目1の配置を示すRまたはＬを入力してください"},
      {"Enter on a row of empty cells checks nothing, and on the last width tells the items are "
       "done",
       [this] {
         // Down adds item 10 in row 11. The three Enters then pass its name, side and width, and
         // the last one brings the message and returns the cursor to the name.
         at(10, 1);
         s().key("Down");
         s().key("Enter");
         s().key("Enter");
         s().key("Enter");
       },
       {{11, u"||"}},
       10,
       11,
       1,
       1,
       u"",
       std::make_pair(
           Text(u"項目数の増加"),
           Text(u"設定された項目数の記入を終えました。項目数を増やす場合は↓を押して下さい"
                u"。"))},
      {"Down on the last row adds an empty item in the same column",
       [this] {
         at(10, 3);
         s().key("Down");
       },
       {{11, u"||"}},
       10,
       11,
       3,
       0,
       u""},
      {"Down says the prompt of the item it reaches",
       [this] {
         at(3, 1);
         s().wait(1);
         s().down("Down");
       },
       {},
       9,
       4,
       1,
       0,
       u"項目3の項目名を記入してください､項目区切り設定ヒョウ入力テキストボックス"},
      {"Up from an added item still empty drops it",
       [this] {
         // The added row goes again because nothing was typed in it: the count returns from 10 to
         // 9 and the cursor to row 10, in the same column.
         at(10, 3);
         s().key("Down");
         s().key("Up");
       },
       {},
       9,
       10,
       3,
       0,
       u""},
      {"Up on item 0 beeps",
       [this] {
         at(1, 2);
         s().key("Up");
       },
       {},
       9,
       1,
       2,
       1,
       u""},
      {"Down leaves a refused width where it is",
       [this] {
         at(2, 3);
         typeName(u"300");
         s().key("Down");
       },
       {{2, u"item. 1|L|16"}},
       9,
       2,
       3,
       1,
       u"",
       std::make_pair(Text(u""), Text(u"項目幅が長すぎます"))},
      {"Shift+Down on the last row adds an item and counts its name up",
       [this] {
         at(10, 1);
         s().key("Shift+Down");
       },
       {{10, u"item. 9|L|16"}, {11, u"item. 10|L|16"}},
       10,
       11,
       1,
       0,
       u""},
      {"Shift+Down makes 第4回 of 第3回",
       [this] {
         at(3, 1);
         put(u"第3回");
         // Storing the name moved the cursor on, and Shift+Down copies only from the name column,
         // so the cursor is put back first.
         at(3, 1);
         s().key("Shift+Down");
       },
       {{3, u"第3回|L|16"}, {4, u"第4回|L|16"}},
       9,
       4,
       1,
       0,
       u""},
      {"Shift+Down makes A1B3 of A1B2",
       [this] {
         // Of several numbers in a name the last is counted up: the 2 becomes 3 and the 1 stays.
         at(4, 1);
         put(u"A1B2");
         at(4, 1);
         s().key("Shift+Down");
       },
       {{4, u"A1B2|L|16"}, {5, u"A1B3|L|16"}},
       9,
       5,
       1,
       0,
       u""},
      {"Shift+Down makes x10 of x09 and copies a name without digits unchanged",
       [this] {
         // "ID No" has no digits, so row 2 becomes an exact copy, width 6 included. In x09 the
         // carry uses up the leading zero, giving x10 and not x010.
         at(1, 1);
         s().key("Shift+Down");
         at(5, 1);
         put(u"x09");
         at(5, 1);
         s().key("Shift+Down");
       },
       {{2, u"ID No|L|6"}, {6, u"x10|L|16"}},
       9,
       6,
       1,
       0,
       u""},
      {"Shift+Down in another column does nothing",
       [this] {
         at(3, 2);
         s().key("Shift+Down");
       },
       {{4, u"item. 3|L|16"}},
       9,
       3,
       2,
       0,
       u""},
      {"Shift+Ctrl+Ins makes the current item an empty one and moves the others down",
       [this] {
         // Row 4 is item 3. It becomes an item without name or side and with width 0, the old item
         // 3 goes to row 5 and item 9 to row 11, and the cursor moves to the name column.
         at(4, 2);
         s().wait(1);
         s().key("Ctrl+Shift+Insert");
       },
       {{3, u"item. 2|L|16"}, {4, u"||0"}, {5, u"item. 3|L|16"}, {11, u"item. 9|L|16"}},
       10,
       4,
       1,
       0,
       u"だい3項目に項目が挿入されました。項目名などを設定してください。"},
      {"Shift+Ctrl+Ins keeps what was typed above it",
       [this] {
         at(2, 1);
         put(u"氏名");
         at(6, 1);
         s().key("Ctrl+Shift+Insert");
       },
       {{2, u"氏名|L|16"}, {6, u"||0"}, {7, u"item. 5|L|16"}},
       10,
       6,
       1,
       0,
       u""},
      {"Shift+Ctrl+Del moves the later items up",
       [this] {
         // Item 3 goes, so row 4 now shows item. 4 and item. 9 moves from row 10 to row 9.
         at(4, 3);
         s().wait(1);
         s().key("Ctrl+Shift+Delete");
       },
       {{3, u"item. 2|L|16"}, {4, u"item. 4|L|16"}, {9, u"item. 9|L|16"}},
       8,
       4,
       1,
       0,
       u"だい3項目が削除され、以後の項目が前詰めされました。"},
      {"Shift+Ctrl+Del on the last item leaves the cursor on the new last one",
       [this] {
         at(10, 1);
         s().wait(1);
         s().key("Ctrl+Shift+Delete");
       },
       {{9, u"item. 8|L|16"}},
       8,
       9,
       1,
       0,
       u"だい8項目が削除され、以後の項目が前詰めされました。"},
      {"a click on the mode label with speech on keeps 挿入",
       [this] {
         at(2, 1);
         s().click(d().Label9);
       },
       {},
       9,
       2,
       1,
       1,
       u""},
  };
  for (const EditorCase& c : cases) run(c);
}

TEST_F(DesignGridEditor, InsKeyTogglesTheModeAndDelWithOnlyItemZeroBeeps) {
  begin(u"");
  openNewTableForm();
  s().click(d().Text1);
  // A count of 0 still leaves item 0, hence the two rows expected below.
  typeName(u"0");
  s().key("Tab");
  ASSERT_EQ(storage().itemCount, 0);
  at(1, 1);
  EXPECT_EQ(d().itemin.Text(), u"ID No");
  s().key("Insert");
  EXPECT_EQ(d().Label9.Caption(), u"上書");
  // Entering the cell again shows the mode at work: the box was filled with "ID No" before and is
  // empty now.
  at(1, 1);
  EXPECT_EQ(d().itemin.Text(), u"");
  int beeps = beepsNow();
  // Item 0 is the only one left, so the delete is refused with a beep and the grid keeps its two
  // rows.
  s().key("Ctrl+Shift+Delete");
  EXPECT_EQ(beepsNow(), beeps + 1);
  EXPECT_EQ(d().Grid1.Rows(), 2);
  s().key("Insert");
  EXPECT_EQ(d().Label9.Caption(), u"挿入");
}

// Each way of adding an item stops at item 254, the highest number the count box takes too.
TEST_F(DesignGridEditor, NoItemPastItem254) {
  begin(u"");
  openNewTableForm();
  s().click(d().Text1);
  typeName(u"254");
  s().key("Tab");
  // Items 0 to 254 make 255 rows, and the heading one more.
  ASSERT_EQ(d().Grid1.Rows(), 256);
  at(255, 1);
  for (const char* key : {"Down", "Shift+Down", "Ctrl+Shift+Insert"}) {
    SCOPED_TRACE(key);
    int beeps = beepsNow();
    s().key(key);
    EXPECT_EQ(beepsNow(), beeps + 1);
    EXPECT_EQ(storage().itemCount, 254);
    EXPECT_EQ(d().Grid1.Rows(), 256);
    EXPECT_EQ(d().Grid1.Row(), 255);
  }
  // Inserting in the middle would push item 254 past the limit, so it is refused there as well as
  // on the last row.
  at(3, 1);
  s().key("Ctrl+Shift+Insert");
  EXPECT_EQ(d().Grid1.Rows(), 256);
}

}  // namespace
}  // namespace zob
