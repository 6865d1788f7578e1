// The reading menu: the three reading modes with their marks, label and confirmations, the
// always-shown item's reading, the pacing interval asked for and held between 0.1 and 1 second,
// and the mode chosen by the menu being the mode of the next start.

#include "sheet/speech_menus.h"

#include <filesystem>

#include "platform/clock/clock.h"
#include "sheet/sheet_state.h"
#include "sheet_test_fixture.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"
#include "support/scenario_runs.h"
#include "support/temp_folder.h"

namespace zob {
namespace {

// The number at the front of the answer counts and is then held to the range: "0.7秒" gives 0.7,
// "3" is cut to 1, and "0.05", "0" and "-2" are raised to 0.1. Text without a number, such as
// "abc", also ends at 0.1.
TEST(PacingIntervalOf, HoldsTheAnswerBetweenATenthAndOneSecond) {
  const std::pair<Text, double> cases[] = {
      {u"0.5", 0.5},  {u".3", 0.3}, {u"0.7秒", 0.7}, {u"1", 1},     {u"3", 1},   {u"0.1", 0.1},
      {u"0.05", 0.1}, {u"0", 0.1},  {u"-2", 0.1},    {u"abc", 0.1}, {u" ", 0.1},
  };
  for (const auto& [answer, interval] : cases)
    EXPECT_EQ(pacingIntervalOf(answer), interval) << platform::toUtf8(answer);
  // Only the empty text yields no interval. A single blank is still an answer and gives 0.1, so
  // callers must not treat the two alike.
  EXPECT_EQ(pacingIntervalOf(u""), std::nullopt);
}

// The table "t" open in the main window, speech in the mode the settings file gives.
class ReadingMenu : public SheetTest {
 protected:
  // The settings file has to be in place before begin(), which starts the program that reads it;
  // mode 2 is stored as " 2 \r\n". The second's wait outlasts the starting pacing interval of 0.2,
  // so that nothing said at start-up holds back the first confirmation a test looks for.
  void open(int mode) {
    writeTable("t", {platform::toBytes(u"     1山田")});
    writeHost("pimTalk", " " + std::to_string(mode) + " \r\n");
    begin(u"t.txt");
    s().wait(1);
  }
  size_t said() const { return session->journal().size(); }
  int beeps() { return s().host().beepCount(); }
};

TEST_F(ReadingMenu, EachModeSetsTheModeMarksAndLabelAndConfirmsItself) {
  struct Case {
    int from;
    // A pointer to member, because each case starts the program again: the menu is looked up in
    // the current form only at f().*c.command.
    platform::ui::Menu Form1::*command;
    int mode;
    Text confirmation;
    // The marks expected on mnuDTKN, mnuDTKEX and mnuDTKOFF, in that order; one is true in each
    // case.
    bool data, numbered, off;
  };
  const Case cases[] = {
      {0, &Form1::mnuDTKN, 1, u"データのみ読み上げ", true, false, false},
      {0, &Form1::mnuDTKEX, 2, u"行、項目番号付き読み上げ", false, true, false},
      {2, &Form1::mnuDTKN, 1, u"データのみ読み上げ", true, false, false},
      {1, &Form1::mnuDTKEX, 2, u"行、項目番号付き読み上げ", false, true, false},
      {1, &Form1::mnuDTKOFF, 0, u"読み上げｵﾌ", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.confirmation) + " from " + std::to_string(c.from));
    open(c.from);
    s().menu(f().*c.command);
    EXPECT_EQ(speech().speechMode, c.mode);
    EXPECT_EQ(lastSaid(), c.confirmation + u"。｡.");
    EXPECT_EQ(f().lblSpeek.Visible(), c.mode != 0);
    EXPECT_EQ(f().mnuDTKN.Checked(), c.data);
    EXPECT_EQ(f().mnuDTKEX.Checked(), c.numbered);
    EXPECT_EQ(f().mnuDTKOFF.Checked(), c.off);
    EXPECT_EQ(f().mnuJY.Enabled(), c.mode != 0);
  }
}

TEST_F(ReadingMenu, SwitchingOffSpeaksFirstGivesTheReaderTimeThenIsSilent) {
  open(2);
  // Read before the command because the pause happens inside it: when menu() returns, about 1.8
  // seconds have passed.
  double before = platform::Timer();
  s().menu(f().mnuDTKOFF);
  EXPECT_GE(platform::Timer() - before, 1.8);
  EXPECT_LT(platform::Timer() - before, 1.9);
  EXPECT_EQ(lastSaid(), u"読み上げｵﾌ。｡.");
  size_t after = said();
  // Waiting past the pacing interval leaves the mode as the reason for the silence that follows;
  // without it, pacing alone could explain the unchanged count.
  s().wait(1);
  s().type(u"abc");
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(said(), after);
}

TEST_F(ReadingMenu, AConfirmationWithinThePacingIntervalIsNotHeard) {
  open(1);
  s().menu(f().mnuDTKEX);
  size_t after = said();
  // No wait comes before this second command, so its confirmation falls within 0.2 seconds of the
  // first and is dropped, while the mode still goes from 2 to 1.
  s().menu(f().mnuDTKN);
  EXPECT_EQ(said(), after);
  EXPECT_EQ(speech().speechMode, 1);
}

TEST_F(ReadingMenu, TheAlwaysShownItemReadingSwitchesOnAndOffAndOutlivesTheMode) {
  open(1);
  s().menu(f().mnuJY);
  EXPECT_EQ(sheet().readFixedItemOn, 1);
  EXPECT_TRUE(f().mnuJY.Checked());
  EXPECT_EQ(lastSaid(), u"常時表示項目自動読み上げオン。｡.");
  s().wait(1);
  s().menu(f().mnuDTKOFF);
  EXPECT_FALSE(f().mnuJY.Enabled());
  EXPECT_EQ(sheet().readFixedItemOn, 1);
  s().wait(1);
  s().menu(f().mnuDTKEX);
  // Without this wait the mode's confirmation would hold back the one checked below. The flag
  // stayed 1 while speech was off, so choosing the item now turns it to 0.
  s().wait(1);
  s().menu(f().mnuJY);
  EXPECT_EQ(sheet().readFixedItemOn, 0);
  EXPECT_FALSE(f().mnuJY.Checked());
  EXPECT_EQ(lastSaid(), u"常時表示項目自動読み上げオフ。｡.");
}

TEST_F(ReadingMenu, WithTheReadingOnAMoveSaysTheAlwaysShownItemBeforeTheCell) {
  open(2);
  moveTo(1, 1);
  // The double click takes the item under the cursor, hence the move to item 1 first.
  s().dblclick(f().Label3);  // 氏名 always shown
  s().wait(1);
  s().menu(f().mnuJY);
  s().wait(1);
  moveTo(1, 2);
  // 山田 is the always-shown item, ﾌﾞﾗﾝｸ the empty score cell the cursor came to. With the reading
  // off again, the last move starts directly with the ID, "1".
  EXPECT_TRUE(lastSaid().starts_with(u"山田 ﾌﾞﾗﾝｸ ､  ｷﾞｮｳ 1 ｺｳﾓｸ 2 点数 "))
      << platform::toUtf8(lastSaid());
  s().wait(1);
  s().menu(f().mnuJY);
  s().wait(1);
  moveTo(1, 0);
  EXPECT_TRUE(lastSaid().starts_with(u"1 ､  ｷﾞｮｳ 1 ｺｳﾓｸ 0 ID ")) << platform::toUtf8(lastSaid());
}

TEST_F(ReadingMenu, ThePacingIntervalIsAskedForWithTheCurrentOneProposed) {
  open(2);
  s().menu(f().mnuINH);
  FrmTin& dialog = frmTin();
  ASSERT_TRUE(dialog.Visible());
  EXPECT_EQ(dialog.Caption(), u"読み上げ禁止時間の設定");
  EXPECT_EQ(dialog.Label1.Caption(),
            u"読み上げ禁止時間を秒単位で入力してください。読み上げソフトにエラーが出る場合、読み"
            u"上げ禁止時間を長く設定して試してください。");
  EXPECT_EQ(dialog.Text1.Text(), u".2");
  // Selects the proposed text so that typing replaces it; otherwise "3" would be added to ".2",
  // and 0.23 would never reach the upper bound.
  s().key("Shift+Home");
  s().type(u"3");
  s().key("Enter");
  EXPECT_EQ(speech().talkInterval, 1);
  s().menu(f().mnuINH);
  EXPECT_EQ(frmTin().Text1.Text(), u"1");
  s().key("Shift+Home");
  s().type(u"0.05");
  s().key("Enter");
  EXPECT_EQ(speech().talkInterval, 0.1);
}

TEST_F(ReadingMenu, AnEmptyOrCancelledAnswerBeepsAndKeepsTheInterval) {
  open(2);
  for (const char* wayOut : {"Esc", "Enter"}) {
    SCOPED_TRACE(wayOut);
    s().menu(f().mnuINH);
    s().key("Shift+Home");
    s().key("Backspace");
    // Counted just before the dialog is left, so that the one beep expected belongs to Esc or
    // Enter and not to the editing keys.
    int before = beeps();
    s().key(wayOut);
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_EQ(speech().talkInterval, 0.2);
  }
}

// The mode is written to the settings file when the run ends; the interval and the always-shown
// item's reading start afresh.
TEST_F(ReadingMenu, TheModeChosenByTheMenuIsTheModeOfTheNextStart) {
  open(0);
  s().menu(f().mnuDTKN);
  s().wait(1);
  s().menu(f().mnuJY);
  s().menu(f().mnuINH);
  s().key("Shift+Home");
  s().type(u"0.5");
  s().key("Enter");
  EXPECT_EQ(speech().talkInterval, 0.5);
  s().close(f());
  // The file is compared only after the run has ended, since the mode is not written before then.
  ASSERT_TRUE(s().ended());
  EXPECT_EQ(readHost("pimTalk"), " 1 \r\n");

  // begin() is called directly because open() would overwrite pimTalk with a mode of its own.
  begin(u"t.txt");
  EXPECT_EQ(speech().speechMode, 1);
  EXPECT_TRUE(f().mnuDTKN.Checked());
  EXPECT_FALSE(f().mnuDTKEX.Checked());
  EXPECT_FALSE(f().mnuDTKOFF.Checked());
  EXPECT_TRUE(f().lblSpeek.Visible());
  EXPECT_EQ(speech().talkInterval, 0.2);
  EXPECT_EQ(sheet().readFixedItemOn, 0);
  EXPECT_FALSE(f().mnuJY.Checked());
}

// The same, as the user meets it: two runs of the program on one start folder, each with its key
// script (first.keys, second.keys) and its golden speech (first.speech, second.speech), and the
// settings file the first run leaves (pimTalk.expected).
TEST(ReadingModeScenario, TheNextRunStartsInTheModeTheMenuChose) {
  using zob_test::hostFile;
  const std::filesystem::path source = zob_test::scenarioSource("reading_mode_kept");
  zob_test::TempFolder folder("zob_reading_mode");
  const std::filesystem::path dir = zob_test::copyScenario("reading_mode_kept", folder);
  // The order matters: both runs share one folder, and the second reads the pimTalk the first
  // left. It must leave the same contents behind, so one expected file serves both.
  for (std::string run : {"first", "second"}) {
    SCOPED_TRACE(run);
    EXPECT_EQ(zob_test::runHeadless(dir, run + ".keys", "t.txt", run + ".out"), 0)
        << hostFile(dir / "err");
    EXPECT_EQ(hostFile(dir / (run + ".out")), hostFile(source / (run + ".speech")));
    EXPECT_EQ(hostFile(dir / "pimTalk"), hostFile(source / "pimTalk.expected"));
  }
}

}  // namespace
}  // namespace zob
