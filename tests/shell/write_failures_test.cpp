// A table whose data file stops taking writes after it was opened (a full disk): the failure is
// told by a message naming the file, the typed text stays in the box, the cursor stays on the
// record, and nothing stops the end of the run. (A read-only data file is refused at open: see
// the scenario read_only_table.)

#include <filesystem>
#include <optional>

#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "shell_test_fixture.h"
#include "speech/frm_ok.h"
#include "storage/storage_state.h"
#include "support/file_size_limit.h"

namespace zob {
namespace {

// An empty table whose data file can take no record once it is open: files may grow no larger
// than a record less a byte, so every record written fails as on a full disk, while the small
// files of the run's end still take their bytes.
class FullDisk : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    writeTable("t", {});
    begin(u"t.txt", u"mine");
    full_.emplace(255);
  }
  void TearDown() override {
    full_.reset();
    ShellTest::TearDown();
  }

  std::optional<zob_test::FileSizeLimit> full_;

  // The failure's message waits; Enter closes it.
  void expectToldAndClose(const char* what) {
    ASSERT_EQ(s().runtime().modalForm(), &frmOKSlot().object()) << what;
    EXPECT_EQ(frmOK().Caption(), u"実行時エラー") << what;
    EXPECT_EQ(frmOK().Label1.Caption(),
              u"ﾌｧｲﾙ T:\\t.txt でエラーが起きました。ディスクの空きがありません")
        << what;
    s().key("Enter");
  }
  Text box() { return mainWindow().txtinputbox.Text(); }
};

TEST_F(FullDisk, AStepOffTheRecordIsToldAndKeepsTheTypedTextAndTheCursor) {
  s().type(u"12");
  s().key("Down");
  expectToldAndClose("Down");
  EXPECT_EQ(box(), u"12");
  EXPECT_EQ(storage().currentRecord, 1);
  EXPECT_EQ(storage().currentItem, 0);

  s().key("Enter");  // stored in the page; the cursor stays in the record
  s().key("Enter");
  s().type(u"9");
  s().key("Enter");  // past the last item onto the next record
  expectToldAndClose("Enter on the last item");
  EXPECT_EQ(box(), u"9");
  EXPECT_EQ(storage().currentRecord, 1);
  EXPECT_EQ(storage().currentItem, 2);

  s().type(Text(19, u'0'));  // the item's width reached: stored, and on to the next record
  expectToldAndClose("the width reached");
  EXPECT_EQ(box(), Text(u"9") + Text(19, u'0'));
  EXPECT_EQ(storage().currentItem, 2);
  EXPECT_EQ(mainWindow().txtinputbox.SelStart(), 20);
}

TEST_F(FullDisk, ARecordInsertionDoesNotStartWhenTheTypedTextCannotBeWritten) {
  s().type(u"5");
  s().key("Ctrl+Shift+Insert");
  expectToldAndClose("Ctrl+Shift+Ins");
  EXPECT_EQ(box(), u"5");
  EXPECT_EQ(sheet().job, Job::kNone);  // no job left hanging to block the next command
}

TEST_F(FullDisk, EscStillEndsTheRunAfterTellingTheRecordIsLost) {
  s().type(u"12");
  s().key("Enter");  // stored in the page
  s().type(u"3");
  s().key("Esc");  // empties the box
  EXPECT_EQ(box(), u"");
  EXPECT_FALSE(s().ended());
  s().key("Esc");
  expectToldAndClose("Esc");
  EXPECT_TRUE(s().ended());
  EXPECT_EQ(s().journal().back(), u"mine");  // told before the closing words
  EXPECT_EQ(readHost("pimTalk"), " 2 \r\n");
}

TEST_F(FullDisk, TheWindowFrameStillEndsTheRunAfterTellingTheRecordIsLost) {
  s().type(u"12");
  s().key("Enter");
  s().close(mainWindow());
  expectToldAndClose("the frame");
  EXPECT_TRUE(s().ended());
  EXPECT_EQ(s().journal().back(), u"mine");  // told before the closing words
  EXPECT_EQ(readHost("pimTalk"), " 2 \r\n");
}

}  // namespace
}  // namespace zob
