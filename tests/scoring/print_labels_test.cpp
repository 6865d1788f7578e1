// Address labels from the main window's label command: the questions with their prompts, titles
// and defaults, answers asked again, ending and restarting, the layout on an A4 sheet of 2 x 6
// labels, the long-address question, the stop after each page, records past the end of the file
// and a printer that fails.

#include "scoring/print_labels.h"

#include "../shell/menu_fixture.h"
#include "../support/printed_lines.h"
#include "platform/text/strings.h"
#include "platform/ui/devices.h"
#include "platform/ui/printer.h"
#include "sheet/sheet_state.h"
#include "speech/frm_doe.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "speech/text_input_dialog.h"
#include "storage/records.h"

namespace zob {
namespace {

using platform::ui::printer;

constexpr char16_t kNameNote[] =
    u"\r住所、宛名で３０字を越す場合は２行にわたり印字されるように、改行箇所にｽﾍﾟｰｽを入れて"
    u"おいて下さい。\r\r宛名の項目番号は?";

class AddressLabels : public MenuTest {
 protected:
  // Items: ID, name, ZIP, address, title; record k is 山田k at 100-000k (cut to 8 bytes) in
  // 東京都 港区k; record 2's title is 先生.
  void openLabels(int records, const Text& lastAddress = u"") {
    std::vector<Bytes> data;
    for (int k = 1; k <= records; ++k) {
      const Bytes n = std::to_string(k);
      Text address = k == records && !lastAddress.empty() ? lastAddress
                                                          : u"東京都 港区" + platform::fromUtf8(n);
      data.push_back(platform::toBytes(platform::Space(4 - static_cast<int>(n.size())) +
                                       platform::fromUtf8(n)) +
                     fitToItem(platform::toBytes(u"山田" + platform::fromUtf8(n)), 10, false) +
                     fitToItem("100-000" + n, 8, false) +
                     fitToItem(platform::toBytes(address), 70, false) +
                     fitToItem(platform::toBytes(k == 2 ? u"先生" : u""), 6, false));
    }
    writeItems("t",
               {{u"ID", u"R", 4},
                {u"氏名", u"L", 10},
                {u"〒", u"L", 8},
                {u"住所", u"L", 70},
                {u"敬称", u"L", 6}},
               data);
    begin(u"t.txt");
    s().wait(1);
  }
  FrmTin& tin() { return frmTinSlot().object(); }
  void start() { s().menu(f().mnuATENA); }
  // The four items, the counts and the sheet; then the stop question.
  void answerAll(const Text& stopKey = u"N") {
    for (const char16_t* a : {u"1", u"2", u"3", u"4", u"2", u"6", u"210", u"297"}) answer(a);
    ASSERT_TRUE(frmCMSGSlot().isLoaded());
    s().key(platform::toUtf8(stopKey));
    s().settle();
  }
  std::vector<platform::ui::PrintedDocument> documents() {
    std::vector<platform::ui::PrintedDocument> docs;
    s().call([&] { docs = printer().documents(); });
    return docs;
  }
};

TEST_F(AddressLabels, EachQuestionHasItsPromptTitleAndDefault) {
  openLabels(1);
  start();
  struct Question {
    Text prompt;
    Text title;
    Text proposed;
    Text typed;
  };
  const Question questions[] = {
      {kNameNote, u"印字項目番号の指定", u"", u"1"},
      {u"ZIPの項目番号は?", u"印字項目番号の指定", u"", u"2"},
      {u"住所の項目番号は?", u"印字項目番号の指定", u"", u"3"},
      {u"敬称（殿、御中、先生など、無記入の場合は様で印字されます）の項目番号は?",
       u"印字項目番号の指定", u"", u"4"},
      {u"よこ,なんまい　の　ラベルシートですか?", u"よこラベル数", u"2", u"2"},
      {u"たて、なんまい　の　ラベルシートですか?", u"縦ラベル数", u"6", u"6"},
      {u"１ﾍﾟｰｼﾞの幅は?(ﾐﾘﾒｰﾄﾙで｡なお､A4用紙は210×297 A3は297×420 B5は182×257 B4は257×"
       u"364 15ｲﾝﾁ連続紙は355×279 10ｲﾝﾁは230×279です)",
       u"1ﾍﾟｰｼﾞ幅", u"210", u"210"},
      {u"１ﾍﾟｰｼﾞの長さは?(mmで｡cf.A4=210×297 A3=297×420 B5=182×257 B4=257×364 15ｲﾝﾁ=355×279 "
       u"10ｲﾝﾁ=230×279",
       u"1頁長)", u"297", u"297"},
  };
  for (const Question& q : questions) {
    ASSERT_TRUE(frmTinSlot().isLoaded());
    EXPECT_EQ(tin().Label1.Caption(), q.prompt);
    EXPECT_EQ(tin().Caption(), q.title);
    EXPECT_EQ(tin().Text1.Text(), q.proposed);
    answer(q.typed);
  }
  ASSERT_TRUE(frmCMSGSlot().isLoaded());
  EXPECT_EQ(
      frmCMSG().lblMSG.Caption(),
      u"1ﾍﾟｰｼﾞ毎に印字ｽﾄｯﾌﾟしますか?(手差しﾌﾟリンタ、ﾌﾟﾘﾝﾀ設定と異なる用紙使用等の場合ハイを)");
  s().key("Esc");  // cancel: nothing printed, nothing changed
  EXPECT_TRUE(documents().empty());
  EXPECT_FALSE(frmDOESlot().isLoaded());
}

TEST_F(AddressLabels, BadAnswersAreAskedAgainAndEmptyOnesEndOrRestart) {
  openLabels(1);
  start();
  answer(u"5");  // beyond the last item: asked again
  EXPECT_EQ(tin().Label1.Caption(), kNameNote);
  answer(u"１");  // full width is read
  answer(u"");    // an empty ZIP answer starts again from the name
  EXPECT_EQ(tin().Label1.Caption(), kNameNote);
  for (const char16_t* a : {u"1", u"2", u"3", u"4"}) answer(a);
  for (const char16_t* bad : {u"1", u"8", u"2.5", u"abc"}) {
    answer(bad);
    EXPECT_EQ(tin().Caption(), u"よこラベル数") << platform::toUtf8(bad);
  }
  answer(u"7");
  answer(u"3");
  answer(u"382");  // too wide
  EXPECT_EQ(tin().Caption(), u"1ﾍﾟｰｼﾞ幅");
  answer(u"210");
  answer(u"");  // an empty length ends at once
  EXPECT_FALSE(frmTinSlot().isLoaded());
  EXPECT_TRUE(documents().empty());
  EXPECT_EQ(sheet().job, Job::kNone);

  start();
  answer(u"");  // an empty name answer ends with nothing asked more
  EXPECT_FALSE(frmTinSlot().isLoaded());
  EXPECT_TRUE(documents().empty());
}

TEST_F(AddressLabels, AnA4SheetOfTwoBySixBreaksThePageAfterTheSixthRowOnly) {
  openLabels(24);
  s().call([] { setRange(2, 1, 24, 0, 4); });
  start();
  answerAll();
  const std::vector<platform::ui::PrintedDocument> docs = documents();
  ASSERT_EQ(docs.size(), 1u);
  ASSERT_EQ(docs[0].pages.size(), 2u);  // no empty third page
  const platform::ui::PrintedPage& page = docs[0].pages[0];
  const double pitch = 16839.9 / 66;
  // Record 1: its five lines at pitches 1, 3, 4, (5: empty), 6 of the first row.
  ASSERT_GE(page.runs.size(), 4u);
  EXPECT_EQ(page.runs[0].text, u"〒  100-0001");
  EXPECT_NEAR(page.runs[0].at.y, pitch, 1e-6);
  EXPECT_EQ(page.runs[0].font.name, u"ＭＳ 明朝");
  EXPECT_EQ(page.runs[1].text, u"〒  100-0002");
  EXPECT_NEAR(page.runs[1].at.x - page.runs[0].at.x, 5953.5, 1e-6);
  const std::vector<Text> lines = platform::ui::pageLines(page);
  std::vector<Text> firstRow(lines.begin(), lines.begin() + 4);
  EXPECT_EQ(firstRow, (std::vector<Text>{u"〒  100-0001〒  100-0002", u"東京都東京都",
                                         u"港区1港区2", u"山田1   様山田2  先生"}));
  EXPECT_EQ(page.runs.back().font.name, u"ＭＳ ゴシック");
  EXPECT_EQ(page.runs.back().font.size, 15);
  EXPECT_NEAR(page.runs.back().at.y, 5 * 11 * pitch + 6 * pitch, 1e-6);
  EXPECT_EQ(printedLines(docs[0]).back(), u"山田23   様山田24   様");
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_FALSE(frmDOESlot().isLoaded());
}

TEST_F(AddressLabels, ALongAddressIsAskedAboutAndCutAfterThirtyCharacters) {
  openLabels(1, Text(31, u'あ'));
  start();
  answerAll();
  ASSERT_TRUE(frmCMSGSlot().isLoaded());
  EXPECT_EQ(frmCMSG().lblMSG.Caption(),
            u"記録 1:" + Text(31, u'あ') +
                u"\r住所が長すぎるので強制的に２行に分割して印字します。分割点をコントロールしたい"
                u"場合は半角スペースを挿入して下さい.");
  s().key("Y");
  s().settle();
  const std::vector<Text> lines = printedLines(documents().back());
  EXPECT_EQ(lines[1], Text(30, u'あ'));
  EXPECT_EQ(lines[2], u"あ");

  // Cancel there ends the job, the printer holding no open document.
  start();
  answerAll();
  s().key("Esc");
  s().settle();
  s().call([] { EXPECT_EQ(printer().openDocument(), nullptr); });
  EXPECT_FALSE(frmDOESlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
}

TEST_F(AddressLabels, StoppingAfterEachPageAsksBeforeGoingOn) {
  openLabels(13);
  start();
  answerAll(u"Y");
  ASSERT_TRUE(frmCMSGSlot().isLoaded());
  EXPECT_EQ(
      frmCMSG().lblMSG.Caption(),
      u"出力していますが、残りがまだあります、印字位置は正しいですか？ＯＫﾎﾞﾀﾝを叩いて下さい");
  EXPECT_EQ(documents().size(), 1u);  // the first page came out
  s().key("Y");
  s().settle();
  ASSERT_EQ(documents().size(), 2u);
  EXPECT_EQ(printedLines(documents()[1]),
            (std::vector<Text>{u"〒  100-0001", u"東京都", u"港区13", u"山田13   様"}));

  // Cancel at the page end: one page printed, the job ended with the range cleared.
  s().call([] { setRange(2, 1, 13, 0, 4); });
  start();
  answerAll(u"Y");
  s().key("Esc");
  s().settle();
  EXPECT_EQ(documents().size(), 3u);
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_FALSE(frmDOESlot().isLoaded());
}

TEST_F(AddressLabels, RecordsPastTheEndOfTheFileGiveNoLabel) {
  openLabels(3);
  s().call([] { setRange(2, 2, 9, 0, 4); });
  start();
  answerAll();
  EXPECT_EQ(printedLines(documents().back()),
            (std::vector<Text>{u"〒  100-0002〒  100-0003", u"東京都東京都", u"港区2港区3",
                               u"山田2  先生山田3   様"}));
}

TEST_F(AddressLabels, APrinterFaultIsToldAndEndsTheJobClearingTheRange) {
  openLabels(3);
  s().call([] { setRange(2, 1, 3, 0, 4); });
  start();
  s().call([] { printer().setFailing(true); });
  answerAll();
  ASSERT_TRUE(frmOKSlot().isLoaded());
  EXPECT_EQ(frmOK().Caption(), u"印刷エラー");
  s().key("Enter");
  s().call([] { printer().setFailing(false); });
  EXPECT_TRUE(documents().empty());
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_FALSE(frmDOESlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
}

}  // namespace
}  // namespace zob
