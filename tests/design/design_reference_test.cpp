// A new table started from another table's design: the reference chooser opened by its button,
// a folder entered, the tables arrowed through (each design copied as it is passed), a table
// whose definition file is malformed told and skipped, Ctrl+L on the design copied, and the
// commit that wants a name after the copied folder.

#include "design/frm_design.h"
#include "design_fixture.h"
#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "speech/frm_item_list.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "storage/storage_state.h"
#include "support/said.h"

namespace zob {
namespace {

// The definition file of a table: its items (name, side, width) and memo "m".
std::string referenceDefinition(const std::vector<std::tuple<Text, Text, int>>& items) {
  std::vector<Text> lines{u"100  ' 0,m,," + platform::Str(static_cast<int>(items.size()) - 1)};
  for (size_t i = 0; i < items.size(); ++i)
    lines.push_back(platform::CStr(1000 + static_cast<int>(i)) + u" '" + std::get<0>(items[i]) +
                    u"," + std::get<1>(items[i]));
  for (size_t i = 0; i < items.size(); ++i)
    lines.push_back(platform::CStr(2000 + static_cast<int>(i)) + u" '" +
                    platform::Str(std::get<2>(items[i])));
  std::string bytes;
  for (const Text& line : lines) bytes += platform::toBytes(line) + "\r\n";
  return bytes;
}

class DesignReference : public DesignFormTest {
 protected:
  // T:\ref holds abc (three items), bad (a definition file whose first line is not ours) and
  // xyz (item 0 only); T:\empty holds no table.
  void SetUp() override {
    DesignFormTest::SetUp();
    writeHost("ref/Kabc.txt",
              referenceDefinition({{u"番号", u"R", 5}, {u"氏名", u"L", 20}, {u"点数", u"R", 3}}));
    writeHost("ref/abc.txt", "");
    writeHost("ref/Kbad.txt", "100  ' 0,m,, 300\r\n");  // more items than a table holds
    writeHost("ref/Kxyz.txt", referenceDefinition({{u"コード", u"L", 8}}));
    std::filesystem::create_directory(host("empty"));
  }
  void open() {
    begin(u"");
    s().wait(1);
    openNewTableForm();
    s().wait(1);
  }
  // From the name box, Tab to the reference button and press it: the chooser opens on its
  // drive list.
  void openChooser() {
    for (int tab = 0; tab < 4; ++tab) s().key("Tab");
    s().wait(1);
    s().key("Space");
    s().wait(1);
  }
  // From the drive list, into the folder list, and Down and Enter on its first sub-folder
  // (`downs` times Down).
  void enterFolder(int downs) {
    s().key("Shift+Tab");
    for (int k = 0; k < downs; ++k) s().key("Down");
    s().wait(1);
    s().key("Enter");
  }
};

TEST_F(DesignReference, ArrowingThroughTheTablesCopiesEachDesignAndTheCommitWantsAName) {
  open();
  openChooser();
  FrmDESIGN& form = d();
  EXPECT_TRUE(form.File1.Visible());
  EXPECT_TRUE(form.Label7.Visible());
  EXPECT_EQ(focused(), &form.Drive1);
  EXPECT_EQ(lastSaid(), said(u"ドライブt:､ドライブﾎﾞｯｸｽ"));
  EXPECT_FALSE(form.Text3.TabStop());
  EXPECT_FALSE(form.itemin.TabStop());

  enterFolder(2);  // T:\empty, then T:\ref
  EXPECT_EQ(lastSaid(), said(u"T:\\refにﾌｫﾙﾀﾞが変更されました.Kabc.txt等があります､ﾌｫﾙﾀﾞﾎﾞｯｸｽ"));
  EXPECT_EQ(gridLines(), (std::vector<Text>{u"番号|R|5", u"氏名|L|20", u"点数|R|3"}));
  EXPECT_EQ(cell(0, 0), u"項目番号");
  EXPECT_EQ(form.Text3.Text(), u"T:\\ref\\");
  EXPECT_EQ(form.Text1.Text(), u" 2");
  EXPECT_TRUE(form.Text2.Text().starts_with(u"03-05-2024*09:00:"));
  EXPECT_TRUE(form.Text2.Text().ends_with(u"/\\ref\\abc.txtよりｺﾋﾟｰ"));
  const StorageState& st = storage();
  EXPECT_EQ(st.fileDrive, u"t");  // as the drive list names it
  EXPECT_EQ(st.filePath, u"\\ref\\abc.txt");
  EXPECT_EQ(st.itemCount, 2);
  EXPECT_EQ(st.itemWidth[1], 20);
  EXPECT_EQ(st.tableMemo, form.Text2.Text());

  s().key("Shift+Tab");
  EXPECT_EQ(focused(), &form.File1);
  EXPECT_EQ(lastSaid(), said(u"ファイルKabc.txt､ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ､項目数 3のファイルです。第1項目の、"
                             u"項目名は氏名。です。"));

  // Kbad.txt: its message, and the copy of abc stays.
  s().wait(1);
  s().key("Down");
  ASSERT_TRUE(frmOKSlot().isLoaded());
  EXPECT_EQ(frmOK().Caption(), u"項目ﾌｧｲﾙ読込エラー");
  EXPECT_EQ(frmOK().Label1.Caption(), u"zobﾍﾟﾙﾅﾌｧｲﾙでないか、項目設定を記述したﾌｧｲﾙが不良です");
  s().key("Enter");
  EXPECT_EQ(gridLines(), (std::vector<Text>{u"番号|R|5", u"氏名|L|20", u"点数|R|3"}));
  EXPECT_EQ(st.filePath, u"\\ref\\abc.txt");
  EXPECT_EQ(st.itemCount, 2);
  EXPECT_EQ(st.itemWidth[1], 20);

  // Kxyz.txt, only item 0.
  s().wait(1);
  s().key("Down");
  EXPECT_EQ(gridLines(), (std::vector<Text>{u"コード|L|8"}));
  EXPECT_EQ(st.filePath, u"\\ref\\xyz.txt");
  EXPECT_EQ(lastSaid(), said(u"ファイルKxyz.txt､ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ。ファイル選択後､他ﾌｧｲﾙ参照ﾎﾞﾀﾝを押"
                             u"してください、項目区切り情報がコピーされ,ﾌｧｲﾙ指定に関するコントロ"
                             u"ールは閉じられます"));
  // Round by the reference button, not the folder list, whose leaving would choose abc again.
  s().key("Shift+Tab");
  EXPECT_EQ(focused(), &form.Command3);
  s().wait(1);
  s().key("Tab");
  EXPECT_EQ(lastSaid(),
            said(u"ファイルKxyz.txt､ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ､項目数 1のファイルです。項目はID項目のみで、"
                 u"項目名はコード。です。ｿﾞﾌﾞペルナﾌｧｲﾙでないかもしれません。"));

  // Ctrl+L shows the copied items, to look at only.
  s().key("Ctrl+L");
  ASSERT_TRUE(frmItemListSlot().isLoaded());
  FrmItemList& list = frmItemListSlot().object();
  EXPECT_EQ(list.List1.ListCount(), 1);
  EXPECT_EQ(list.List1.List(0), itemListLine(0, u"コード", 8, u"L"));
  EXPECT_FALSE(list.Command2.Enabled());
  s().key("Esc");
  EXPECT_FALSE(frmItemListSlot().isLoaded());

  // The button closes the chooser; the commit without a name is refused.
  s().key("Shift+Tab");
  s().wait(1);
  s().key("Space");
  EXPECT_FALSE(form.File1.Visible());
  EXPECT_TRUE(form.Text3.TabStop());
  s().click(form.Command1);
  ASSERT_TRUE(frmOKSlot().isLoaded());
  EXPECT_EQ(frmOK().Label1.Caption(), u"ﾌｧｲﾙ名がありません。ﾌｧｲﾙ名は？");
  s().key("Enter");
  EXPECT_EQ(focused(), &form.Text3);
  EXPECT_EQ(form.Text3.Text(), u"t:\\ref\\.txt");  // the copied folder, as the drive list names it
  typeName(u"T:\\ref\\new");
  const Text memo = form.Text2.Text();
  s().click(form.Command1);
  EXPECT_FALSE(designOpen());
  EXPECT_EQ(readHost("ref/knew.txt"),
            definitionBytes({u"100  ' 0," + memo + u",, 0", u"1000 'コード,L", u"2000 ' 8"}));
  EXPECT_EQ(storage().filePath, u"\\ref\\new.txt");
}

TEST_F(DesignReference, AFolderWithoutTablesIsSaidAndCopiesNothing) {
  open();
  const std::vector<Text> defaults = gridLines();
  openChooser();
  enterFolder(1);  // T:\empty
  EXPECT_EQ(d().Text3.Text(), u"T:\\empty\\");
  EXPECT_EQ(gridLines(), defaults);
  EXPECT_EQ(storage().filePath, u"");
  s().key("Shift+Tab");
  EXPECT_EQ(lastSaid(),
            said(u"ファイル現在のﾌｫﾙﾀﾞには該当ﾌｧｲﾙはありませんﾌｫﾙﾀﾞを変更してください､ﾌｧｲﾙﾘｽﾄ"
                 u"ﾎﾞｯｸｽ､項目数 10のファイルです。第1項目の、項目名はitem. 1。です。"));
}

TEST_F(DesignReference, TheButtonPressedTwiceWithoutAChoiceChangesNothing) {
  open();
  const std::vector<Text> defaults = gridLines();
  openChooser();
  s().key("Tab");  // from the drive list round to the button
  EXPECT_EQ(focused(), &d().Command3);
  s().key("Space");
  EXPECT_FALSE(d().File1.Visible());
  EXPECT_EQ(d().chooserOpen, 0);
  EXPECT_TRUE(d().Text1.TabStop());
  EXPECT_EQ(gridLines(), defaults);
  EXPECT_EQ(storage().filePath, u"");
  EXPECT_EQ(d().Text3.Text(), u"T:\\NoName");
}

// In the design of a CSV import's table, entering a folder sends the user on to the name.
TEST_F(DesignReference, InTheCsvDesignEnteringAFolderGoesOnToTheName) {
  begin(u"");
  s().wait(1);
  s().call([] {
    sheet().job = Job::kCsvRead;
    form1().Show();
    designWindowFor(DesignPurpose::kCsvTable).Show();
  });
  s().wait(1);
  openChooser();
  enterFolder(2);
  EXPECT_EQ(focused(), &d().Text3);
  EXPECT_EQ(d().Text3.Text(), u"T:\\ref\\");
  EXPECT_EQ(gridLines(), (std::vector<Text>{u"番号|R|5", u"氏名|L|20", u"点数|R|3"}));
}

// Esc closes an open chooser and says so; the form stays. The next Esc is the form's cancel.
TEST_F(DesignReference, EscClosesTheChooserFirst) {
  open();
  openChooser();
  s().key("Esc");
  EXPECT_TRUE(designOpen());
  EXPECT_FALSE(d().File1.Visible());
  EXPECT_EQ(d().chooserOpen, 0);
  EXPECT_EQ(lastSaid(), said(u"参照ファイルリストクローズ"));
  s().key("Esc");
  ASSERT_TRUE(frmOKCANSlot().isLoaded()) << "no table open: the end of the run is asked";
}

}  // namespace
}  // namespace zob
