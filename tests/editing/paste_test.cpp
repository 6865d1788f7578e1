// Pastes of the clip file over the table and as inserted records, the undo of the last paste,
// and what a damaged clip file, a stop or a failure leave.

#include "editing/paste.h"

#include <filesystem>
#include <functional>

#include "../sheet/sheet_test_fixture.h"
#include "editing/clip_file.h"
#include "platform/files/file_system.h"
#include "platform/files/work_file.h"
#include "sheet/open_sequence.h"
#include "sheet/sheet_state.h"
#include "speech/frm_doe.h"
#include "speech/frm_ok.h"
#include "speech/speech_state.h"
#include "storage/storage_state.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

// Items: ID R4, A and B L3, C L10, D R5, E L5 (30 bytes).
class PasteTest : public SheetTest {
 protected:
  static Bytes row(int k) {
    Bytes id = std::to_string(k);
    return Bytes(4 - id.size(), ' ') + id + "a" + std::to_string(k % 10) + " b" +
           std::to_string(k % 10) + " " + "c" + std::to_string(k % 10) + "        " + "   d" +
           std::to_string(k % 10) + "e" + std::to_string(k % 10) + "   ";
  }
  void open(int records = 10) {
    std::vector<Bytes> data;
    for (int k = 1; k <= records; ++k) data.push_back(row(k));
    writeItems("t",
               {{u"ID", u"R", 4},
                {u"A", u"L", 3},
                {u"B", u"L", 3},
                {u"C", u"L", 10},
                {u"D", u"R", 5},
                {u"E", u"L", 5}},
               data);
    begin(u"t.txt");
    s().wait(1);
  }
  Bytes recordData(long n) const { return readHost("t.txt").substr((n - 1) * 256, 254); }
  long records() const { return static_cast<long>(readHost("t.txt").size() / 256); }
  void clip(const std::string& cells, long recordsInClip, long itemsInClip) {
    std::string text = " " + std::to_string(recordsInClip) + " \r\n";
    for (long r = 1; r <= recordsInClip; ++r) text += " " + std::to_string(r) + " \r\n";
    text += " " + std::to_string(itemsInClip) + " \r\n";
    for (long i = 1; i <= itemsInClip; ++i) text += " " + std::to_string(i) + " \r\n";
    writeHost("PIMCLip", text + cells);
  }
  void choose(platform::ui::Menu Form1::*command) {
    s().menu(f().*command);
    s().settle();
  }
  // The table's paste-undo file; "" before its first paste.
  std::string tableUndoFile() const {
    return std::filesystem::exists(host("t.txt.~zu")) ? readHost("t.txt.~zu") : "";
  }
  void undo() {
    s().menu(f().mnuDEPAST);
    s().key("Enter");  // OK to the question
    s().settle();
  }
};

TEST(ClipLines, ReadBackAsWritten) {
  EXPECT_EQ(numberLine(12), " 12 ");
  EXPECT_EQ(numberLine(-3), "-3 ");
  EXPECT_EQ(quotedLine("ab "), "\"ab \"");
  struct Case {
    std::string line;
    std::optional<long> number;
    std::optional<std::string> quoted;
  };
  const std::vector<Case> cases = {
      {" 12 ", 12, std::nullopt},
      {"-3 ", -3, std::nullopt},
      {"1 2", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"\"ab \"", std::nullopt, "ab "},
      {"\"\"", std::nullopt, ""},
      {"\"say \"hi\" \"", std::nullopt, "say \"hi\" "},  // a cell holding double quotes
      {"\"abc", std::nullopt, std::nullopt},
      {"99999999999999999999", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(readNumberLine(c.line), c.number);
    std::optional<std::string_view> quoted = readQuotedLine(c.line);
    EXPECT_EQ(quoted ? std::optional<std::string>(*quoted) : std::nullopt, c.quoted);
  }
}

TEST_F(PasteTest, AClipOfItemsOneAndTwoDesignatedBackwardsHoldsTheirCellsAndTheClipboardText) {
  std::vector<Bytes> data = {"   1xx yy ", "   2ab cd ", "   3ef gh "};
  writeItems("t", {{u"ID", u"R", 4}, {u"A", u"L", 3}, {u"B", u"L", 3}}, data);
  begin(u"t.txt");
  s().wait(1);
  moveTo(3, 2);
  for (const char* key : {"Shift+Up", "Up", "Left", "Enter"}) s().key(key);
  choose(&Form1::mnuCLIP);
  EXPECT_EQ(
      readHost("PIMCLip"),
      " 2 \r\n 2 \r\n 3 \r\n 2 \r\n 1 \r\n 2 \r\n\"ab \"\r\n\"cd \"\r\n\"ef \"\r\n\"gh \"\r\n");
  EXPECT_EQ(s().host().clipboardText(), u"ab cd ef gh 。｡.");
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(sheet().rangeFirstRecord, 0);
}

TEST_F(PasteTest, APasteOnTheLastRecordAddsOneAndItsUndoLeavesItBlank) {
  open(10);
  clip("\"X1 \"\r\n\"X2 \"\r\n", 2, 1);
  const Bytes old10 = recordData(10);
  moveTo(10, 1);
  choose(&Form1::mnuPAST);
  EXPECT_EQ(records(), 11);
  EXPECT_EQ(recordData(10), Bytes("  10X1 ") + old10.substr(7));
  EXPECT_EQ(recordData(11), Bytes("    X2 ") + Bytes(247, ' '));
  EXPECT_EQ(tableUndoFile(),
            " 10 \r\n\"" + old10.substr(0, 30) + "\"\r\n\"" + Bytes(30, ' ') + "\"\r\n");
  EXPECT_EQ(storage().currentRecord, 10);
  EXPECT_EQ(f().txtinputbox.Text(), u"X1 ");
  EXPECT_FALSE(frmDOESlot().isLoaded());

  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(time);
    undo();
    EXPECT_EQ(records(), 11);
    EXPECT_EQ(recordData(10), old10);
    EXPECT_EQ(recordData(11), Bytes(254, ' '));
    EXPECT_FALSE(tableUndoFile().empty());
  }
}

TEST_F(PasteTest, CellsAreFittedByTheTargetItemsWidthAndAlignment) {
  struct Case {
    int item;
    Bytes cell;
  };
  // "abc" copied from the left-aligned item of width 10 keeps its seven blanks.
  for (const Case& c : {Case{4, "     "}, Case{5, "abc  "}}) {
    SCOPED_TRACE(c.item);
    open(3);
    clip("\"abc       \"\r\n", 1, 1);
    moveTo(2, c.item);
    choose(&Form1::mnuPAST);
    EXPECT_EQ(recordData(2).substr(c.item == 4 ? 20 : 25, 5), c.cell);
  }
}

TEST_F(PasteTest, ACellPastBeyondTheLastItemIsDroppedAndEachClipRecordStartsAtItsFirstCell) {
  std::string cells;
  for (int r = 1; r <= 3; ++r)
    for (int i = 1; i <= 4; ++i) cells += "\"" + std::to_string(r) + std::to_string(i) + "\"\r\n";
  for (bool insert : {false, true}) {
    SCOPED_TRACE(insert ? "insert" : "overwrite");
    open(5);
    clip(cells, 3, 4);
    moveTo(2, 4);  // itemCount - 1
    choose(insert ? &Form1::mnuIPASTE : &Form1::mnuPAST);
    for (int r = 1; r <= 3; ++r) {
      Bytes d = std::to_string(r);
      Bytes rec = recordData(1 + r);
      EXPECT_EQ(rec.substr(20, 10), "   " + d + "1" + d + "2   ") << r;
      if (insert) {
        EXPECT_EQ(rec.substr(0, 20), Bytes(20, ' '));
      }
    }
    EXPECT_EQ(records(), insert ? 8 : 5);
    if (insert) {
      EXPECT_EQ(recordData(5), row(2).substr(0, 30) + Bytes(224, ' '));
      std::string undoFile = " 2 \r\n";
      for (int k = 0; k < 3; ++k) undoFile += "\"" + Bytes(254, ' ') + "\"\r\n";
      EXPECT_EQ(tableUndoFile(), undoFile);
    }
  }
}

TEST_F(PasteTest, ADamagedOrMissingClipFileIsRefusedAndNothingIsWritten) {
  struct Case {
    const char* what;
    std::optional<std::string> clipFile;
  };
  const std::vector<Case> cases = {
      {"missing", std::nullopt},
      {"shorter than its counts", " 2 \r\n 1 \r\n 2 \r\n 1 \r\n 1 \r\n\"a\"\r\n"},
      {"a bad count", " x \r\n"},
      {"a count of 0", " 0 \r\n 1 \r\n 1 \r\n"},
      {"a bad cell line", " 1 \r\n 1 \r\n 1 \r\n 1 \r\nabc\r\n"},
      {"a bad record number", " 1 \r\n one \r\n 1 \r\n 1 \r\n\"a\"\r\n"},
  };
  for (bool insert : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (insert ? " insert" : " overwrite"));
      open(3);
      std::filesystem::remove(host("PIMCLip"));
      if (c.clipFile) writeHost("PIMCLip", *c.clipFile);
      writeHost("t.txt.~zu", "earlier");
      const std::string before = readHost("t.txt");
      s().menu(insert ? f().mnuIPASTE : f().mnuPAST);
      auto [title, message] = closeMessage();
      EXPECT_EQ(title, insert ? u"ｸﾘｯﾌﾟ範囲の指定" : u"クリップファイルなし");
      EXPECT_EQ(message, insert ? Text(u"張り付けるべきｸﾘｯﾌﾟﾌｧｲﾙがありません。矢印またはshift+"
                                       u"矢印でClip範囲を指定した上で本ﾒﾆｭｰを選択して下さい.")
                                : Text(u"張り付けるべきｸﾘｯﾌﾟﾌｧｲﾙがありません"));
      EXPECT_EQ(readHost("t.txt"), before);
      EXPECT_EQ(readHost("t.txt.~zu"), "earlier");
    }
  }
}

TEST_F(PasteTest, AStoppedPasteLeavesTheTableAndTheLastCompletedUndo) {
  for (bool insert : {false, true}) {
    SCOPED_TRACE(insert ? "insert" : "overwrite");
    open(40);
    clip("\"Z\"\r\n", 1, 1);
    writeHost("t.txt.~zu", " 1 \r\n\"earlier\"\r\n");
    const std::string before = readHost("t.txt");
    moveTo(5, 1);
    s().menu(insert ? f().mnuIPASTE : f().mnuPAST);
    ASSERT_TRUE(frmDOESlot().isLoaded());  // at the job's first yield
    EXPECT_EQ(frmDOESlot().object().Label1.Caption(),
              insert ? u"挿入張り付け作業中" : u"上書き張り付け作業中");
    s().click(frmDOESlot().object().Command1);
    s().settle();
    EXPECT_EQ(readHost("t.txt"), before);
    EXPECT_EQ(readHost("t.txt.~zu"), " 1 \r\n\"earlier\"\r\n");
    EXPECT_FALSE(speech().stopRequested);
    EXPECT_EQ(hostNames(), (std::vector<std::string>{"Kt.txt", "PIMCLip", "t.txt", "t.txt.~zu"}));
  }
}

// A folder in the place of the table's undo file: the paste is refused with its reason, and the
// table stays. (A link at a work file's name is passed by for the next number.)
TEST_F(PasteTest, AnUndoFileThatCannotBeMadeIsToldAndTheTableStays) {
  struct Case {
    const char* what;
    std::function<void()> plant;
    const char* name;
    Text reason;
  };
  const Case cases[] = {
      {"a folder", [this] { std::filesystem::create_directory(host("t.txt.~zu")); },
       "t.txt.~zu", u"ファイルかフォルダに読み書きできません。読み取り専用か、使用中です"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(3);
    clip("\"Z\"\r\n", 1, 1);
    c.plant();
    const std::string before = readHost("t.txt");
    moveTo(2, 1);
    s().menu(f().mnuPAST);
    auto [title, message] = closeMessage();
    EXPECT_EQ(title, u"実行時エラー");
    EXPECT_NE(message.find(c.reason), Text::npos) << platform::toUtf8(message);
    s().settle();
    EXPECT_EQ(readHost("t.txt"), before);
    EXPECT_FALSE(frmDOESlot().isLoaded());
    std::vector<std::string> names{"Kt.txt", "PIMCLip", c.name, "t.txt"};
    std::sort(names.begin(), names.end());
    EXPECT_EQ(hostNames(), names);
    std::filesystem::remove(host(c.name));
  }
}

// After the undo the cell box is heard as it is: the pasted text it held before is not said, so
// that Esc, meant to clear a text the box no longer holds, does not end the run.
TEST_F(PasteTest, TheCellBoxIsHeardWithItsOwnTextAfterAnUndo) {
  open(3);
  clip("\"R1\"\r\n", 1, 1);
  moveTo(2, 1);
  choose(&Form1::mnuPAST);
  ASSERT_EQ(f().txtinputbox.Text(), u"R1 ");
  s().wait(1);
  const size_t before = session->journal().size();
  undo();
  s().wait(1);
  EXPECT_EQ(f().txtinputbox.Text(), u"");
  for (size_t i = before; i < session->journal().size(); ++i)
    EXPECT_EQ(session->journal()[i].find(u"R1"), Text::npos) << platform::toUtf8(session->journal()[i]);
}

// The table's paste is taken back whatever else is beside it: the work file of a paste another
// run is making, a file of the name all runs once shared.
TEST_F(PasteTest, UndoTakesBackTheTablesPasteWhateverOtherRunsLeftBesideIt) {
  open(10);
  const Bytes old5 = recordData(5);
  clip("\"aaa\"\r\n", 1, 1);
  moveTo(5, 1);
  choose(&Form1::mnuPAST);
  ASSERT_EQ(recordData(5).substr(4, 3), "aaa");
  platform::WorkFile otherRun(platform::fileSystem(), u"T:\\t.txt.~zu");
  writeHost(platform::toUtf8(otherRun.path().substr(3)), " 5 \r\n\"bbbb5\"\r\n");
  writeHost("PIMCLip.bak", " 5 \r\n\"bbbb5\"\r\n");
  undo();
  EXPECT_EQ(recordData(5), old5);
}

// The paste outlives the run: started again on the table, the program takes it back. A run on
// another table of the folder in between pastes and takes back its own paste, never the first's.
TEST_F(PasteTest, APasteIsTakenBackAfterARestartAndOnlyOnItsOwnTable) {
  open(10);
  writeItems("u", {{u"ID", u"R", 4}, {u"A", u"L", 3}}, {"   1xyz", "   2xyz"});
  const Bytes old5 = recordData(5);
  clip("\"aaa\"\r\n", 1, 1);
  moveTo(5, 1);
  choose(&Form1::mnuPAST);
  ASSERT_EQ(recordData(5).substr(4, 3), "aaa");
  EXPECT_EQ(std::filesystem::status(host("t.txt.~zu")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
      << "the cells the paste covered are read by no one else";
  const std::string pasted = readHost("t.txt");

  begin(u"u.txt");
  s().wait(1);
  const std::string uBefore = readHost("u.txt");
  clip("\"QQ\"\r\n", 1, 1);
  moveTo(2, 1);
  choose(&Form1::mnuPAST);
  ASSERT_NE(readHost("u.txt"), uBefore);
  undo();
  EXPECT_EQ(readHost("u.txt"), uBefore);
  EXPECT_EQ(readHost("t.txt"), pasted);

  begin(u"t.txt");
  s().wait(1);
  undo();
  EXPECT_EQ(recordData(5), old5);
}

// A paste-undo file nobody's paste made is not written back: a link to a file of the right form,
// or a second name of one, at the table's undo file's name.
TEST_F(PasteTest, AnUndoFileSomeoneElsePutThereIsNotWrittenBack) {
  struct Case {
    const char* what;
    void (*plant)(const std::string& at, const std::string& to);
  };
  const Case cases[] = {
      {"a link", [](const std::string& at, const std::string& to) {
         std::filesystem::create_symlink(to, at);
       }},
      {"a second name", [](const std::string& at, const std::string& to) {
         std::filesystem::create_hard_link(to, at);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(3);
    writeHost("planted", " 1 \r\n\"planted\"\r\n");
    c.plant(host("t.txt.~zu"), host("planted"));
    const std::string before = readHost("t.txt");
    s().menu(f().mnuDEPAST);
    s().key("Enter");
    auto [title, message] = closeMessage();
    EXPECT_EQ(message, u"最近張り付け操作をした形跡はありません");
    EXPECT_EQ(readHost("t.txt"), before);
    std::filesystem::remove(host("t.txt.~zu"));
    std::filesystem::remove(host("planted"));
  }
}

TEST_F(PasteTest, UndoAnswersThatNoPasteWasMadeWithoutAFileOrOnAnotherTableOfThisRun) {
  open(3);
  writeHost("PIMCLip.bak", " 1 \r\n\"from an earlier run\"\r\n");  // not this run's
  const std::string before = readHost("t.txt");
  s().menu(f().mnuDEPAST);
  s().key("Enter");
  auto [title, message] = closeMessage();
  EXPECT_EQ(title, u"張付け操作");
  EXPECT_EQ(message, u"最近張り付け操作をした形跡はありません");
  EXPECT_EQ(readHost("t.txt"), before);

  // A paste into this table, then another table opened: its records are not touched.
  clip("\"Q\"\r\n", 1, 1);
  moveTo(1, 1);
  choose(&Form1::mnuPAST);
  ASSERT_FALSE(tableUndoFile().empty());
  writeItems("u", {{u"ID", u"R", 4}, {u"A", u"L", 3}}, {"   1xyz"});
  s().call([] { ASSERT_FALSE(openTableFromDialog(u"\\u.txt", u"T", {}).failed()); });
  const std::string other = readHost("u.txt");
  s().menu(f().mnuDEPAST);
  s().key("Enter");
  std::tie(title, message) = closeMessage();
  EXPECT_EQ(message, u"最近張り付け操作をした形跡はありません");
  EXPECT_EQ(readHost("u.txt"), other);

  // Cancel asks nothing more and changes nothing.
  s().menu(f().mnuDEPAST);
  s().key("Esc");
  EXPECT_FALSE(frmOKSlot().isLoaded());
}

// The clip, the paste over the table, its undo and the insert paste as the user meets them:
// the speech, the table and the clip file.
TEST(PasteScenario, ClipPasteUndoAndInsert) {
  zob_test::expectGoldenRun("clip_paste_undo", "--drive D=. 'D:\\t.txt'");
}

}  // namespace
}  // namespace zob
