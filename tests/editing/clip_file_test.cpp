// The clip file of a designated range, and a job stopped while it writes it: by the progress
// dialog's button or by Esc at one of the job's yields the table stays as it was.

#include "editing/clip_file.h"

#include "../sheet/range_fixture.h"
#include "sheet/sheet_state.h"
#include "speech/frm_doe.h"
#include "speech/frm_ok.h"
#include "speech/speech_state.h"

namespace zob {
namespace {

using ClipFile = RangeTest;

TEST_F(ClipFile, WithoutARangeOnlyAMessageIsShown) {
  open();
  s().call([] { speech().stopRequested = true; });
  s().call([] { makeClipFile(); });
  EXPECT_EQ(frmOKSlot().object().Label1.Caption(),
            u"Alt+矢印またはshift+矢印でClip範囲を指定した上で本ﾒﾆｭｰを選択して下さい.");
  EXPECT_EQ(frmOKSlot().object().Caption(), u"ｸﾘｯﾌﾟ範囲の指定");
  s().key("Enter");
  EXPECT_TRUE(speech().stopRequested);
  EXPECT_FALSE(std::filesystem::exists(host("PIMCLip")));
}

// Whatever stood at the name gives way to the new clip file: a link planted there is replaced,
// not written through.
TEST_F(ClipFile, HoldsTheBlockInAscendingOrderAndPutsItsTextOnTheClipboard) {
  for (bool linkPlanted : {false, true}) {
    SCOPED_TRACE(linkPlanted ? "a link planted at the name" : "no file of the name");
    open();
    writeHost("victim.txt", "the victim");
    if (linkPlanted) std::filesystem::create_symlink(host("victim.txt"), host("PIMCLip"));
    s().call([] {
      setRange(1, 3, 2, 2, 1);
      makeClipFile();
    });
    s().settle();
    EXPECT_FALSE(std::filesystem::is_symlink(host("PIMCLip")));
    EXPECT_EQ(std::filesystem::status(host("PIMCLip")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "the cells of a private table are read by no one else";
    EXPECT_EQ(readHost("PIMCLip"),
              " 2 \r\n 2 \r\n 3 \r\n 2 \r\n 1 \r\n 2 \r\n"
              "\"a2\"\r\n\"b2\"\r\n\"a3\"\r\n\"b3\"\r\n");
    EXPECT_EQ(readHost("victim.txt"), "the victim");
    EXPECT_EQ(s().host().clipboardText(), u"a2b2a3b3。｡.");
    EXPECT_EQ(sheet().rangeKind, 0);
    EXPECT_EQ(sheet().rangeFirstRecord, 0);
    EXPECT_FALSE(sheetForm().LblMUSK.Visible());
    EXPECT_FALSE(frmDOESlot().isLoaded());
    std::filesystem::remove(host("PIMCLip"));
  }
}

// The clipboard text is made in parts side by side; a character whose two bytes lie in two cells,
// two records or two parts, is read as the cells joined would read, also where a part holds no
// blank or digit, the only bytes it may be cut before. The record numbers count on through every
// carry.
TEST_F(ClipFile, TheClipboardTextOfALargeBlockReadsAsItsCellsJoined) {
  const Bytes kana = platform::toBytes(u"あいうえおかきく");
  const Bytes tenKana = platform::toBytes(u"あいうえおかきくけこ");
  // Each record ends with the first byte of さ and begins with its second.
  const Bytes straddling = "\xB3" + tenKana + "\x82";
  struct Case {
    const char* what;
    std::function<Bytes(int k)> record;
  };
  const std::vector<Case> cases = {
      {"numbered",
       [&](int k) {
         Bytes id = std::to_string(k);
         return Bytes(4 - id.size(), ' ') + id + "a" + kana + "b";
       }},
      {"no byte to cut before", [&](int) { return straddling; }},
      {"a digit every 1500 records",
       [&](int k) { return k % 1500 == 0 ? "1" + straddling.substr(1) : straddling; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Bytes> data;
    for (int k = 1; k <= 4000; ++k) data.push_back(c.record(k));
    open(data);
    s().call([] {
      setRange(1, 1, 4000, 0, 9);
      makeClipFile();
    });
    s().settle();
    Bytes joined;
    for (const Bytes& record : data) joined += record;
    EXPECT_TRUE(s().host().clipboardText() == platform::toText(joined) + u"。｡.");
    Bytes numbers = " 4000 \r\n";
    for (int k = 1; k <= 4000; ++k) numbers += " " + std::to_string(k) + " \r\n";
    EXPECT_TRUE(readHost("PIMCLip").starts_with(numbers + " 10 \r\n"));
  }
}

TEST_F(ClipFile, AStoppedDeleteLeavesTheTableAndTheOldClipFile) {
  struct Case {
    const char* how;
    std::function<void(platform::host::Session&)> stop;
  };
  const std::vector<Case> cases = {
      {"Esc", [](auto& s) { s.key("Esc"); }},
      {"the stop button", [](auto& s) { s.click(frmDOESlot().object().Command1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    open(40);
    writeHost("PIMCLip", "old");
    std::string before = readHost("t.txt");
    moveTo(2, 1);
    designate("Alt+Down", {"Ctrl+Down"});
    s().key("Delete");
    s().key("Enter");
    ASSERT_TRUE(frmDOESlot().isLoaded());  // waiting at the clip file's first yield
    EXPECT_EQ(frmDOESlot().object().Label1.Caption(), u"ｸﾘｯﾌﾟﾌｧｲﾙ作成中");
    c.stop(s());
    s().settle();
    EXPECT_EQ(readHost("t.txt"), before);
    EXPECT_EQ(readHost("PIMCLip"), "old");
    EXPECT_EQ(sheet().rangeKind, 0);
    EXPECT_EQ(sheet().job, Job::kNone);
    EXPECT_FALSE(frmDOESlot().isLoaded());
    EXPECT_EQ(focused(), &f().txtinputbox);
  }
}

}  // namespace
}  // namespace zob
