// The model and sample tables of the start screen: each opens into the main window from its
// picture or menu item, a lost item-definition file comes back from the templates without
// touching entries, missing templates are told, and the sample scoring board is reset at every
// start. The tables shipped in data/ are checked as the start folder gets them.

#include "shell/model_tables.h"

#include <filesystem>

#include "sheet/frm_sheet.h"
#include "shell_test_fixture.h"
#include "speech/frm_ok.h"
#include "storage/records.h"

namespace zob {
namespace {

namespace fs = std::filesystem;

// Chooses the tables with codes 1 to 6, the models, and 100 and 101, the samples, from the start
// screen and checks what opens or what is told. The usual path is install(), which fills the start
// folder, then begin(u""), which brings up the start screen, then choose() and opened(). The
// folder has to be prepared before begin(), since starting the program already copies a file in
// it. Files outlast a new begin() within a test, so later rounds rewrite or clear what they depend
// on.
constexpr char16_t kModelMessage[] =
    u"モデルファイルがインストールされてないなどの理由で、モデルファイルが開けません";
constexpr char16_t kSampleMessage[] =
    u"サンプルファイルが削除されたなどの理由で、サンプルファイルが開けません";

class ModelTables : public ShellTest {
 protected:
  FrmLunch& lunch() { return frmLunchSlot().object(); }
  static std::string utf8(const char16_t* text) { return platform::toUtf8(text); }
  // Dereferences the lookup directly, so the code must be one that modelTable knows.
  const ModelTable& model(int code) { return *modelTable(code); }
  std::string itemFile(int code) { return "k" + utf8(model(code).dataFile); }
  std::string dataFile(int code) { return utf8(model(code).dataFile); }
  std::string itemTemplate(int code) { return utf8(model(code).itemTemplate); }
  std::string dataTemplate(int code) { return utf8(model(code).dataTemplate); }
  // The table and its templates in the start folder: the three-item layout, `records` records.
  void install(int code, int records) {
    // The table and its templates get the same bytes, so a test that must tell a kept file from a
    // restored one has to change one of them afterwards.
    std::string data;
    for (int i = 1; i <= records; ++i) data += record("     " + std::to_string(i));
    for (const std::string& name : {itemFile(code), itemTemplate(code)})
      writeHost(name, definitionBytes(threeItemLines()));
    writeHost(dataFile(code), data);
    writeHost(dataTemplate(code), data);
  }
  // Chooses the start screen's menu item for the table.
  void choose(int code) {
    FrmLunch& l = lunch();
    // Indexed by code, with a null at 0 because the models start at 1. Codes 100 and 101 lie
    // outside the array and are picked out before it is indexed.
    platform::ui::Menu* items[] = {nullptr,   &l.mnuKAKEI, &l.mnuad, &l.mnuS10,
                                   &l.mnuS50, &l.mnuS100,  &l.mnuG1};
    s().menu(code == 100 ? l.mnuE1 : code == 101 ? l.mnuE2 : *items[code]);
  }
  bool opened(int code) {
    // The stored path has no drive: the drive is kept apart as T and the path starts with the
    // backslash. The start screen must also be unloaded, not merely covered.
    const StorageState& st = storage();
    return tableOpen() && st.fileDrive == u"T" &&
           st.filePath == u"\\" + Text(model(code).dataFile) && mainWindow().Visible() &&
           !frmLunchSlot().isLoaded();
  }
};

TEST_F(ModelTables, EachOpensFromItsMenuItemOntoItsFirstRecord) {
  for (int code : {1, 2, 3, 4, 5, 6, 100, 101}) {
    install(code, 3);
    begin(u"");
    choose(code);
    // Ends the whole test, since the checks below would only read the state of a table that did
    // not open.
    ASSERT_TRUE(opened(code)) << code;
    const StorageState& st = storage();
    EXPECT_EQ(st.currentRecord, 1) << code;
    EXPECT_EQ(st.currentItem, 0) << code;
    // The index of the last item, not the number of items: the three-item layout has items 0, 1
    // and 2.
    EXPECT_EQ(st.itemCount, 2) << code;
    EXPECT_EQ(mainWindow().Caption(),
              u"zobペルナ (T:\\" + Text(model(code).dataFile) + u"/記録数: 3)");
    EXPECT_TRUE(frmSHEETSlot().object().Visible()) << code;
    EXPECT_TRUE(mainWindow().Enabled()) << code;
    EXPECT_EQ(s().runtime().focusedControl(), &mainWindow().txtinputbox) << code;
    // With record 1 current, the cache slot is one above the record number, so record 2 is found
    // in slot 3.
    EXPECT_EQ(st.recordCache[3], record("     2")) << code;
    EXPECT_EQ(s().host().beepCount(), 0) << code;
  }
}

TEST_F(ModelTables, ThePicturesAndTheirLabelsOpenTheSixModels) {
  for (int code = 1; code <= 6; ++code) {
    install(code, 1);
    begin(u"");
    FrmLunch& l = lunch();
    platform::ui::PictureBox* pictures[] = {nullptr,     &l.Picture1, &l.Picture2, &l.Picture3,
                                            &l.Picture4, &l.Picture5, &l.Picture6};
    // The picture gets the focus directly and Enter then chooses it, so the test does not depend
    // on the tab order.
    s().call([&] { pictures[code]->SetFocus(); });
    s().key("Enter");
    EXPECT_TRUE(opened(code)) << code;
  }
}

TEST_F(ModelTables, ALostItemFileComesBackAndTheEntriesStay) {
  // The four flags say which files exist when the program starts.
  struct Case {
    const char* what;
    bool itemFile, dataFile, itemTemplate, dataTemplate;
    bool opens;
    int records;  // in the opened table
  };
  // The record counts tell the sources apart: the templates hold 2 records and the kept data file
  // 5. A result of 5 means the entries stayed, 2 that the template was copied, and 0 that an empty
  // table was opened without it.
  for (const Case& c : std::vector<Case>{
           {"item file lost, entries kept", false, true, true, true, true, 5},
           {"both files lost", false, false, true, true, true, 2},
           {"data file lost: empty table, templates unused", true, false, false, false, true, 0},
           {"no item template", false, true, false, true, false, 0},
           {"no data template for a lost data file", false, false, true, false, false, 0},
       }) {
    // Clears what the case before left, above all an item file it may have restored, which would
    // hide the loss being tried.
    for (const std::string& name : hostNames()) fs::remove_all(host(name));
    install(1, 2);
    if (!c.itemFile) fs::remove(host(itemFile(1)));
    // Puts five records of x over the installed two, so this file cannot be mistaken for its
    // template.
    if (c.dataFile) {
      std::string records;
      for (int r = 0; r < 5; ++r) records += record(Bytes(kRecordDataBytes, 'x'));
      writeHost(dataFile(1), records);
    }
    if (!c.dataFile) fs::remove(host(dataFile(1)));
    if (!c.itemTemplate) fs::remove(host(itemTemplate(1)));
    if (!c.dataTemplate) fs::remove(host(dataTemplate(1)));
    // Taken after the removals, so that a refusal can be shown to have added no file.
    const std::vector<std::string> before = hostNames();
    begin(u"");
    choose(1);
    if (c.opens) {
      EXPECT_TRUE(opened(1)) << c.what;
      EXPECT_EQ(readHost(itemFile(1)), definitionBytes(threeItemLines())) << c.what;
      EXPECT_EQ(recordCount(storage(), kTableFile), c.records) << c.what;
      // The remaining checks are for refusals only.
      continue;
    }
    ASSERT_EQ(s().runtime().modalForm(), &frmOKSlot().object()) << c.what;
    EXPECT_EQ(frmOK().Label1.Caption(), kModelMessage) << c.what;
    EXPECT_EQ(frmOK().Caption(), u"ファイル読み込みエラー") << c.what;
    s().key("Enter");
    EXPECT_EQ(s().runtime().activeForm(), &lunch()) << c.what;
    EXPECT_FALSE(tableOpen()) << c.what;
    EXPECT_EQ(hostNames(), before) << c.what;  // nothing was copied
  }
}

TEST_F(ModelTables, AMissingSampleIsToldAsASample) {
  begin(u"");
  // Nothing was installed, so neither the sample nor its templates are there.
  choose(101);
  ASSERT_EQ(s().runtime().modalForm(), &frmOKSlot().object());
  EXPECT_EQ(frmOK().Label1.Caption(), kSampleMessage);
  EXPECT_EQ(frmOK().Caption(), u"ファイル読み込みエラー");
  s().key("Enter");
  EXPECT_TRUE(lunch().Visible());
}

TEST_F(ModelTables, AMalformedItemFileIsToldByItsOwnMessageAndABeep) {
  install(2, 1);
  // Only the item file is spoiled and its template stays good, so a restoration would show as
  // changed contents at the end.
  writeHost(itemFile(2), "100  ' 0,x,, 2\r\n1000 'ID,R\r\n");
  begin(u"");
  choose(2);
  ASSERT_EQ(s().runtime().modalForm(), &frmOKSlot().object());
  EXPECT_EQ(frmOK().Label1.Caption(), u"zobﾍﾟﾙﾅﾌｧｲﾙでないか、項目設定を記述したﾌｧｲﾙが不良です");
  s().key("Enter");
  EXPECT_EQ(s().runtime().modalForm(), nullptr);  // no message of the model's own
  EXPECT_EQ(s().host().beepCount(), 2);           // the message's, and the refusal's
  EXPECT_TRUE(lunch().Visible());
  EXPECT_FALSE(tableOpen());
  // The refused table's path must not linger as if it were the current one.
  EXPECT_EQ(storage().filePath, u"");
  EXPECT_EQ(readHost(itemFile(2)), "100  ' 0,x,, 2\r\n1000 'ID,R\r\n");  // not restored
}

TEST_F(ModelTables, ADataFileThatCannotBeOpenedEndsTheRun) {
  install(3, 1);
  fs::remove(host(dataFile(3)));
  // A folder under the data file's name: the name exists but cannot be opened as a file. A name
  // that is simply missing would give an empty table instead.
  fs::create_directory(host(dataFile(3)));
  begin(u"");
  choose(3);
  ASSERT_EQ(s().runtime().modalForm(), &frmOKSlot().object());
  EXPECT_EQ(frmOK().Label1.Caption(), u"異常");
  EXPECT_EQ(frmOK().Caption(), u"");
  s().key("Enter");
  EXPECT_TRUE(s().ended());
}

TEST_F(ModelTables, TheSampleScoringBoardIsTheTemplatesAtEveryStart) {
  writeHost("サンプル試験結果.0__", "board\r\n");
  // Differs from the template, so the first start has to overwrite it.
  writeHost("サンプル試験結果.000", "changed\r\n");
  begin(u"");
  EXPECT_EQ(readHost("サンプル試験結果.000"), "board\r\n");
  fs::remove(host("サンプル試験結果.0__"));
  // Written again because the first start replaced it. With the template gone, the second start
  // must leave the board as it is.
  writeHost("サンプル試験結果.000", "changed\r\n");
  begin(u"");
  EXPECT_EQ(readHost("サンプル試験結果.000"), "changed\r\n");
}

// The start folder as the program's run script prepares it from data/.
TEST_F(ModelTables, TheShippedTablesOpenAndTheirTemplatesMatchThem) {
  const fs::path data = fs::path(ZOB_TEST_DIR) / ".." / "data";
  // Copies entry by entry without descending, so data/ has to hold plain files; copy_file throws
  // on a folder.
  for (const auto& entry : fs::directory_iterator(data))
    fs::copy_file(entry.path(), fs::path(host(entry.path().filename().string())));
  // itemCount is again the index of the last item, so the 0 of code 6 means a table with a single
  // item.
  struct Shipped {
    int code, itemCount, records;
  };
  for (const Shipped& t : std::vector<Shipped>{{1, 8, 0},
                                               {2, 9, 0},
                                               {3, 10, 0},
                                               {4, 50, 0},
                                               {5, 100, 0},
                                               {6, 0, 0},
                                               {100, 5, 10},
                                               {101, 16, 10}}) {
    // Compared before the program starts, so these are the bytes as shipped and not as a run may
    // have left them.
    EXPECT_EQ(readHost(itemFile(t.code)), readHost(itemTemplate(t.code))) << t.code;
    EXPECT_EQ(readHost(dataFile(t.code)), readHost(dataTemplate(t.code))) << t.code;
    begin(u"");
    choose(t.code);
    ASSERT_TRUE(opened(t.code)) << t.code;
    EXPECT_EQ(storage().itemCount, t.itemCount) << t.code;
    EXPECT_EQ(recordCount(storage(), kTableFile), t.records) << t.code;
    const StorageState& st = storage();
    // The last byte of the last item must lie within the first 254 of the record. A last item
    // starting at 250 may be 5 bytes wide, ending at 254, but not 6.
    EXPECT_LE(st.itemStart[st.itemCount] + st.itemWidth[st.itemCount] - 1, 254) << t.code;
  }
  EXPECT_TRUE(fs::exists(host("サンプル試験結果.000")));
}

}  // namespace
}  // namespace zob
