// The other table's item dialog as the ordering command (Shift+F2) opens it: its item lines, the
// open table's items on the right button, what every list and button says, the ways to finish
// and to cancel, the refusal of the table being edited and of a file that is no definition file.

#include "files/frm_file_no.h"

#include <filesystem>

#include "../shell/other_table_fixture.h"
#include "platform/files/file_system.h"
#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "shell/main_window.h"
#include "speech/frm_item_list.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

TEST(FileNoListLine, NumberNameWidthAndAlignmentInTheirFields) {
  struct Case {
    int item;
    Text name;
    int width;
    Text align;
    Text line;
  };
  const Case cases[] = {
      {3, u"ABC", 10, u"L", u"    3:ABC( 10/L)"},
      {0, u" ID ", 4, u"R", u"    0:ID( 4/R)"},
      {12, u"名前", 254, u"L", u"   12:名前( 254/L)"},
      {254, u"", 1, u"R", u"  254:( 1/R)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fileNoListLine(c.item, c.name, c.width, c.align), c.line) << c.item;
}

class OtherTableDialog : public OtherTableTest {
 protected:
  // Shift+F2 on t: the dialog waits, the drive list focused.
  void openDialog(const Text& commandLine = u"t.txt") {
    openT(commandLine);
    s().key("Shift+F2");
  }
  std::vector<Text> listLines() {
    std::vector<Text> lines;
    for (int i = 0; i < d().List1.ListCount(); ++i) lines.push_back(d().List1.List(i));
    return lines;
  }
  const std::vector<Text> oLines = {u"    0:番号( 4/R)", u"    1:名前( 10/L)", u"    2:ｺｰﾄﾞ( 2/R)",
                                    u"    3:ABC( 10/L)"};
};

TEST_F(OtherTableDialog, ChoosingATableListsItsItems) {
  openDialog();
  EXPECT_EQ(modal(), &d());
  EXPECT_EQ(d().Caption(), u"他ﾌｧｲﾙ項目番号の指定");
  EXPECT_EQ(focused(), &d().Drive1);
  EXPECT_FALSE(d().Check1.Enabled());
  EXPECT_EQ(d().File1.Pattern(), u"k?*.txt");
  EXPECT_EQ(d().List1.ListCount(), 0);
  chooseInFileList(0);
  EXPECT_EQ(d().File1.FileName(), u"Ko.txt");
  EXPECT_EQ(listLines(), oLines);
  const StorageState& st = storage();
  EXPECT_EQ(st.otherPath, u"\\o.txt");
  EXPECT_EQ(st.otherDrive, u"t");
  EXPECT_EQ(st.refItemCount, 3);
  EXPECT_EQ(st.refItemStart[3], 17);
  EXPECT_EQ(st.refItemWidth[3], 10);
  EXPECT_EQ(st.itemCount, 1);  // the open table's layout stays

  s().key("Down");  // Kt.txt
  EXPECT_EQ(listLines(), (std::vector<Text>{u"    0:ID( 2/R)", u"    1:NAME( 6/L)"}));
  s().rclick(d().File1);  // the open table's own items, to look a number up
  EXPECT_EQ(listLines(), (std::vector<Text>{itemListLine(0, u"ID", 2, u"R"),
                                            itemListLine(1, u"NAME", 6, u"L")}));
}

TEST_F(OtherTableDialog, ATableInAFolderIsNamedByItsFolder) {
  openDialog();
  s().key("Tab");
  s().key("Down");  // T:\sub highlighted
  s().key("Tab");   // leaving enters it and chooses its first table
  EXPECT_EQ(d().Dir1.Path(), u"T:\\sub");
  EXPECT_EQ(storage().otherPath, u"\\sub\\s.txt");
  EXPECT_EQ(listLines(), std::vector<Text>{u"    0:X( 3/L)"});
}

TEST_F(OtherTableDialog, AFileThatIsNoDefinitionFileIsToldAndTheOpenTableStays) {
  openDialog();
  chooseInFileList(0);
  s().key("Down");
  s().key("Down");  // Kzz.txt
  EXPECT_EQ(closeMessage(),
            (std::pair<Text, Text>{u"エラーです",
                                   u"zobﾍﾟﾙﾅﾌｧｲﾙでないか、項目設定を記述したﾌｧｲﾙが不良です"}));
  EXPECT_EQ(d().List1.ListCount(), 0);
  EXPECT_EQ(modal(), &d());
  EXPECT_TRUE(fs_->isOpen(kTableFile));
  EXPECT_EQ(recordCount(storage(), kTableFile), 3);
  EXPECT_EQ(storage().itemWidth[1], 6);
}

TEST_F(OtherTableDialog, TheListsButtonsAndKeysSayWhatTheyAre) {
  openDialog();
  EXPECT_EQ(lastSaid(), u"t:。矢印ｷｰでﾄﾞﾗｲﾌﾞ変更 CRで確定します､ﾄﾞﾗｲﾌﾞﾎﾞｯｸｽ。｡.");
  struct Step {
    const char* key;
    Text said;
  };
  const Text listHint = u"。矢印ｷｰで項目を選択し、CRｷｰを叩くと項目が選択指定され";
  for (const Step& step : std::vector<Step>{
           {"Shift", u"t:､ドライブﾎﾞｯｸｽ。｡."},
           {"Tab", u"T:\\。矢印ｷｰでﾌｫﾙﾀﾞを選択し、CRｷｰを叩くとﾌｫﾙﾀﾞが変更されます､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。｡."},
           {"Down", u"T:\\sub､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。｡."},
           {"Shift", u"T:\\sub､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。｡."},
           {"Up", u"T:\\､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。｡."},
           {"Tab", u"Ko.txt､ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ。｡."},
           {"Down", u"Kt.txt､ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ。｡."},
           {"Up", u"Ko.txt､ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ。｡."},
           {"Tab", listHint.substr(1) + u"､次のﾌﾟﾛｸﾞﾗﾑが実行されます､項目指定ﾘｽﾄﾎﾞｯｸｽ。｡."},
           {"Down", u"0:番号( 4/R)" + listHint + u"次のﾌﾟﾛｸﾞﾗﾑが実行されます､項目指定ﾘｽﾄﾎﾞｯｸｽ。｡."},
           {"Tab", u"0:番号( 4/R)" + listHint + u"次のﾌﾟﾛｸﾞﾗﾑが実行されます､項目指定ﾘｽﾄﾎﾞｯｸｽ。｡."},
           {"Ctrl+Shift+S", u"項目指定ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
           {"Tab", u"中止(ESC)ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
           {"Tab",
            u"指定終了ｺﾏﾝﾄﾞﾎﾞﾀﾝ。0:番号( "
            u"4/R)が選択されています。crを叩くと次のﾌﾟﾛｸﾞﾗﾑが実行されます"
            u"。｡."},
           {"Shift+PageDown", u"指定終了ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
           {"Ctrl+Shift+A",
            u"他ﾌｧｲﾙ項目番号の指定。ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽでｸﾘｯｸやCRｷｰを叩いて、ﾌｧｲﾙを選択すると､項目ﾘｽﾄﾎﾞｯｸｽ"
            u"に指定ﾌｧｲﾙ内の項目が一覧されます、矢印キーで項目を選択して､ﾘﾀｰﾝｷｰを叩くか、ｸﾘｯｸして項"
            u"目を指定してください。その後､他ﾌｧｲﾙ項目のﾃﾞｰﾀを参照する、ﾌﾟﾛｸﾞﾗﾑが､実行されます。｡."},
       }) {
    s().wait(1);
    s().key(step.key);
    EXPECT_EQ(lastSaid(), step.said) << step.key;
  }
  s().wait(1);
  const size_t said = s().journal().size();
  s().key("Alt+N");
  EXPECT_EQ(s().journal().size(), said + 1);  // the current cell, as every form says it
}

TEST_F(OtherTableDialog, AFolderChangeSaysTheFolderAndItsFirstTable) {
  openDialog();
  s().key("Tab");
  s().key("Down");
  s().wait(1);
  const int beeps = s().host().beepCount();
  s().key("Enter");  // the default button enters the folder; no table is chosen there yet
  EXPECT_EQ(lastSaid(), u"T:\\subにﾌｫﾙﾀﾞが変更されました.Ks.txt等があります､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。｡.");
  EXPECT_EQ(d().Dir1.Path(), u"T:\\sub");
  EXPECT_EQ(s().host().beepCount(), beeps + 1);
  EXPECT_EQ(d().List1.ListCount(), 0);
}

TEST_F(OtherTableDialog, EnterShowsTheItemsThenFinishesAsADoubleClickDoes) {
  openDialog();
  chooseInFileList(0);
  s().key("Enter");  // Command1, the default button: the table again, then the item list
  EXPECT_EQ(focused(), &d().List1);
  EXPECT_FALSE(d().Command1.Default());
  s().key("Shift+Tab");
  EXPECT_EQ(focused(), &d().File1);
  s().key("Enter");  // without a default button Enter in the file list goes to the item list
  EXPECT_EQ(focused(), &d().List1);
  s().key("Enter");  // no line: the list keeps the focus
  EXPECT_EQ(modal(), &d());
  EXPECT_EQ(focused(), &d().List1);
  EXPECT_EQ(speech().otherTableItem, -1);
  s().key("Down");
  s().key("Down");
  s().key("Enter");
  EXPECT_FALSE(frmFileNoSlot().isLoaded());
  EXPECT_EQ(speech().otherTableItem, 1);
  EXPECT_EQ(frmCMSG().lblMSG.Caption(), u"大文字小文字を区別しますか");
  s().key("Esc");

  s().key("Shift+F2");
  chooseInFileList(0);
  s().key("Tab");
  s().key("Down");
  s().dblclick(d().List1);
  EXPECT_FALSE(frmFileNoSlot().isLoaded());
  s().key("Esc");
}

TEST_F(OtherTableDialog, TheFinishButtonWithoutALineBeepsAndGoesBackToTheFiles) {
  openDialog();
  chooseInFileList(0);
  const int beeps = s().host().beepCount();
  s().call([&] { d().Command3.SetFocus(); });
  EXPECT_EQ(s().host().beepCount(), beeps + 1);
  EXPECT_EQ(focused(), &d().File1);
}

TEST_F(OtherTableDialog, TheTableBeingEditedIsRefusedWhateverTheCaseOfItsName) {
  openDialog(u"T.TXT");
  EXPECT_EQ(storage().filePath, u"\\T.TXT");
  chooseInFileList(1);  // Kt.txt
  s().key("Tab");
  s().key("Down");
  s().key("Enter");
  EXPECT_EQ(closeMessage(), (std::pair<Text, Text>{u"確認", u"編集中のﾌｧｲﾙは指定できません"}));
  EXPECT_EQ(modal(), &d());
  EXPECT_EQ(focused(), &d().File1);
}

TEST_F(OtherTableDialog, CancelReportsMinusOneAndKeepsTheLastTableChosen) {
  openT();
  Text said;
  s().call([&] { said = static_cast<MainWindow&>(form1Slot().object()).getfileno(); });
  chooseInFileList(0);
  s().key("Down");
  s().key("Up");  // Ko.txt again
  s().key("Esc");
  EXPECT_EQ(said, u"t:\\o.txt ITEM= -1");
  EXPECT_FALSE(frmFileNoSlot().isLoaded());
  EXPECT_EQ(storage().refItemCount, 3);
  EXPECT_EQ(storage().itemCount, 1);
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(focused(), &f().txtinputbox);

  s().call([&] { said = static_cast<MainWindow&>(form1Slot().object()).getfileno(); });
  s().close(d());  // the window frame cancels too
  EXPECT_EQ(said, u"t:\\o.txt ITEM= -1");
  EXPECT_EQ(speech().otherTableItem, -1);
}

}  // namespace
}  // namespace zob
