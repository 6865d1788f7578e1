// The phone dialer window over an open table, opened as the main window's "電話(&T)" opens it:
// the number search on every activation, dialling and hanging up through the modem's port (a
// pseudo-terminal, or the recording port to see which port and what), its failures, the dial
// settings file and what every control and key says.

#include "dialer/frm_tel.h"

#include <termios.h>

#include <filesystem>

#include "../sheet/sheet_test_fixture.h"
#include "dialer/dw_comm.h"
#include "platform/ui/devices.h"
#include "speech/frm_ok.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "support/pseudo_terminal.h"

namespace zob {
namespace {

using Action = platform::ui::RecordingSerialPort::Action;
using Event = platform::ui::RecordingSerialPort::Event;

// The tests compare this text with lastSaid() exactly, so the mix of full-width and half-width
// marks, the closing ones included, has to match what is spoken after dialling.
constexpr char16_t kLiftTheHandset[] =
    u"よび出し音が聞こえてから受話器をとり､ＥＳＣを叩いてください。。｡.";

// A record of the table's four items (ID, 名前, 電話, メモ), each padded to its width.
Bytes row(const Text& id, const Text& name, const Text& phone, const Text& memo) {
  Bytes id6 = platform::toBytes(id);
  // Right-aligns the ID: "1" becomes five blanks and "1". The count is unsigned, so an ID of more
  // than six bytes would wrap it round to a huge number; callers keep to six.
  id6.insert(0, 6 - id6.size(), ' ');
  // Widths are counted in bytes, so the name starts at byte 6, the phone at 20 and the memo at 44.
  // The memo goes in at its own length.
  return id6 + fitToItem(platform::toBytes(name), 14, false) +
         fitToItem(platform::toBytes(phone), 24, false) + platform::toBytes(memo);
}

// Every test starts with the same nine-record table open and no dialer window. Items count from 0,
// so the phone cell is item 2 and the memo item 3, while records count from 1.
class Dialer : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    // Each record stands for one outcome of the search, and the tests pick them by number.
    // Changing a phone or memo here changes what those tests expect, above all records 1 and 2,
    // which most of the dialling uses.
    writeItems("t",
               {{u"ID", u"R", 6}, {u"名前", u"L", 14}, {u"電話", u"L", 24}, {u"メモ", u"L", 30}},
               {row(u"1", u"山田", u"03-1234-5678", u""),
                row(u"2", u"佐藤", u"", u"携帯 090-1111-2222 自宅 06-3333-4444"),
                row(u"3", u"鈴木", u"０３－９８７６－５４３２", u""),
                row(u"4", u"田中", u"12-3456", u""), row(u"5", u"高橋", u"1-2345", u""),
                row(u"6", u"伊藤", u"2024-03-05", u"予約 06-6543-2100"),
                row(u"7", u"渡辺", u"0312345678", u""),
                row(u"8", u"(06-3333-4444)", u"A-1 03-1111-2222", u""),
                row(u"9", u"小林", u"045-12-345", u"12-3456-")});
    begin(u"t.txt", u"mine");
    s().wait(1);
  }

  // The main window's 電話(&T), which shows the window modeless and sets nothing first.
  void openDialer() { s().menu(mainWindow().mnuTEL); }
  FrmTEL& tel() { return program().frmTEL.object(); }
  bool dialerLoaded() const { return program().frmTEL.isLoaded(); }
  platform::ui::Devices& devices() { return s().runtime().devices(); }
  // Returns a copy of the port's log so far. Opens and closes are logged as well as writes, so an
  // empty list means that the port was not touched at all.
  std::vector<Event> sent() { return devices().recordingSerialPort()->events(); }
};

// The cell is searched first and the whole record only if the cell has no number. Record 8 shows
// both: from item 2 the cell's own 03-1111-2222 wins although the name before it holds
// 06-3333-4444; from the empty item 3 the search starts at the record's left and finds
// 06-3333-4444.
TEST_F(Dialer, FindsTheNumberInTheCellElseTheFirstInTheRecord) {
  struct Case {
    const char* what;
    long record;
    int item;
    Text found;
  } cases[] = {
      {"two, four and four digits in the cell", 1, 2, u"03-1234-5678"},
      {"an empty cell: the leftmost of the record's", 2, 2, u"090-1111-2222"},
      {"full-width digits and '－' brought to half width", 3, 2, u"03-9876-5432"},
      {"two digits, '-', four digits", 4, 2, u"12-3456"},
      {"one digit before the '-'", 5, 2, u""},
      {"a date passed over, the search going on into the record", 6, 2, u"06-6543-2100"},
      {"ten digits without '-'", 7, 2, u""},
      {"the cell's number before an earlier item's", 8, 2, u"03-1111-2222"},
      {"the record's first number from another cell", 8, 3, u"06-3333-4444"},
      {"short tails only", 9, 2, u""},
  };
  for (const Case& c : cases) {
    // The move has to come before the window opens, because the search runs on activation and
    // takes the cell that is current then.
    moveTo(c.record, c.item);
    openDialer();
    EXPECT_EQ(tel().Text1.Text(), c.found) << c.what;
    s().close(tel());
  }
}

TEST_F(Dialer, TheCellAloneLeavesTheWorkSlotTheRecordPassFillsIt) {
  StorageState& st = storage();
  // A mark in the slot that the record search reads into. Record 1 has its number in the cell, so
  // the mark must survive; record 2 has an empty phone cell, so the slot must then hold that
  // record.
  st.recordCache[1] = "marker";
  moveTo(1, 2);
  openDialer();
  EXPECT_EQ(st.recordCache[1], "marker") << "the record was not read";
  s().close(tel());
  moveTo(2, 2);
  openDialer();
  // Records are 256 bytes long, so record 2 starts at byte 256 of the data file.
  EXPECT_EQ(st.recordCache[1], readHost("t.txt").substr(256, 256));
}

TEST_F(Dialer, SearchesAgainOnEveryActivation) {
  moveTo(1, 2);
  openDialer();
  // A number that stands in neither record, so that the last check can tell a fresh search from
  // text merely left in the box.
  s().call([this] { tel().Text1.setText(u"06-0000-1111"); });
  // Takes the activation away from the dialer without closing it. Coming back through Text1 below
  // is what starts the second search.
  s().call([this] { mainWindow().txtinputbox.SetFocus(); });
  moveTo(2, 2);
  s().call([this] { tel().Text1.SetFocus(); });
  EXPECT_EQ(tel().Text1.Text(), u"090-1111-2222");
}

// What was typed into the record and not yet written back counts, and is not lost when the
// window closes.
TEST_F(Dialer, FindsWhatWasTypedIntoTheRecordAndKeepsItWhenItCloses) {
  moveTo(7, 1);
  // The "x" makes the typed name more than a bare number, so the search has to pick the number out
  // of it.
  s().type(u"x06-1111-9999");
  s().key("Enter");
  // Enter has moved on to the phone cell. Its 0312345678 has no hyphen and does not count, so only
  // the name just typed can supply the number.
  ASSERT_EQ(storage().currentItem, 2);
  openDialer();
  EXPECT_EQ(tel().Text1.Text(), u"06-1111-9999");
  s().key("Esc");
  EXPECT_FALSE(dialerLoaded());
  // Record 7 starts at 6 * 256 and its name at byte 6 of it. The 13 typed characters are padded
  // with one blank to the item's 14.
  EXPECT_EQ(readHost("t.txt").substr(6 * 256 + 6, 14), "x06-1111-9999 ");
  EXPECT_EQ(s().runtime().focusedControl(), &mainWindow().txtinputbox);
}

TEST_F(Dialer, DialsThroughTheModemAndHangsUpOnTheSecondEnter) {
  zob_test::PseudoTerminal modem;
  // The three places stand for COM1, COM2 and COM3, an empty one meaning no device. The modem sits
  // on COM2, the port chosen when there is no settings file.
  devices().mapSerialDevices({"", modem.slavePath(), ""});
  moveTo(1, 2);
  openDialer();
  s().key("Enter");
  // In the AT command set the closing ";" keeps the modem in command mode after dialling, which is
  // why the ATH further down is still taken as a command.
  EXPECT_EQ(modem.read(), "ATDT03-1234-5678;\r");
  EXPECT_EQ(tel().Command1.Caption(), u"呼出音で受話器をとりＥＳＣを");
  EXPECT_EQ(tel().Command2.Caption(), u"ESC");
  EXPECT_EQ(lastSaid(), kLiftTheHandset);
  modem.answer("OK\r\n");

  s().wait(1);
  // The same key now hangs up, because the window remembers that it has dialled. The captions go
  // back to their first state, ready for another number.
  s().key("Enter");
  EXPECT_EQ(modem.read(), "ATH\r");
  EXPECT_EQ(tel().Command1.Caption(), u"ダイアル");
  EXPECT_EQ(tel().Command2.Caption(), u"中止(ESC)");
  EXPECT_TRUE(platform::ui::serialPort().isOpen()) << "the port stays open";

  s().key("Esc");
  EXPECT_FALSE(dialerLoaded());
  EXPECT_FALSE(platform::ui::serialPort().isOpen()) << "closed with the window";
}

TEST_F(Dialer, PulseOrToneGoesToTheModemOnThePortChosen) {
  zob_test::PseudoTerminal com1;
  zob_test::PseudoTerminal com3;
  // COM2 has no device here, so a dial that ignored the option buttons could not pass unnoticed.
  devices().mapSerialDevices({com1.slavePath(), "", com3.slavePath()});
  moveTo(2, 2);
  openDialer();
  s().call([this] {
    tel().Check1.setValue(0);
    tel().Option1.setValue(true);
  });
  s().key("Enter");
  EXPECT_EQ(com1.read(), "ATDP090-1111-2222;\r");
  // The call must be ended before the next one: without this Enter, the one after the port change
  // would hang up instead of dialling.
  s().key("Enter");
  EXPECT_EQ(com1.read(), "ATH\r");
  s().call([this] {
    tel().Check1.setValue(1);
    tel().Option3.setValue(true);
  });
  s().key("Enter");
  EXPECT_EQ(com3.read(), "ATDT090-1111-2222;\r");
  // The ATH was already read above, so anything found here would have come from the second dial
  // reaching the old port.
  EXPECT_EQ(com1.read(), "");
}

TEST_F(Dialer, ToneOrPulseGoesToThePortOfTheOptionButtons) {
  struct Case {
    const char* what;
    int check;
    // A pointer to member lets the table name a button before there is a window; it is applied to
    // the open window for each case.
    platform::ui::OptionButton FrmTEL::*option;
    int port;
    Bytes command;
  } cases[] = {
      {"tone on COM2", 1, &FrmTEL::Option2, 2, "ATDT090-1111-2222;\r"},
      {"pulse on COM1", 0, &FrmTEL::Option1, 1, "ATDP090-1111-2222;\r"},
      {"pulse on COM3", 0, &FrmTEL::Option3, 3, "ATDP090-1111-2222;\r"},
  };
  moveTo(2, 2);
  for (const Case& c : cases) {
    // A new recording port for each case starts with an empty log, so the whole list of events can
    // be compared.
    devices().setSerialPort(std::make_unique<platform::ui::RecordingSerialPort>());
    openDialer();
    s().call([&] {
      tel().Check1.setValue(c.check);
      (tel().*c.option).setValue(true);
    });
    s().key("Enter");
    s().key("Enter");
    s().key("Enter");  // a dial again closes the port and opens it afresh
    // Hanging up logs only the write of ATH. The close belongs to the third Enter, which closes
    // and reopens the port before it sends the dial command again.
    EXPECT_EQ(sent(), (std::vector<Event>{{Action::kOpen, c.port, ""},
                                          {Action::kWrite, c.port, c.command},
                                          {Action::kWrite, c.port, "ATH\r"},
                                          {Action::kClose, c.port, ""},
                                          {Action::kOpen, c.port, ""},
                                          {Action::kWrite, c.port, c.command}}))
        << c.what;
    s().close(tel());
  }
}

TEST_F(Dialer, NothingToDialBeepsAndSendsNothing) {
  moveTo(5, 2);
  openDialer();
  ASSERT_EQ(tel().Text1.Text(), u"");
  // Beeps are counted from here, so earlier ones do not matter. Two are due: one for the empty box
  // and one for "TEL:", which has text but no character that can be dialled.
  const int beeps = s().host().beepCount();
  s().key("Enter");
  s().call([this] { tel().Text1.setText(u"TEL:"); });
  s().key("Enter");
  EXPECT_EQ(s().host().beepCount(), beeps + 2);
  // Not even an open is logged, so the number is checked before the port is touched.
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(tel().Command1.Caption(), u"ダイアル");
}

TEST_F(Dialer, APortThatCannotBeOpenedOrWrittenIsToldAndTheWindowStaysReady) {
  const Text cannotOpen =
      u"通信ポートCOM2を開けません。モデムのつながっているポートを選んでください";
  struct Case {
    const char* what;
    std::string device;
    Text message;
  } cases[] = {
      {"no such device", "/dev/zob-no-such-modem", cannotOpen},
      {"a device that is no terminal", "/dev/null", cannotOpen},
      {"a device that is no terminal and takes nothing", "/dev/full", cannotOpen},
  };
  moveTo(1, 2);
  openDialer();
  for (const Case& c : cases) {
    // The devices change while the window stays open, so each Enter has to look the port up
    // afresh.
    devices().mapSerialDevices({"", c.device, ""});
    const int beeps = s().host().beepCount();
    s().key("Enter");
    // An assertion that stops the test, since the next Enter is meant for the message window. With
    // no message up it would go to the dialer and dial again.
    ASSERT_EQ(s().runtime().modalForm(), &program().frmOK.object()) << c.what;
    EXPECT_EQ(frmOK().Label1.Caption(), c.message) << c.what;
    EXPECT_EQ(frmOK().Caption(), u"通信ポートのエラー");
    EXPECT_EQ(s().host().beepCount(), beeps + 1) << c.what;
    EXPECT_EQ(tel().Command1.Caption(), u"ダイアル") << c.what;
    EXPECT_EQ(tel().Command2.Caption(), u"中止(ESC)") << c.what;
    s().key("Enter");
    EXPECT_TRUE(dialerLoaded()) << c.what;
    EXPECT_EQ(s().runtime().activeForm(), &tel()) << c.what;
    EXPECT_FALSE(platform::ui::serialPort().isOpen()) << c.what;
  }
}

TEST_F(Dialer, EveryControlSaysWhatItIsOnArrivalAndOnTheRepeatKeys) {
  moveTo(1, 2);
  s().wait(1);
  openDialer();
  EXPECT_EQ(lastSaid(), u"03-1234-5678､電話番号ﾃｷｽﾄﾎﾞｯｸｽ。｡.");
  // The repeat key does not give the same words as arrival: the box's name comes in half-width
  // kana and without the "､" after the number.
  const Text number = u"03-1234-5678ﾃﾞﾝﾜﾊﾞﾝｺﾞｳﾃｷｽﾄﾎﾞｯｸｽ。｡.";
  const Text tone = u"ﾄｰﾝﾀﾞｲｱﾙﾁｪｯｸﾎﾞｯｸｽ。｡.";
  struct Step {
    const char* key;
    Text said;
  };
  // The steps form one chain: each starts from the focus and the check state that the one before
  // left. The Tabs go once round the window, stopping at each option button separately, and end on
  // the number box again, so a step added or moved changes those after it.
  const std::vector<Step> steps = {
      {"Shift+PageDown", number},
      {"Tab", u"ダイアルｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
      {"Shift+PageDown", u"ダイアルｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
      {"Tab", u"中止(ESC)ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
      {"Ctrl+Shift+S", u"中止(ESC)ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
      {"Tab", u"チェック､" + tone},
      {"Enter", u"ノーチェック､" + tone},  // toggles the box: nothing is dialled
      {"Enter", u"チェック､" + tone},
      {"Space", u"ノーチェック､" + tone},
      {"Shift+PageDown", u"ノーチェック､" + tone},
      {"Tab", u"オフ､COM1ｵﾌﾟｼｮﾝﾎﾞﾀﾝ。｡."},
      {"Tab", u"オン､COM2ｵﾌﾟｼｮﾝﾎﾞﾀﾝ。｡."},
      {"Ctrl+Shift+S", u"オン､COM2ｵﾌﾟｼｮﾝﾎﾞﾀﾝ。｡."},
      {"Tab", u"オフ､COM3ｵﾌﾟｼｮﾝﾎﾞﾀﾝ。｡."},
      {"Tab", u"03-1234-5678､電話番号ﾃｷｽﾄﾎﾞｯｸｽ。｡."},
  };
  for (const Step& step : steps) EXPECT_EQ(saidOn(step.key), step.said) << step.key;
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(dialerLoaded());
}

TEST_F(Dialer, TheCheckBoxTakesEnterWhileItHasTheFocus) {
  openDialer();
  FrmTEL& t = tel();
  EXPECT_TRUE(t.Command1.Default());
  // With the focus here the dial button stops being the default, so Enter toggles the box instead
  // of dialling. With no settings file the box starts at 1, so the 0 below shows that Enter
  // reached it.
  s().call([&] { t.Check1.SetFocus(); });
  EXPECT_FALSE(t.Command1.Default());
  s().key("Enter");
  EXPECT_EQ(t.Check1.Value(), 0);
  s().key("Tab");
  EXPECT_TRUE(t.Command1.Default());
}

TEST_F(Dialer, TheNumberFoundIsSaidWhicheverControlHasTheFocus) {
  moveTo(1, 2);
  openDialer();
  // Leaves the number box, so that the number cannot be said just because its box gets the focus
  // when the window comes back.
  s().key("Tab");
  s().call([this] { mainWindow().txtinputbox.SetFocus(); });
  moveTo(2, 2);
  s().wait(1);
  s().call([this] { tel().Command1.SetFocus(); });
  EXPECT_EQ(tel().Text1.Text(), u"090-1111-2222");
  // lastSaid() is the latest speech, so the number must come after anything said for the button
  // that took the focus.
  EXPECT_EQ(lastSaid(), u"090-1111-2222､電話番号ﾃｷｽﾄﾎﾞｯｸｽ。｡.");
}

TEST_F(Dialer, TheCommonKeysSayTheGuideTheCellAndTheRecordAndKeepTheUsersClipboard) {
  moveTo(1, 2);
  // Both readings are taken in the main window first and serve as the expected answers for the
  // same keys in the dialer.
  const Text cell = saidOn("Alt+N");
  const Text record = saidOn("Alt+M");
  openDialer();
  EXPECT_EQ(saidOn("Ctrl+Shift+A"),
            u"電話をかける。"
            u"ダイアルコマンドﾎﾞﾀﾝをｸﾘｯｸすると、テキストﾎﾞｯｸｽに表示された電話番号をダイアルします。"
            u"呼び出し音が聞こえ始めてから受話器を取って、escｷｰを叩いてください。先方とつながります"
            u"。呼び出し音が聞こえるまで受話器はあげないでください。なお、このﾌｫｰﾑが呼び出されると"
            u"、ﾌﾟﾛｸﾞﾗﾑは、自動的に現在編集中の行の中のすべての項目の中から、電話番号らしきﾃｷｽﾄが"
            u"ないかを調べ、あれば、電話番号テキストボックスにデフォルトﾃｷｽﾄとして、その数字を設定"
            u"します。あとはダイアルﾎﾞﾀﾝを押すだけです。"
            u"ﾄｰﾝﾀﾞｲｱﾙ回線を使っている場合は、ﾄｰﾝﾀﾞｲｱﾙチェックﾎﾞｯｸｽをﾁｪｯｸしてください。また使用"
            u"する通信ポートに応じてcom1、com2、com3のｵﾌﾟｼｮﾝﾎﾞﾀﾝのいずれかを設定して下さい。次回か"
            u"らは、これらの設定操作は不要です。。｡.");
  EXPECT_EQ(saidOn("Alt+N"), cell);
  EXPECT_EQ(saidOn("Alt+M"), record);

  s().key("Tab");
  // "mine" was handed to begin() in SetUp. The readings before this must not have put their own
  // text in its place.
  EXPECT_EQ(saidOn("Shift+Insert"), u"mine") << "the user's own text back";
  s().key("Shift+Tab");
  s().key("End");
  // End and then Shift+Home select the whole number, so that the copy takes all of it.
  s().key("Shift+Home");
  s().key("Ctrl+Insert");  // the box copies its text, which is the user's own from now on
  EXPECT_EQ(speech().savedClipText, u"03-1234-5678");
  s().key("Tab");
  EXPECT_EQ(saidOn("Shift+Insert"), u"03-1234-5678");
}

TEST_F(Dialer, EscKeepsTheDialModeAndThePortTheCloseBoxKeepsNothing) {
  openDialer();
  // Closes as the close box does. Nothing was saved before, so no settings file may exist
  // afterwards, while Esc below writes one even with the settings unchanged.
  s().close(tel());
  EXPECT_FALSE(std::filesystem::exists(host("pimTEL")));
  openDialer();
  s().key("Esc");
  EXPECT_EQ(readHost("pimTEL"), "TONE\r\nCOM2\r\n");
  openDialer();
  s().call([this] {
    tel().Check1.setValue(0);
    tel().Option3.setValue(true);
  });
  s().key("Esc");
  EXPECT_EQ(readHost("pimTEL"), "PULSE\r\nCOM3\r\n");
  // Kt.txt is the definition file of the table t.txt, so pimTEL is the one file the dialer adds.
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"Kt.txt", "pimTEL", "t.txt"}))
      << "no work file left";
}

TEST_F(Dialer, ASettingsFileThatCannotBeWrittenDoesNotKeepTheWindowOpen) {
  writeHost("pimTEL", "PULSE\r\nCOM1\r\n");
  // Replaces all the permissions with read only. The test needs a user who is bound by them; root
  // can write all the same.
  std::filesystem::permissions(host("pimTEL"), std::filesystem::perms::owner_read);
  openDialer();
  // Differs from the COM1 in the file, so a write that did get through would show in the last
  // check.
  s().call([this] { tel().Option3.setValue(true); });
  s().key("Esc");
  EXPECT_FALSE(dialerLoaded());
  EXPECT_EQ(readHost("pimTEL"), "PULSE\r\nCOM1\r\n");
}

// The two settings stand or fall together: PULSE with COM9 gives tone and COM2, not pulse and
// COM2. Words must be in capitals, a comma separates them as well as a line end, and whatever
// follows the second is ignored.
TEST_F(Dialer, LoadsTheSettingsOrToneAndCom2) {
  struct Case {
    const char* what;
    std::optional<std::string> file;
    int check;
    int port;
  } cases[] = {
      {"no file", std::nullopt, 1, 2},
      {"pulse on COM1", "PULSE\r\nCOM1\r\n", 0, 1},
      {"tone on COM3", "TONE\r\nCOM3\r\n", 1, 3},
      {"COM4", "TONE\r\nCOM4\r\n", 1, 2},
      {"a wrong second line undoes a good first", "PULSE\r\nCOM9\r\n", 1, 2},
      {"lower case", "pulse\r\ncom1\r\n", 1, 2},
      {"only one line", "PULSE\r\n", 1, 2},
      {"an empty file", "", 1, 2},
      {"both words on one line", "PULSE,COM3\r\n", 0, 3},
      {"lines after the second", "PULSE\r\nCOM1\r\nCOM3\r\n", 0, 1},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(host("pimTEL"));
    if (c.file) writeHost("pimTEL", *c.file);
    openDialer();
    FrmTEL& t = tel();
    EXPECT_EQ(t.Check1.Value(), c.check) << c.what;
    EXPECT_EQ(t.Option1.Value(), c.port == 1) << c.what;
    EXPECT_EQ(t.Option2.Value(), c.port == 2) << c.what;
    EXPECT_EQ(t.Option3.Value(), c.port == 3) << c.what;
    s().close(t);
  }
  // The last case left its file behind, and a directory cannot be created while a file has that
  // name.
  std::filesystem::remove(host("pimTEL"));
  std::filesystem::create_directory(host("pimTEL"));  // unreadable as a file
  openDialer();
  EXPECT_EQ(tel().Check1.Value(), 1);
  EXPECT_TRUE(tel().Option2.Value());
}

// The main window's new-table and read commands close the table while the window may stay open.
TEST_F(Dialer, WithoutATableThereIsNoNumberAndClosingTellsNothing) {
  moveTo(1, 2);
  openDialer();
  s().call([this] { mainWindow().txtinputbox.SetFocus(); });
  // Done while the dialer is in the background, so that its next activation is the first to find
  // no table. The number found before must then go from the box.
  s().call([] { closeAllFiles(); });
  s().call([this] { tel().Text1.SetFocus(); });
  EXPECT_EQ(tel().Text1.Text(), u"");
  s().key("Esc");
  EXPECT_FALSE(dialerLoaded());
  // Esc otherwise has the table to return to; without one the window must still close, with no
  // message.
  EXPECT_EQ(s().runtime().modalForm(), nullptr);
}

// The set-up routine that nothing calls: it opens the port of telPort through the serial port
// class, asks for 14400 baud, which a terminal here has no code for, and closes it again.
TEST_F(Dialer, TheSetUpRoutineOpensThePortOfTheSettingsAndClosesItAgain) {
  zob_test::PseudoTerminal modem;
  devices().mapSerialDevices({"", modem.slavePath(), ""});
  openDialer();
  EXPECT_NO_THROW(tel().phoneseting());
  termios line = modem.settings();
  // The standard terminal speeds have no 14400, so the line is still at 9600 after the call.
  EXPECT_EQ(cfgetospeed(&line), B9600) << "14400 refused";
  // Moves the only device to COM1. The settings still say COM2, so the same call must now fail
  // with the open error.
  devices().mapSerialDevices({modem.slavePath(), "", ""});
  try {
    tel().phoneseting();
    ADD_FAILURE() << "COM2 opened without a device";
  } catch (const platform::ObjectError& e) {
    EXPECT_EQ(e.number(), kCommOpenError);
  }
}

}  // namespace
}  // namespace zob
