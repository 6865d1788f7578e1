/*
 * Checks how a table's layout travels between the OpenTable state and its definition file, whose
 * name is the table's with a K in front. The writing tests fill the state, write it and compare
 * the bytes on the host disk with the expected lines; some then wipe the state and read the file
 * back. The refusal tests go the other way, giving the reader handmade files and checking the
 * fault, the title and the message collected in told. State and open channels are shared within a
 * test, so a loop must reset the state and close files between its cases.
 */
#include "storage/item_file.h"

#include "platform/number/number.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "support/item_file_messages.h"
#include "table_test_fixture.h"

namespace zob {
namespace {

using platform::OpenMode;

// Supplies input for both directions: a filled state for the writer and ready-made lines for the
// reader.
class ItemFile : public TableFilesTest {
 protected:
  // The three-item layout as the design form leaves it in the state.
  void setThreeItems() {
    OpenTable& st = openedTable();
    st.tableMemo = u"test";
    // The index of the last item, so 2 stands for the three items set below.
    st.itemCount = 2;
    st.itemName[0] = u"ID";
    st.itemName[1] = u"氏名";
    st.itemName[2] = u"点数";
    st.itemAlign = {u"R", u"L", u"R"};
    st.itemWidth = {6, 10, 20};
  }
  // A layout of `widths` with names A0, A1 ... all left-aligned.
  static std::vector<Text> linesOfWidths(const std::vector<int>& widths) {
    int count = static_cast<int>(widths.size()) - 1;
    // Str keeps a place for the sign where CStr does not, so a count of 1 is written as " 1" and a
    // width of -5 as "-5".
    std::vector<Text> lines{u"100  ' 0,m,," + platform::Str(count)};
    for (int i = 0; i <= count; ++i)
      lines.push_back(platform::CStr(1000 + i) + u" 'A" + platform::CStr(i) + u",L");
    for (int i = 0; i <= count; ++i)
      lines.push_back(platform::CStr(2000 + i) + u" '" + platform::Str(widths[i]));
    return lines;
  }
};

// Compares raw bytes before reading back, because a writer and a reader sharing the same mistake
// would still pass a plain round trip.
TEST_F(ItemFile, WritesTheDefinitionFileByteForByteAndReadsItBack) {
  setThreeItems();
  fs_->MkDir(u"\\d");
  EXPECT_FALSE(writeItemFile(openedTable(), u"\\d\\test.txt", u"T").failed());
  EXPECT_EQ(hostNames("d"), std::vector<std::string>{"ktest.txt"});  // no work file left
  EXPECT_EQ(readHost("d/ktest.txt"), definitionBytes(threeItemLines()));

  // Wipes the state, so that the values checked below can only have come from the file.
  openedTable() = {};
  setStartValues(openedTable());
  // A leftover width well past the last item, which the reader has to clear to 0.
  openedTable().itemWidth[7] = 9;
  ASSERT_FALSE(
      readItemFile(openedTable(), u"\\d\\test.txt", u"T").failed());  // the reader's "K" finds "k"
  const OpenTable& st = openedTable();
  EXPECT_EQ(st.itemCount, 2);
  EXPECT_EQ(st.itemCountText, u"2");
  EXPECT_EQ(st.tableMemo, u"test");
  EXPECT_EQ(st.itemName[1], u"氏名");
  EXPECT_EQ(st.itemName[2], u"点数");
  EXPECT_EQ(st.itemAlign[0], u"R");
  EXPECT_EQ(st.itemAlign[1], u"L");
  EXPECT_EQ((std::vector<int>{st.itemWidth[0], st.itemWidth[1], st.itemWidth[2], st.itemWidth[7]}),
            (std::vector<int>{6, 10, 20, 0}));  // the widths past the count are cleared
  EXPECT_EQ(st.itemWidthLoaded[2], 20);
  // The reader must release its channel on success as well, or the channel would stay taken for
  // the next definition file.
  EXPECT_FALSE(fs_->isOpen(kItemDefinitionFile));
  EXPECT_TRUE(told.empty());
}

// A memo or name is written as it is where the reader gives it back so, else between double
// quotes; the table opens again with what was written. A double quote cannot stand between
// quotes: where the text needs them it becomes "”" (the boxes refuse such a memo), and where only
// blanks at the ends need them it stands as it is and loses those blanks, as every field does.
TEST_F(ItemFile, MemosAndNamesComeBackThroughTheFileAsWritten) {
  // The memo is a field of its own, while a name shares its field with the line number and
  // apostrophe. The same text can therefore need quotes as a memo and none as a name.
  struct Case {
    Text text;
    Text memoField, nameLine;  // as the file holds them
    Text memoBack, nameBack;
    bool memoFits;
  };
  const Text twoLines = u"1行目\r\n2行目";
  // A text starting with a double quote shows the difference: as a memo it needs quoting and its
  // quote becomes ”, but behind 1001 ' it no longer starts the field and stands unchanged. A comma
  // forces quotes in both places.
  const Case cases[] = {
      {u"a,b", u"\"a,b\"", u"\"1001 'a,b\"", u"a,b", u"a,b", true},
      {u"a，b", u"a，b", u"1001 'a，b", u"a，b", u"a，b", true},
      {u"  ab\t ", u"\"  ab\t \"", u"\"1001 '  ab\t \"", u"  ab\t ", u"  ab\t ", true},
      {twoLines, u"\"" + twoLines + u"\"", u"\"1001 '" + twoLines + u"\"", twoLines, twoLines,
       true},
      {u"x\"y", u"x\"y", u"1001 'x\"y", u"x\"y", u"x\"y", true},
      {u"", u"", u"1001 '", u"", u"", true},
      {u"\"x", u"\"”x\"", u"1001 '\"x", u"”x", u"\"x", false},
      {u" \"x", u"\" ”x\"", u"1001 ' \"x", u" ”x", u" \"x", false},
      {u"x\",y", u"\"x”,y\"", u"\"1001 'x”,y\"", u"x”,y", u"x”,y", false},
      {u"x\" ", u"x\" ", u"1001 'x\" ", u"x\"", u"x\"", true},
  };
  // An empty table file, needed because openTableModel below opens the table itself and not just
  // its definition.
  writeHost("t.txt", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.text));
    EXPECT_EQ(memoFitsDefinitionFile(c.text), c.memoFits);
    setThreeItems();
    openedTable().tableMemo = c.text;
    openedTable().itemName[1] = c.text;
    ASSERT_FALSE(writeItemFile(openedTable(), u"t.txt", u"T").failed());
    std::vector<Text> lines = threeItemLines();
    lines[0] = u"100  ' 0," + c.memoField + u",, 2";
    lines[2] = c.nameLine + u",L";
    EXPECT_EQ(readHost("Kt.txt"), definitionBytes(lines));

    openedTable() = {};
    setStartValues(openedTable());
    ASSERT_FALSE(openTableModel(openedTable(), u"t.txt", u"T").failed());
    const OpenTable& st = openedTable();
    EXPECT_EQ(st.tableMemo, c.memoBack);
    EXPECT_EQ(st.itemName[1], c.nameBack);
    // The values after the tested name are checked as well, since a wrongly quoted field would
    // push later fields out of place.
    EXPECT_EQ(st.itemName[2], u"点数");
    EXPECT_EQ(st.itemAlign[1], u"L");
    EXPECT_EQ(st.itemWidth[2], 20);
    // openTableModel leaves files open, and the next case writes and opens the same names again.
    closeAllFiles();
  }
}

// A bare name yields a capital K, whereas the path with a folder in the first test yields a small
// k. The single item also shows the smallest file: count 0, an empty memo and three lines.
TEST_F(ItemFile, ABareNameGetsAnUpperCaseLetterAndOneItemOneLineEach) {
  OpenTable& st = openedTable();
  st.itemCount = 0;
  st.itemName[0] = u"本文";
  st.itemAlign[0] = u"L";
  st.itemWidth[0] = 254;
  ASSERT_FALSE(writeItemFile(openedTable(), u"memo.txt", u"T").failed());
  EXPECT_EQ(readHost("Kmemo.txt"),
            definitionBytes({u"100  ' 0,,, 0", u"1000 '本文,L", u"2000 ' 254"}));
}

TEST_F(ItemFile, ReplacesAnExistingFileKeepingItsSpelling) {
  writeHost("Ktest.txt", "old");
  setThreeItems();
  ASSERT_FALSE(writeItemFile(openedTable(), u"test.txt", u"T").failed());
  // One name in the folder shows that the new file took the old one's place and that no work file
  // stayed beside it.
  EXPECT_EQ(hostNames(), std::vector<std::string>{"Ktest.txt"});
  EXPECT_EQ(readHost("Ktest.txt"), definitionBytes(threeItemLines()));
}

TEST_F(ItemFile, AFileThatCannotBeCreatedIsReportedAndLeavesTheStatus) {
  setThreeItems();
  // Emptied first, so that the "er" found afterwards must come from the failed write.
  openedTable().ioStatus = u"";
  ItemFileOutcome outcome = writeItemFile(openedTable(), u"\\missing\\test.txt", u"T");
  EXPECT_EQ(outcome.fault, ItemFileFault::kCannotCreate);
  EXPECT_EQ(openedTable().ioStatus, u"er");
  // The failure is both returned and shown to the user, once. This is checked before the second
  // failing call adds its own message.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].first, u"不適切なﾌｧｲﾙを指定しました。");
  EXPECT_EQ(told[0].second, u"ディスクエラー");
  EXPECT_FALSE(fs_->isOpen(kItemDefinitionFile));
  EXPECT_EQ(writeItemFile(openedTable(), u"test.txt", u"Q").fault,
            ItemFileFault::kCannotCreate);  // no drive

  // A marker value: a successful write must not touch the status, not even to clear it.
  openedTable().ioStatus = u"x";
  ASSERT_FALSE(writeItemFile(openedTable(), u"test.txt", u"T").failed());
  EXPECT_EQ(openedTable().ioStatus, u"x");  // success leaves it to the caller
}

// Fills the layout fields with a count of 5 and the refItem fields with two items, then expects
// the file to hold the two. The 1 passed to the writer is the last index of that new layout.
TEST_F(ItemFile, TheWorkCopyIsWrittenFromTheNewLayout) {
  OpenTable& st = openedTable();
  st.fileDrive = u"T";
  st.filePath = u"\\d\\t.txt";  // the work copy goes beside the table
  writeHost("d/t.txt", "");
  st.tableMemo = u"memo";
  st.itemCount = 5;  // the open table's layout is not the one written
  st.refItemName[0] = u"ID";
  st.refItemName[1] = u"住所";
  st.refItemAlign[0] = u"R";
  st.refItemAlign[1] = u"L";
  st.refItemWidth[0] = 4;
  st.refItemWidth[1] = 40;
  platform::WorkFile work(*fs_, u"T:\\d\\Kt.txt");
  writeWorkItemFile(openedTable(), 1, work);
  // The lines are in the work file under its temporary name, and no Kt.txt exists, because this
  // test does not go on to put the copy in place.
  EXPECT_EQ(hostNames("d"), (std::vector<std::string>{"Kt.txt.~zw0", "t.txt"}));
  EXPECT_EQ(readHost("d/Kt.txt.~zw0"),
            definitionBytes(
                {u"100  ' 0,memo,, 1", u"1000 'ID,R", u"1001 '住所,L", u"2000 ' 4", u"2001 ' 40"}));
}

// Every way the reader can refuse a file, and the borders it still accepts. The open table
// and its layout must come through a refused file unharmed.
TEST_F(ItemFile, TheReaderRefusesBadFilesWithoutHarmingTheOpenTable) {
  // A name of 300 characters on a line the reader still accepts; the case expects it cut to 248.
  // The 70 KB line below is past what the reader takes as a line and is refused.
  std::vector<Text> tooLong = linesOfWidths({6});
  tooLong[1] = u"1000 '" + Text(300, u'名') + u",L";
  std::vector<Text> noName = linesOfWidths({6});
  noName[1] = u"1000 '" + Text(70 * 1024, u'a') + u",L";
  // One definition file and what the reader must make of it. For an accepted file the length of
  // the first name shows that the new layout really arrived.
  struct Case {
    const char* name;
    std::string bytes;  // of the definition file; "" for none at all
    ItemFileFault fault;
    const char16_t* title;
    int name0Length = 0;   // of a file that is taken
    bool readable = true;  // by its owner
  };
  const std::string seven = definitionBytes(threeItemLines());
  // Limits come in pairs. 255 widths of 1 give count 254 and pass; 256 of them still total only
  // 256 bytes, so that refusal is due to the count alone. Widths of 200 + 56 = 256 pass, and 200 +
  // 57 = 257 is a length error.
  const Case cases[] = {
      {"the seven lines", seven, ItemFileFault::kNone, u"", 2},
      {"no file", "", ItemFileFault::kRuntime, u"項目挿入不可能"},
      {"truncated", seven.substr(0, seven.size() - 11), ItemFileFault::kRuntime, u"項目挿入不可能"},
      {"letters in a width", definitionBytes({u"100  ' 0,m,, 0", u"1000 'ID,R", u"2000 ' 1x"}),
       ItemFileFault::kRuntime, u"項目挿入不可能"},
      {"count above the lines", definitionBytes({u"100  ' 0,m,, 1", u"1000 'ID,R", u"2000 ' 6"}),
       ItemFileFault::kRuntime, u"項目挿入不可能"},
      {"count below the lines",
       definitionBytes({u"100  ' 0,m,, 0", u"1000 'ID,R", u"1001 'B,L", u"2000 ' 6", u"2001 ' 6"}),
       ItemFileFault::kRuntime, u"項目挿入不可能"},
      {"width too large", definitionBytes({u"100  ' 0,m,, 0", u"1000 'ID,R", u"2000 '99999"}),
       ItemFileFault::kRuntime, u"項目挿入不可能"},
      {"a negative width", definitionBytes(linesOfWidths({6, -5})), ItemFileFault::kRuntime,
       u"項目挿入不可能"},
      {"width 0", definitionBytes(linesOfWidths({6, 0})), ItemFileFault::kNone, u"", 2},
      {"apostrophe in column 5", definitionBytes({u"100 ' 0,m,, 0", u"1000 'ID,R", u"2000 ' 6"}),
       ItemFileFault::kFormat, u"項目ﾌｧｲﾙ読込エラー"},
      {"leading number below 100", definitionBytes({u"099  ' 0,m,, 0", u"1000 'ID,R", u"2000 ' 6"}),
       ItemFileFault::kFormat, u"項目ﾌｧｲﾙ読込エラー"},
      {"not a table at all", "hello\r\n", ItemFileFault::kRuntime, u"項目挿入不可能"},
      {"count 255", definitionBytes(linesOfWidths(std::vector<int>(256, 1))),
       ItemFileFault::kFormat, u"項目ﾌｧｲﾙ読込エラー"},
      {"count 254", definitionBytes(linesOfWidths(std::vector<int>(255, 1))), ItemFileFault::kNone,
       u"", 2},
      {"count -1", definitionBytes({u"100  ' 0,m,,-1", u"1000 'ID,R", u"2000 ' 6"}),
       ItemFileFault::kFormat, u"項目ﾌｧｲﾙ読込エラー"},
      {"widths 257", definitionBytes(linesOfWidths({200, 57})), ItemFileFault::kLength,
       u"ﾌｧｲﾙ長エラー"},
      {"widths 256", definitionBytes(linesOfWidths({200, 56})), ItemFileFault::kNone, u"", 2},
      {"a name over 248 characters", definitionBytes(tooLong), ItemFileFault::kNone, u"", 248},
      {"a line too long to be a name", definitionBytes(noName), ItemFileFault::kRuntime,
       u"項目挿入不可能"},
      {"no line end at all", std::string(200 * 1024, 'x'), ItemFileFault::kRuntime,
       u"項目挿入不可能"},
      {"not readable by its owner", seven, ItemFileFault::kUnreadable, u"項目ﾌｧｲﾙ読込エラー", 0,
       false},
  };
  // The table that stays open during every case, with the layout that a refused file must leave
  // intact.
  writeTable("open", {"000001"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openedTable() = {};
    setStartValues(openedTable());
    told.clear();
    // The previous case left the table file open on its channel, which has to be free before it is
    // opened again below.
    fs_->Close();
    // Loads the good layout afresh, since an accepted file in the previous case has replaced it.
    ASSERT_FALSE(readItemFile(openedTable(), u"open.txt", u"T").failed());
    fs_->Open(u"T:open.txt", OpenMode::kRandom, kTableFile, 256);
    // Removes the previous case's file, so the case without a file finds none and the bytes and
    // permissions of one case do not reach the next.
    std::filesystem::remove(host("Kt.txt"));
    if (!c.bytes.empty()) writeHost("Kt.txt", c.bytes);
    if (!c.readable)
      std::filesystem::permissions(host("Kt.txt"), std::filesystem::perms::owner_write);

    ItemFileOutcome outcome = readItemFile(openedTable(), u"t.txt", u"T");
    EXPECT_EQ(outcome.fault, c.fault);
    EXPECT_EQ(outcome.title, c.title);
    EXPECT_FALSE(fs_->isOpen(kItemDefinitionFile));
    // The reader may close its own channel only; closing everything on an error would cut off the
    // open table.
    EXPECT_TRUE(fs_->isOpen(kTableFile));
    if (c.fault == ItemFileFault::kNone) {
      EXPECT_TRUE(told.empty());
      EXPECT_EQ(openedTable().itemName[0].size(), static_cast<size_t>(c.name0Length));
      // An accepted file rightly replaces the layout, so the checks for an unharmed table below
      // apply to refused files alone.
      continue;
    }
    // Runtime and format faults share one message and differ in their title. Length and permission
    // faults have messages of their own.
    Text message = c.fault == ItemFileFault::kLength ? u" 256文字ﾌｧｲﾙでありません."
                   : c.fault == ItemFileFault::kUnreadable
                       ? u"項目設定を記述したﾌｧｲﾙは読み取りが許されていないため読み込めません"
                       : kNotOurFile;
    EXPECT_EQ(outcome.message, message);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], std::make_pair(message, Text(c.title)));
    EXPECT_EQ(openedTable().itemCount, 2);
    EXPECT_EQ(openedTable().itemWidth[2], 20);
    EXPECT_EQ(openedTable().tableMemo, u"test");
    EXPECT_EQ(openedTable().itemCountText, u"2");
  }
}

// A huge file without a line end (sparse: its zero bytes take no disk) is refused after reading
// its start, not taken into memory whole.
TEST_F(ItemFile, AHugeFileWithoutALineEndIsRefusedFromItsStart) {
  writeHost("Kt.txt", "100  ' 0,");
  // Growing the file fills it with zero bytes, so no line end follows the opening text anywhere in
  // the 64 MB.
  std::filesystem::resize_file(host("Kt.txt"), 64 * 1024 * 1024);
  const std::uint64_t readsBefore = fs_->ioCalls();
  ItemFileOutcome outcome = readItemFile(openedTable(), u"t.txt", u"T");
  EXPECT_EQ(outcome.fault, ItemFileFault::kRuntime);
  EXPECT_EQ(outcome.message, kNotOurFile);
  // Fewer than 10 calls could cover 64 MB only with reads of about 7 MB each, so this bound
  // catches a reader that works through the whole file.
  EXPECT_LT(fs_->ioCalls() - readsBefore, 10u);
}

// The open table gets values that differ from the file's in count, name, width and memo, so that
// any of them leaking into it would be noticed.
TEST_F(ItemFile, TheReferenceReaderFillsOnlyTheReferenceLayout) {
  fs_->MkDir(u"\\other");
  writeHost("other/Kref.txt", definitionBytes(threeItemLines()));
  OpenTable& st = openedTable();
  st.itemCount = 1;
  st.itemName[0] = u"own";
  st.itemWidth = {3, 4};
  st.tableMemo = u"own memo";
  st.itemCountText = u"1";
  ASSERT_FALSE(readRefItemFile(openedTable(), u"\\other\\ref.txt", u"T").failed());
  EXPECT_EQ(st.refItemCount, 2);
  EXPECT_EQ(st.refItemName[1], u"氏名");
  EXPECT_EQ(st.refItemAlign[2], u"R");
  // Starts are derived from the widths 6, 10 and 20: 1, then 1 + 6 = 7, then 7 + 10 = 17.
  EXPECT_EQ((std::vector<int>{st.refItemStart[0], st.refItemStart[1], st.refItemStart[2]}),
            (std::vector<int>{1, 7, 17}));
  EXPECT_EQ(st.itemCount, 1);
  EXPECT_EQ(st.itemName[0], u"own");
  EXPECT_EQ(st.itemWidth[1], 4);
  EXPECT_EQ(st.tableMemo, u"own memo");
  EXPECT_EQ(st.itemCountText, u"1");

  ItemFileOutcome missing = readRefItemFile(openedTable(), u"\\other\\none.txt", u"T");
  EXPECT_EQ(missing.fault, ItemFileFault::kRuntime);
  // The same fault as in the ordinary reader, but under another title, so the title depends on
  // which reader was called.
  EXPECT_EQ(missing.title, u"エラーです");
  writeHost("Kbad.txt", definitionBytes({u"100 ' 0,m,, 0"}));
  EXPECT_EQ(readRefItemFile(openedTable(), u"bad.txt", u"T").title, u"項目ﾌｧｲﾙ読込エラー");
  // Both failed reads leave the reference layout of the earlier good file in place.
  EXPECT_EQ(st.refItemCount, 2);
  EXPECT_EQ(told.size(), 2u);
}

TEST_F(ItemFile, PathsOfTheDefinitionFileAndTheFileTitle) {
  // The reference path takes its drive from the state, while itemFilePath is handed one. A and B
  // keep the two apart in the results.
  openedTable().otherDrive = u"B";
  EXPECT_EQ(itemFilePath(u"name.txt", u"A"), u"A:Kname.txt");
  EXPECT_EQ(itemFilePath(u"\\d\\name.txt", u"A"), u"A:\\d\\Kname.txt");
  EXPECT_EQ(refItemFilePath(openedTable(), u"\\d\\e\\name.txt"), u"B:\\d\\e\\Kname.txt");
  // A name in the host's form, or one that mixes both separators.
  EXPECT_EQ(itemFilePath(u"\\d\\sub/name.txt", u"A"), u"A:\\d\\sub/Kname.txt");
  // The K goes directly behind the last separator, whether that is a slash or a backslash, and the
  // separators keep their form.
  EXPECT_EQ(itemFilePath(u"/d/name.txt", u"A"), u"A:/d/Kname.txt");
  struct Case {
    const char16_t* path;
    const char16_t* title;
    const char16_t* folder;
  };
  // The title ends at the first dot of the last part, so b.c.txt gives b, while a dot in a folder
  // name has no effect. The folder keeps its closing separator and is empty for a bare name.
  const Case cases[] = {{u"name", u"name", u""},
                        {u"\\dir\\name.txt", u"name", u"\\dir\\"},
                        {u"C:\\a\\b.c.txt", u"b", u"C:\\a\\"},
                        {u"\\dir.x\\name", u"name", u"\\dir.x\\"},
                        {u"\\dir\\", u"", u"\\dir\\"},
                        {u"/dir/sub\\b.c.txt", u"b", u"/dir/sub\\"},
                        {u"\\dir\\sub/name.txt", u"name", u"\\dir\\sub/"}};
  for (const Case& c : cases) {
    EXPECT_EQ(fileTitleNoExt(c.path), c.title) << platform::toUtf8(c.path);
    EXPECT_EQ(folderPart(c.path), c.folder) << platform::toUtf8(c.path);
  }
}

}  // namespace
}  // namespace zob
