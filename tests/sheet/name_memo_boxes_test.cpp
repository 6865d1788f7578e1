// The item-name, memo and item-count boxes of the main window: the caret's line, what each box
// says on arrival, on edits and on keys, and what leaving the name or memo box writes into the
// item-definition file, a text the file cannot hold refused.

#include "sheet/name_memo_boxes.h"

#include <filesystem>

#include "sheet/sheet_state.h"
#include "sheet_test_fixture.h"
#include "speech/character_names.h"
#include "speech/edit_phrases.h"
#include "speech/frm_ok.h"
#include "speech/speech_state.h"
#include "storage/storage_state.h"
#include "support/scenario_runs.h"
#include "support/temp_folder.h"

namespace zob {
namespace {

using platform::ui::RichTextBox;

TEST(LineAtCaret, GivesTheCaretsLineWithTheCarriageReturnThatEndsIt) {
  struct Case {
    Text text;
    int caret;
    Text line;
  };
  const Text three = u"ab\r\ncd\r\nef";
  const Case cases[] =
      {
          {u"", 0, u""},       {u"abc", 0, u"abc"},         {u"abc", 2, u"abc"},
          {u"abc", 3, u"abc"}, {three, 0, u"ab\r"},         {three, 2, u"ab\r"},
          {three, 4, u"cd\r"}, {three, 6, u"cd\r"},         {three, 8, u"ef"},
          {three, 10, u"ef"},  {u"ab\r\n\r\ncd", 4, u"\r"},  // an empty line between two
      };
  for (const Case& c : cases)
    EXPECT_EQ(lineAtCaret(c.text, c.caret), c.line)
        << platform::toUtf8(c.text) << " caret " << c.caret;
}

TEST(ItemNameBoxTakes, RefusesACommaALineBreakAndALeadingQuote) {
  const std::pair<Text, bool> cases[] = {
      {u"氏名", true},    {u"", true},      {u"x\"y", true}, {u"，全角", true}, {u"a,b", false},
      {u"a\r\nb", false}, {u"a\nb", false}, {u"\"x", false}, {u"  \"x", false}, {u"\t\"x", false},
  };
  for (const auto& [text, fits] : cases)
    EXPECT_EQ(itemNameBoxTakes(text), fits) << platform::toUtf8(text);
}

// The table "t" (items ID, 氏名, 点数; memo "test") open in the main window with speech mode 2.
class NameMemoBoxes : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    writeTable("t", {platform::toBytes(u"     1山田")});
    writeHost("pimTalk", " 2 \r\n");
    begin(u"t.txt");
    s().wait(1);
  }
  void newMemo(const Text& memo) {
    s().call([memo] { storage().tableMemo = memo; });
    moveTo(1, 0);
  }
  int beeps() { return s().host().beepCount(); }
  // The texts said since the journal had `from` entries.
  std::vector<Text> saidSince(size_t from) const {
    const auto& journal = session->journal();
    return {journal.begin() + static_cast<long>(from), journal.end()};
  }
  size_t said() const { return session->journal().size(); }
  // The definition file as it is on the host; a rewritten one may be named "kt.txt".
  std::string definitionFile() const {
    return readHost(std::filesystem::exists(host("kt.txt")) ? "kt.txt" : "Kt.txt");
  }
  bool definitionFileExists() const {
    return std::filesystem::exists(host("Kt.txt")) || std::filesystem::exists(host("kt.txt"));
  }
};

// Every box of the main window is reached by Tab or Shift+Tab from the cell box, although
// leaving the alignment or memo box sends the focus back to the cell box.
TEST_F(NameMemoBoxes, TabFromTheCellBoxReachesEveryBoxOfTheMainWindow) {
  auto walk = [this](const char* key) {
    s().click(f().txtinputbox);
    std::vector<platform::ui::Control*> seen;
    for (int i = 0; i < 8; ++i) {
      s().key(key);
      seen.push_back(focused());
    }
    return seen;
  };
  using Boxes = std::vector<platform::ui::Control*>;
  EXPECT_EQ(walk("Tab"), (Boxes{&f().txtREC, &f().txtItemnum, &f().txtWIDTH, &f().Text1,
                                &f().RichTextBox1, &f().txtLR, &f().txtinputbox, &f().txtREC}));
  EXPECT_EQ(walk("Shift+Tab").front(), &f().RichTextBox2);
}

TEST_F(NameMemoBoxes, ArrivingSpeaksTheBoxTextAndItsNameWithTheCaretAtTheStart) {
  s().call([this] { f().RichTextBox1.setSelStart(2); });
  s().click(f().RichTextBox1);
  EXPECT_EQ(lastSaid(), u"ID項目名記入用リッチテキストボックス。｡.");
  EXPECT_EQ(f().RichTextBox1.SelStart(), 0);
  s().wait(1);
  s().click(f().RichTextBox2);
  EXPECT_EQ(lastSaid(), u"testﾋｮｳﾒﾓ記入用リッチテキストボックス。｡.");
}

TEST_F(NameMemoBoxes, EditsAreSpokenByTheCaretsLine) {
  moveTo(1, 1);
  s().click(f().RichTextBox1);
  s().key("End");
  s().wait(1);
  s().type(u"a");  // the first edit of a visit is compared with nothing: the whole line
  EXPECT_EQ(lastSaid(), u"氏名a。｡.");
  s().wait(1);
  s().type(u"b");
  EXPECT_EQ(lastSaid(), charReading(u"b") + u"。｡.");
  s().key("Left");
  s().wait(1);
  s().type(u"c");
  EXPECT_EQ(lastSaid(), charReading(u"c") + u" 挿入。｡.");
  s().wait(1);
  s().key("Backspace");
  EXPECT_EQ(lastSaid(), charReading(u"c") + u" 削除。｡.");
}

TEST_F(NameMemoBoxes, EditsOfAMultiLineMemoSpeakOnlyTheEditedLine) {
  s().click(f().RichTextBox2);
  s().key("Ctrl+End");
  s().key("Enter");  // the new empty line equals the line seen last: none
  s().wait(1);
  s().type(u"x");
  EXPECT_EQ(lastSaid(), charReading(u"x") + u"。｡.");
  s().wait(1);
  s().type(u"y");
  EXPECT_EQ(lastSaid(), charReading(u"y") + u"。｡.");
  EXPECT_EQ(f().RichTextBox2.Text(), u"test\r\nxy");
}

TEST_F(NameMemoBoxes, EditsSayNothingWithSpeechOffOrWhileSkipped) {
  s().click(f().RichTextBox1);
  for (auto silence : {+[] { speech().speechMode = 0; },
                       +[] {
                         speech().speechMode = 2;
                         sheet().skipFocusSpeech = 1;
                       }}) {
    s().call(silence);
    size_t before = said();
    s().wait(1);
    s().type(u"q");
    EXPECT_EQ(said(), before);
  }
}

TEST_F(NameMemoBoxes, LineKeysSpeakTheWholeTextOrAnEmptyLine) {
  newMemo(u"一行目\r\n二行目");
  s().click(f().RichTextBox2);
  s().key("Down");
  EXPECT_EQ(lastSaid(), u"一行目\r\n二行目。｡.");  // not paced, not only the caret's line
  s().key("PageUp");
  EXPECT_EQ(s().journal().size(), said());
  newMemo(u"  ");
  s().click(f().RichTextBox2);
  s().key("Up");
  EXPECT_EQ(lastSaid(), u"空行。｡.");
}

TEST_F(NameMemoBoxes, TheGuideKeysSpeakEachBoxsGuide) {
  moveTo(1, 2);
  s().click(f().RichTextBox1);
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(),
            u"項目名を記入するリッチテキストボックスです､今の項目番号2の項目メイを記入してください"
            u"､　リッチテキストボックス 　なお、現在点数が設定されています。｡.");
  s().click(f().RichTextBox2);
  s().wait(1);
  s().key("Ctrl+Shift+S");
  EXPECT_EQ(lastSaid(),
            u"編集中のﾌｧｲﾙの説明など、ﾒﾓを記入するリッチテキストボックスです､このﾒﾓは現在のリッチ"
            u"テキストﾎﾞｯｸｽに表示されます､　リッチテキストボックス 　なお、現在以下の内容が表示"
            u"されています。test。｡.");
}

TEST_F(NameMemoBoxes, CtrlShiftAIsLeftToTheMainWindowsGuide) {
  s().click(f().RichTextBox1);
  s().wait(1);
  size_t before = said();
  s().key("Ctrl+Shift+A");
  std::vector<Text> after = saidSince(before);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_TRUE(after[0].starts_with(u"zobペルナ (T:\\t.txt/記録数: 1)。ｿﾞﾌﾞペルナのベース"));
}

TEST_F(NameMemoBoxes, CaretKeysSpeakThePositionTheCharacterAndTheSelection) {
  moveTo(1, 1);
  s().click(f().RichTextBox1);
  s().wait(1);
  s().key("F12");
  EXPECT_EQ(lastSaid(), describeCaretPosition(u"氏名", 0) + u"。｡.");
  s().wait(1);
  s().key("Right");
  EXPECT_EQ(lastSaid(), u"名。｡.");
  s().wait(1);
  s().key("Shift+Left");
  EXPECT_EQ(lastSaid(), u"氏。ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.。｡.");
  // The selection is said for the arrow keys only; the Shift key's own release says the text.
  s().wait(1);
  size_t before = said();
  s().key("Shift+End");
  EXPECT_EQ(saidSince(before), (std::vector<Text>{u"氏名。｡."}));
  s().wait(1);
  s().key("Ctrl+PageDown");
  EXPECT_EQ(lastSaid(), u"氏名。｡.");
}

TEST_F(NameMemoBoxes, LeavingTheNameBoxStoresAChangedNameTrimmed) {
  moveTo(1, 1);
  s().click(f().RichTextBox1);
  s().key("End");
  s().type(u"コード ");
  s().click(f().txtinputbox);
  EXPECT_EQ(storage().itemName[1], u"氏名コード");
  EXPECT_EQ(definitionFile(),
            definitionBytes({u"100  ' 0,test,, 2", u"1000 'ID,R", u"1001 '氏名コード,L",
                             u"1002 '点数,R", u"2000 ' 6", u"2001 ' 10", u"2002 ' 20"}));
  EXPECT_EQ(readHost("t.txt"), record(platform::toBytes(u"     1山田")));
}

TEST_F(NameMemoBoxes, LeavingTheNameBoxWithOnlyBlanksAddedWritesNothing) {
  std::filesystem::remove(host("Kt.txt"));
  s().click(f().RichTextBox1);
  s().type(u" ");
  s().key("End");
  s().type(u"  ");
  s().click(f().txtinputbox);
  EXPECT_FALSE(definitionFileExists());
  EXPECT_EQ(storage().itemName[0], u"ID");
}

TEST_F(NameMemoBoxes, LeavingTheMemoBoxAlwaysWritesItAndGoesToTheCellBox) {
  std::filesystem::remove(host("Kt.txt"));
  s().click(f().RichTextBox2);
  s().click(f().RichTextBox1);  // wherever the user was going
  EXPECT_EQ(focused(), &f().txtinputbox);
  EXPECT_EQ(definitionFile(), definitionBytes(threeItemLines()));
  s().click(f().RichTextBox2);
  s().key("End");
  s().type(u" 名簿 ");
  s().click(f().Text1);
  EXPECT_EQ(focused(), &f().txtinputbox);
  EXPECT_EQ(storage().tableMemo, u"test 名簿 ");
  // Between quotes, so that the blank at its end comes back.
  EXPECT_TRUE(definitionFile().starts_with(platform::toBytes(u"100  ' 0,\"test 名簿 \",, 2\r\n")));
}

// The definition file holds a comma and a line break between quotes: the memo box takes them.
TEST_F(NameMemoBoxes, TheMemoBoxTakesACommaAndALineBreak) {
  s().click(f().RichTextBox2);
  s().key("End");
  s().type(u",a");
  s().key("Enter");
  s().type(u"b");
  s().click(f().txtinputbox);
  EXPECT_FALSE(frmOKSlot().isLoaded());
  EXPECT_EQ(storage().tableMemo, u"test,a\r\nb");
  EXPECT_TRUE(definitionFile().starts_with(platform::toBytes(u"100  ' 0,\"test,a\r\nb\",, 2\r\n")));
}

// A comma, a line break or a leading double quote in a name, and a memo the definition file
// cannot take as it is (a double quote beside a comma or a line break, or first).
TEST_F(NameMemoBoxes, ATextTheDefinitionFileCannotHoldIsRefusedWithTheOldTextBack) {
  struct Case {
    const char* what;
    RichTextBox Form1::*box;
    std::vector<const char*> keys;
    Text typed;
    Text message, title;
  };
  const Text nameMessage = u"項目名にｶﾝﾏ､改行､先頭のﾀﾞﾌﾞﾙｸｫｰﾃｰｼｮﾝは使えません";
  const Text memoMessage = u"ﾀﾞﾌﾞﾙｸｫｰﾃｰｼｮﾝのあるﾒﾓにｶﾝﾏ､改行､先頭のﾀﾞﾌﾞﾙｸｫｰﾃｰｼｮﾝは使えません";
  const Case cases[] = {
      {"a comma in the name", &Form1::RichTextBox1, {"End"}, u",x", nameMessage, u"項目名ｴﾗｰ"},
      {"a leading quote in the name", &Form1::RichTextBox1, {}, u" \"", nameMessage, u"項目名ｴﾗｰ"},
      {"a line break in the name",
       &Form1::RichTextBox1,
       {"End", "Enter"},
       u"x",
       nameMessage,
       u"項目名ｴﾗｰ"},
      {"a comma and a quote in the memo", &Form1::RichTextBox2, {}, u"a\",", memoMessage, u"ﾒﾓｴﾗｰ"},
      {"a line break and a quote in the memo",
       &Form1::RichTextBox2,
       {"End", "Enter"},
       u"x\"",
       memoMessage,
       u"ﾒﾓｴﾗｰ"},
      {"a leading quote in the memo", &Form1::RichTextBox2, {}, u" \"", memoMessage, u"ﾒﾓｴﾗｰ"},
  };
  const std::string original = definitionFile();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RichTextBox& box = f().*c.box;
    const Text old = box.Text();
    s().click(box);
    for (const char* k : c.keys) s().key(k);
    s().type(c.typed);
    int beepsBefore = beeps();
    size_t before = said();
    s().click(f().txtinputbox);
    ASSERT_TRUE(frmOK().isLoaded());
    EXPECT_EQ(frmOK().Caption(), c.title);
    EXPECT_EQ(frmOK().Label1.Caption(), c.message);
    EXPECT_EQ(beeps(), beepsBefore + 1);
    s().key("Enter");
    EXPECT_EQ(box.Text(), old);
    for (const Text& t : saidSince(before)) EXPECT_EQ(t.find(u"削除"), Text::npos);
    EXPECT_EQ(definitionFile(), original);
    EXPECT_EQ(storage().itemName[0], u"ID");
    EXPECT_EQ(storage().tableMemo, u"test");
    // Back in the name box to mend it; the memo box always sends the user to the cell box.
    EXPECT_EQ(focused(), c.box == &Form1::RichTextBox1 ? &box : &f().txtinputbox);
  }
}

TEST_F(NameMemoBoxes, TheItemCountBoxSpeaksWhatIsTypedAndChangesNothing) {
  s().click(f().Text1);
  EXPECT_EQ(lastSaid(), u" 2､項目数ﾃｷｽﾄﾎﾞｯｸｽ。｡.");
  s().key("End");
  s().wait(1);
  s().type(u"5");
  EXPECT_EQ(lastSaid(), u" 25。｡.");
  EXPECT_EQ(storage().itemCount, 2);
  s().click(f().txtinputbox);
  s().wait(1);
  size_t before = said();
  s().call([this] { f().Text1.setText(u" 2"); });  // the program writing the box says nothing
  EXPECT_EQ(said(), before);
  EXPECT_EQ(f().Text1.Text(), u" 2");
}

// The same as the user meets it, through the program: the speech of the key script and the
// definition file the two boxes leave.
TEST(NameMemoScenario, TheBoxesSpeakByLineAndWriteTheDefinitionFileWhenLeft) {
  zob_test::expectGoldenRun("name_and_memo_boxes", "t.txt");
}

}  // namespace
}  // namespace zob
