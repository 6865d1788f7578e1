// The scoring board's files: the lines a board becomes and the board lines give back, the file
// written whole and read back, and the board saved and read through the scoring form's buttons.

#include "scoring/score_board_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "scoring_fixture.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using Lines = std::vector<Text>;

// Rows 1 to 3 filled, row 4 empty, row 6 filled again: the file ends with row 3.
const ScoreBoard kBoard{u" 期末 ",
                        u" 4",
                        u"5 ",
                        u"",
                        u"7",
                        {{u" 1", u"a", u"2"},
                         {u"2", u" b,c ", u"3"},
                         {u"3", u"\"d\"", u"-1.5"},
                         {u" ", u"", u"  "},
                         {u"", u"", u""},
                         {u"1", u"x", u"9"}}};
const Lines kBoardLines{u"期末", u"4", u"5",   u"",  u"7", u"1",     u"a",
                        u"2",    u"2", u"b,c", u"3", u"3", u"\"d\"", u"-1.5"};

TEST(BoardFileContents, TheQuestionsEndBeforeTheFirstEmptyRow) {
  EXPECT_EQ(boardFileLines(kBoard), kBoardLines);
  ScoreBoard noQuestions = kBoard;
  noQuestions.questions.erase(noQuestions.questions.begin(), noQuestions.questions.begin() + 3);
  EXPECT_EQ(boardFileLines(noQuestions), (Lines{u"期末", u"4", u"5", u"", u"7"}));
  // A row with only its name typed counts as empty: the name is not kept.
  EXPECT_EQ(boardFileLines({u"", u"", u"", u"", u"", {{u"", u"", u""}, {u"1", u"a", u"1"}}}),
            (Lines{u"", u"", u"", u"", u""}));
}

TEST(BoardFileContents, LinesGiveBackTheBoardOrNothingWhenTheyCannotBeOne) {
  struct Case {
    const char* what;
    Lines lines;
    std::optional<size_t> questions;
  };
  auto with = [](Lines head, const Lines& more) {
    head.insert(head.end(), more.begin(), more.end());
    return head;
  };
  const Lines head{u"n", u"4", u"", u"", u""};
  const Case cases[] = {
      {"the lines written", kBoardLines, 3},
      {"the head alone", head, 0},
      {"a line of the head missing", Lines{u"n", u"4", u"", u""}, std::nullopt},
      {"nothing at all", Lines{}, std::nullopt},
      {"a question cut short", with(head, {u"1", u"a"}), std::nullopt},
      {"the last item slot", with(head, {u"255.4", u"a", u"1"}), 1},
      {"past the item slots", with(head, {u"256", u"a", u"1"}), std::nullopt},
      {"rounded past them", with(head, {u"255.5", u"a", u"1"}), std::nullopt},
      {"below item 0", with(head, {u"-1", u"a", u"1"}), std::nullopt},
      {"letters are item 0", with(head, {u"ab", u"a", u"1"}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<ScoreBoard> board = boardFromLines(c.lines);
    ASSERT_EQ(board.has_value(), c.questions.has_value());
    if (board) {
      EXPECT_EQ(board->questions.size(), *c.questions);
    }
  }
  const ScoreBoard board = *boardFromLines(kBoardLines);
  EXPECT_EQ(board.name, u"期末");
  EXPECT_EQ((Lines{board.raw, board.t, board.z, board.level}), (Lines{u"4", u"5", u"", u"7"}));
  EXPECT_EQ(board.questions[1].answer, u"b,c");  // a comma is part of the answer
  EXPECT_EQ(board.questions[2].answer, u"\"d\"");
  EXPECT_EQ(board.questions[2].points, u"-1.5");
}

TEST(BoardFileContents, AQuestionsItemIsItsNumberRoundedHalfToEven) {
  struct Case {
    Text text;
    std::optional<int> item;
  };
  const Case cases[] = {{u"2.5", 2},
                        {u"3.5", 4},
                        {u"", 0},
                        {u"7x", 7},
                        {u" 1 2", 12},
                        {u"-0.4", 0},
                        {u"-0.6", std::nullopt},
                        {u"255", 255},
                        {u"1e3", std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(boardItemNumber(c.text), c.item) << platform::toUtf8(c.text);
}

class BoardFiles : public ScoringTest {
 protected:
  void openScored() { openTable({line({u"A01", u"a", u"b", u"c"})}); }
  // A board file beside the table, its lines ended by CR LF.
  void writeBoard(const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    writeHost(name, bytes);
  }
  // The read dialog opened from the form, the extension typed and Read pressed.
  void readBoard(const Text& extension) {
    s().click(form().Command3);
    ASSERT_TRUE(program().frmSBread.isLoaded());
    s().call([&] { frmSBread().Text1.setText(extension); });
    s().click(frmSBread().Command1);
  }
  std::vector<Text> gridColumn(int col) {
    std::vector<Text> cells;
    for (int row = 1; row < form().Grid1.Rows(); ++row)
      cells.push_back(form().Grid1.cellText(row, col));
    return cells;
  }
};

TEST_F(BoardFiles, TheFileIsWrittenWholeInCp932AndReadBack) {
  openScored();
  s().call([] { writeBoardFile(u"T:\\b.000", kBoard); });
  Bytes expected;
  for (const Text& line : kBoardLines) expected += platform::toBytes(line) + "\r\n";
  EXPECT_EQ(readHost("b.000"), expected);
  s().call([] {
    const ScoreBoard back = readBoardFile(u"T:\\b.000");
    EXPECT_EQ(boardFileLines(back), kBoardLines);
  });
  writeBoard("short.000", {"n", "1", "", "", "", "1", "a"});
  for (const char16_t* path : {u"T:\\short.000", u"T:\\missing.000"}) {
    s().call([&] {
      const int free = platform::fileSystem().FreeFile();
      EXPECT_THROW(readBoardFile(path), platform::RuntimeError) << platform::toUtf8(path);
      EXPECT_EQ(platform::fileSystem().FreeFile(), free);  // left closed
    });
  }
  s().call(
      [] { EXPECT_THROW(writeBoardFile(u"T:\\nofolder\\b.000", kBoard), platform::RuntimeError); });
  EXPECT_FALSE(std::filesystem::exists(host("nofolder")));
}

// The board typed on the form goes to the file the save dialog offers, and comes back into a form
// showing more rows with the open table's names; the extension used is offered again.
TEST_F(BoardFiles, ABoardSavedFromTheFormIsReadBackIntoIt) {
  openScored();
  FrmSAITEN& f = openForm(u"SAITEN");
  setBoxes(u"4", u"5", u"", u"7");
  setBoard({{u"1", u"", u"a", u"2"},
            {u"2", u"", u"b,c", u"3"},
            {u"3", u"", u"d", u"1"},
            {u"", u"", u"", u""},
            {u"", u"", u"", u""},
            {u"1", u"", u"z", u"9"}});
  s().click(f.Command4);
  ASSERT_TRUE(program().frmSBHOZ.isLoaded());
  s().call([] { frmSBHOZ().Text1.setText(u"005"); });
  s().click(frmSBHOZ().Command1);
  EXPECT_FALSE(program().frmSBHOZ.isLoaded());
  EXPECT_EQ(readHost("t.005"),
            "\r\n4\r\n5\r\n\r\n7\r\n1\r\na\r\n2\r\n2\r\nb,c\r\n3\r\n3\r\nd\r\n1\r\n");
  s().click(f.Command4);
  EXPECT_EQ(frmSBHOZ().Text1.Text(), u"005");
  s().key("Esc");

  FrmSAITEN& fresh = reopenForm(u"SAITEN");
  ASSERT_EQ(fresh.Grid1.Rows(), 11);
  EXPECT_FALSE(fresh.Command1.Enabled());
  readBoard(u"005");
  EXPECT_FALSE(program().frmSBread.isLoaded());
  EXPECT_EQ(gridColumn(0), (std::vector<Text>{u" 1", u" 2", u" 3"}));
  EXPECT_EQ(gridColumn(1), (std::vector<Text>{u"1", u"2", u"3"}));
  EXPECT_EQ(gridColumn(2), (std::vector<Text>{storage().itemName[1], storage().itemName[2],
                                              storage().itemName[3]}));
  EXPECT_EQ(platform::Trim(fresh.Grid1.cellText(2, 2)), u"Q2");
  EXPECT_EQ(gridColumn(3), (std::vector<Text>{u"a", u"b,c", u"d"}));
  EXPECT_EQ(gridColumn(4), (std::vector<Text>{u"2", u"3", u"1"}));
  EXPECT_EQ((Lines{fresh.Text2.Text(), fresh.Text3.Text(), fresh.Text4.Text(), fresh.Text5.Text(),
                   fresh.Text6.Text()}),
            (Lines{u"4", u"5", u"", u"7", u""}));
  EXPECT_TRUE(fresh.Command1.Enabled());
  EXPECT_EQ(s().runtime().activeForm()->ActiveControl(), &fresh.Command1);
}

// A file that is no board, or one the read cannot finish, leaves the form as it was; a board
// without questions keeps the rows.
TEST_F(BoardFiles, AReadThatFailsChangesNothingOfTheForm) {
  openScored();
  writeBoard("t.001", {"n", "1", "", "", "", "1", "a"});         // cut short
  writeBoard("t.002", {"n", "1", "", "", "", "300", "a", "1"});  // past the item slots
  writeBoard("t.003", {"head only", "2", "5", "6", "7"});
  FrmSAITEN& f = openForm(u"SAITEN");
  setBoxes(u"4", u"", u"", u"");
  setBoard({{u"1", u"Q1", u"a", u"2"}});
  for (const char16_t* extension : {u"001", u"002", u"009"}) {
    SCOPED_TRACE(platform::toUtf8(extension));
    readBoard(extension);
    EXPECT_EQ(closeMessage(),
              (std::pair<Text, Text>{u"採点盤ﾃﾞｰﾀ読み込みｴﾗ-", u"採点盤ではない可能性有り"}));
    EXPECT_TRUE(program().frmSBread.isLoaded());
    EXPECT_EQ(f.Text2.Text(), u"4");
    EXPECT_EQ(f.Text6.Text(), u"");
    EXPECT_EQ(f.Grid1.Rows(), 11);
    EXPECT_EQ(f.Grid1.cellText(1, 3), u"a");
    EXPECT_FALSE(f.Command1.Enabled());
    s().key("Esc");
  }
  readBoard(u"003");
  EXPECT_EQ(f.Text6.Text(), u"head only");
  EXPECT_EQ(f.Text5.Text(), u"7");
  EXPECT_EQ(f.Grid1.Rows(), 11);
  EXPECT_EQ(f.Grid1.cellText(1, 3), u"a");
  EXPECT_TRUE(f.Command1.Enabled());
}

}  // namespace
}  // namespace zob
