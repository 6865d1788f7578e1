// The trend graph as the user meets it from the menus: the opening view and its refusals, then
// each mode of item means from the trend window's menu, with the report bytes it appends to the
// results file, its refusals, the lines it draws, and Cancel ending a running mode's report
// with "BREAK".

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../shell/menu_fixture.h"
#include "editing/frm_brock.h"
#include "search/frm_srch.h"
#include "sheet/sheet_state.h"
#include "speech/speech_state.h"
#include "stats_groups/frm_cdmes.h"
#include "stats_groups/frm_line.h"
#include "stats_groups/group_stats_state.h"
#include "storage/storage_state.h"
#include "viewers/frm_outf.h"

namespace zob {
namespace {

using platform::ui::DrawEntry;
using platform::ui::Shape;

// Items: 組 (R 3, or as wide as the widest group cell), A (R 6) and B (R 4); the records as given.
class TrendModesRun : public MenuTest {
 protected:
  struct Row {
    std::string group, a, b;
  };
  void openTable(const std::vector<Row>& rows) {
    auto right = [](const std::string& s, size_t w) { return std::string(w - s.size(), ' ') + s; };
    size_t groupWidth = 3;
    for (const Row& row : rows) groupWidth = std::max(groupWidth, row.group.size());
    std::vector<Bytes> data;
    for (size_t k = 0; k < rows.size(); ++k)
      data.push_back(right(std::to_string(k + 1), 4) + right(rows[k].group, groupWidth) +
                     right(rows[k].a, 6) + right(rows[k].b, 4));
    writeItems("t",
               {{u"ID", u"R", 4},
                {u"組", u"R", static_cast<int>(groupWidth)},
                {u"A", u"R", 6},
                {u"B", u"R", 4}},
               data);
    begin(u"t.txt");
    s().wait(1);
    s().call([] { speech().speechMode = 0; });
  }
  // 組 1, 2, 1, 2; A 8, 4, 6, 2; B without a number.
  void openSmallTable() {
    openTable({{"1", "8", ""}, {"2", "4", ""}, {"1", "6", "*"}, {"2", "2", ""}});
  }
  static std::vector<Row> manyRows(int n) {
    std::vector<Row> rows;
    for (int k = 1; k <= n; ++k)
      rows.push_back({std::to_string(k % 2 + 1), std::to_string(k % 7), ""});
    return rows;
  }

  FrmCDMES& cdmes() { return frmCDMESSlot().object(); }
  FrmLINE& line() { return frmLINESlot().object(); }
  // The trend menu command and Execute: the opening view drawn.
  void openingView() {
    s().click(f().txtinputbox);
    s().menu(f().mnuSUII);
    s().click(cdmes().Command3);
    s().settle();
  }
  std::string results() const { return readHost("KEKKA.TXT"); }
  // The results file after the header's date and time line, which the clock decides.
  std::string afterDate() const {
    const std::string all = results();
    const size_t date = all.find("03-05-2024    ");
    EXPECT_NE(date, std::string::npos) << all;
    return all.substr(all.find("\r\n", date) + 2);
  }
  // Everything before the date line.
  std::string beforeDate() const { return results().substr(0, results().find("03-05-2024")); }
  static std::string sjis(const std::u16string& text) { return platform::toBytes(text); }
  std::vector<DrawEntry> drawn() { return line().Picture1.entries(); }
};

TEST_F(TrendModesRun, TheOpeningViewDrawsARecordPerLineAndKeepsItsImage) {
  openSmallTable();
  openingView();
  FrmLINE& window = line();
  ASSERT_TRUE(window.Visible());
  EXPECT_FALSE(frmCDMESSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kTrendChart);
  EXPECT_EQ(window.Caption(), storage().filePath + u"記録 1- 4の項目( 1- 3)推移");
  EXPECT_EQ(window.Text3.Text(), u"項目番号");
  EXPECT_EQ(window.Text2.Text(), u"記録値");
  EXPECT_EQ(graphSettings().xTitle, u"項目番号");
  EXPECT_EQ(graphSettings().pointCount, 3);
  EXPECT_EQ(groupStats().chartMax, 8);
  EXPECT_EQ(groupStats().chartMin, 1);
  // Four records of three points: two segments each, after the axes.
  size_t segments = 0;
  for (const DrawEntry& e : drawn())
    if (e.shape == Shape::kLine && e.drawStyle == platform::ui::DrawStyle::kSolid) ++segments;
  EXPECT_GE(segments, 8u);
  EXPECT_FALSE(window.Image1.Picture().isEmpty());
  EXPECT_FALSE(std::filesystem::exists(host("KEKKA.TXT")));  // the opening view reports nothing
}

TEST_F(TrendModesRun, TheOpeningViewRefusesBlocksItCannotScaleAndKeepsTheRange) {
  struct Case {
    const char* a;
    const char16_t* title;
    const char16_t* message;
  } cases[] = {
      {"*", u"ﾃﾞｰﾀなし", u"指定範囲のﾃﾞｰﾀに数値と解釈できるﾃﾞｰﾀはありません"},
      {"32768", u"データ値範囲エラー", u"データが大きすぎます。32767以下にしてください"},
      {"-32769", u"データ範囲エラー", u"データが小さすぎます。-32767以上にしてください"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    openTable({{"1", c.a, ""}, {"2", "5", ""}});
    s().call([] { RangeTest::setRange(1, 1, 1, 2, 2); });  // the first record's A alone
    openingView();
    EXPECT_EQ(closeMessage(), std::make_pair(Text(c.title), Text(c.message)));
    EXPECT_FALSE(frmLINESlot().isLoaded());
    EXPECT_FALSE(frmCDMESSlot().isLoaded());
    EXPECT_EQ(sheet().rangeKind, 1);
    EXPECT_EQ(sheet().job, Job::kNone);
  }
}

TEST_F(TrendModesRun, TheLowestIntegerPassesTheOpeningView) {
  openTable({{"1", "-32768", ""}});
  s().call([] { RangeTest::setRange(1, 1, 1, 2, 2); });
  openingView();
  EXPECT_TRUE(line().Visible());
  EXPECT_EQ(groupStats().chartMin, -32768);
}

// "MLINE0": the header, then every entry on one open line, which the next report ends.
TEST_F(TrendModesRun, MeansOverAllRecordsWriteOneOpenLine) {
  openSmallTable();
  openingView();
  s().menu(line().mnuGH);
  EXPECT_EQ(cdmes().Caption(), u"平均値推移");
  EXPECT_FALSE(cdmes().Command1.Enabled());
  s().click(cdmes().Command3);
  s().settle();
  EXPECT_EQ(beforeDate(), sjis(u"\r\n各項目平均値：全体（項目推移グラフ時における）\r\nﾌｧｲﾙ名:" +
                               storage().filePath + u"\r\n"));
  EXPECT_EQ(afterDate(),
            sjis(u"記録範囲 1～ 4\r\n項目範囲 1～ 3\r\n"
                 u"#項目 1M= 1.5SD= .5SDu =  .577350269189626; N =  4削除ﾃﾞｰﾀ=  0"
                 u"#項目 2M= 5SD= 2.23606797749979SDu =  2.58198889747161; N =  4削除ﾃﾞｰﾀ=  0"
                 u"#項目 3M= 0SD= 0SDu =  0; N =  0削除ﾃﾞｰﾀ=  4"));
  EXPECT_EQ(sheet().job, Job::kTrendChart);
  EXPECT_FALSE(frmCDMESSlot().isLoaded());
  EXPECT_FALSE(line().Image3.Picture().isEmpty());
  const GraphSettings& g = graphSettings();
  EXPECT_EQ(g.pointCount, 4);      // the next free slot after three points
  EXPECT_EQ(g.pointValues[1], 2);  // 1.5 to the even neighbour
  EXPECT_EQ(g.pointValues[2], 5);
  EXPECT_EQ(g.pointValues[3], 0);
  bool wideLine = false;
  for (const DrawEntry& e : drawn()) wideLine |= e.drawWidth == 5;
  EXPECT_TRUE(wideLine);
  EXPECT_EQ(line().Picture1.DrawWidth(), 1);
}

// NIST StRD NumAcc3: 1000000.2, then 500 pairs of 1000000.1 and 1000000.3; certified mean
// 1000000.2 and standard deviation 0.1.
TEST_F(TrendModesRun, MeansAgreeWithTheCertifiedValuesOfALargeOffset) {
  std::vector<Bytes> data{"   11000000.2"};
  for (int k = 0; k < 500; ++k) {
    data.push_back("   11000000.1");
    data.push_back("   11000000.3");
  }
  writeItems("t", {{u"ID", u"R", 4}, {u"V", u"R", 9}}, data);
  begin(u"t.txt");
  s().wait(1);
  s().call([] { speech().speechMode = 0; });
  s().call([] { frmLINE().Show(); });  // the opening view would refuse values this large
  s().menu(line().mnuGH);
  s().click(cdmes().Command3);
  s().settle();
  const std::string entry = afterDate().substr(afterDate().find("#"));
  auto figure = [&](const std::string& label) {
    return std::stod(entry.substr(entry.find(label) + label.size()));
  };
  EXPECT_NEAR(figure("M="), 1000000.2, 1000000.2 * 1e-9);
  EXPECT_NEAR(figure("SDu = "), 0.1, 0.1 * 1e-9);
  EXPECT_NEAR(figure("SD="), 0.1 * std::sqrt(1000.0 / 1001.0), 0.1 * 1e-9);
  EXPECT_EQ(figure("N = "), 1001);
}

TEST_F(TrendModesRun, AnItemWithoutNumbersCountsEveryRecordDropped) {
  openTable(manyRows(120));
  openingView();
  s().menu(line().mnuGH);
  s().click(cdmes().Command3);
  s().settle();
  EXPECT_TRUE(afterDate().ends_with(sjis(u"#項目 3M= 0SD= 0SDu =  0; N =  0削除ﾃﾞｰﾀ=  120")))
      << afterDate();
  EXPECT_EQ(graphSettings().pointValues[3], 0);
}

TEST_F(TrendModesRun, TwoThousandRecordsRunAndOneMoreIsRefused) {
  for (int n : {2000, 2001}) {
    SCOPED_TRACE(n);
    openTable(manyRows(n));
    writeHost("KEKKA.TXT", "");
    openingView();
    s().menu(line().mnuGH);
    s().click(cdmes().Command3);
    if (n == 2001) {
      EXPECT_EQ(closeMessage(),
                std::make_pair(Text(),
                               Text(u"記録数が多くて作業出来ません２０００以下に押さえて下さい")));
      EXPECT_EQ(results(), "");
    } else {
      s().settle();
      EXPECT_NE(results().find(sjis(u"N =  2000")), std::string::npos);
    }
  }
}

// "MLINE1": each group's entries on lines of their own after the group item's line.
TEST_F(TrendModesRun, GroupMeansWriteALinePerItemOfEachGroup) {
  openSmallTable();
  openingView();
  s().menu(line().mnuGWH);
  EXPECT_EQ(cdmes().Caption(), u"群別平均値推移");
  s().click(cdmes().Command3);
  answer(u"9");  // no such item: only a beep, asked again
  answer(u"1");
  s().settle();
  EXPECT_EQ(afterDate(), sjis(u"記録範囲 1～ 4\r\n項目範囲 1～ 3\r\n群分け項目番号： 1 \r\n"
                              u"#項目 1 M= 1SD= 0SDu =  0N =  2削除ﾃﾞｰﾀ=  0\r\n"
                              u"#項目 2 M= 7SD= 1SDu =  1.4142135623731N =  2削除ﾃﾞｰﾀ=  0\r\n"
                              u"#項目 3 M= 0SD= 0SDu =  0N =  0削除ﾃﾞｰﾀ=  2\r\n"
                              u"#項目 1 M= 2SD= 0SDu =  0N =  2削除ﾃﾞｰﾀ=  0\r\n"
                              u"#項目 2 M= 3SD= 1SDu =  1.4142135623731N =  2削除ﾃﾞｰﾀ=  0\r\n"
                              u"#項目 3 M= 0SD= 0SDu =  0N =  0削除ﾃﾞｰﾀ=  2\r\n"));
  EXPECT_EQ(sheet().job, Job::kTrendChart);
  // Group 2's line in its colour, with its label at the line's end.
  bool group2Colour = false, label = false;
  for (const DrawEntry& e : drawn()) {
    group2Colour |= e.shape == Shape::kLine && e.color == 12000 && e.drawWidth == 2;
    label |= e.shape == Shape::kText && e.text == u"群 2(n=0)";  // N of the last item, B
  }
  EXPECT_TRUE(group2Colour);
  EXPECT_TRUE(label);
  EXPECT_EQ(line().Picture1.DrawWidth(), 1);
}

// A group cell 2.5 belongs to no group and is not dropped; 0, -1 and text are dropped in every
// group pass. Group cells of more than 15 digits whose doubles are 2 and 1 are no whole numbers
// either.
TEST_F(TrendModesRun, GroupCellsOutsideTheGroupsAreDroppedOrPassedOver) {
  const struct {
    std::vector<Row> rows;
    const char16_t* dropped;
  } cases[] = {
      {{{"1", "8", ""},
        {"0", "8", ""},
        {"-1", "8", ""},
        {"x", "8", ""},
        {"2.5", "8", ""},
        {"2", "3", ""}},
       u"3"},
      {{{"1", "8", ""},
        {"2", "3", ""},
        {"2.0000000000000001", "5", ""},
        {"1.0000000000000001", "6", ""}},
       u"0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows.size());
    openTable(c.rows);
    const auto last = static_cast<long>(c.rows.size());
    s().call([last] { RangeTest::setRange(1, 1, last, 2, 2); });
    openingView();
    s().menu(line().mnuGWH);
    s().click(cdmes().Command3);
    answer(u"1");
    s().settle();
    const Text entries = u"#項目 2 M= 8SD= 0SDu =  0N =  1削除ﾃﾞｰﾀ=  " + Text(c.dropped) +
                         u"\r\n#項目 2 M= 3SD= 0SDu =  0N =  1削除ﾃﾞｰﾀ=  " + c.dropped + u"\r\n";
    EXPECT_NE(afterDate().find(sjis(entries)), std::string::npos) << afterDate();
  }
}

// The largest group value gives the groups drawn, its whole part; one of no number or above 30 is
// refused. 30.000000000000001 and 29.999999999999999 have the double 30: each is decided on its
// decimal.
TEST_F(TrendModesRun, AGroupItemOfNoNumbersOrAbove30IsRefused) {
  const struct {
    const char* top;
    int groups;  // 0: refused
  } cases[] = {
      {"x", 0}, {"31", 0}, {"30.000000000000001", 0}, {"30", 30}, {"29.999999999999999", 29}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top);
    writeHost("KEKKA.TXT", "");  // each case's report alone
    const bool noNumber = std::string(c.top) == "x";
    openTable({{noNumber ? "y" : "1", "8", ""}, {c.top, "8", ""}});
    openingView();
    s().menu(line().mnuGWH);
    s().click(cdmes().Command3);
    answer(u"1");
    if (c.groups != 0) {
      s().settle();
      int lines = 0;
      for (size_t at = 0; (at = afterDate().find("#", at)) != std::string::npos; ++at) ++lines;
      EXPECT_EQ(lines, c.groups * 3);  // the empty groups at 0
      bool lastColour = false;
      for (const DrawEntry& e : drawn())
        lastColour |=
            e.color == static_cast<platform::ui::Color>(c.groups - 1) * 12000 && e.drawWidth == 2;
      EXPECT_TRUE(lastColour);
    } else {
      EXPECT_EQ(closeMessage(), std::make_pair(Text(), Text(u"群分け項目ﾃﾞｰﾀが不適当です")));
      EXPECT_TRUE(afterDate().ends_with(sjis(u"群分け項目番号： 1 \r\n")));
    }
  }
}

// "MLINE2": the block dialog's lists; the results file left alone when it is cancelled.
TEST_F(TrendModesRun, BlockMeansOverChosenRecordsAndItems) {
  openSmallTable();
  openingView();
  writeHost("KEKKA.TXT", "earlier\r\n");
  s().menu(line().mnuKGG);
  s().click(cdmes().Command3);
  FrmBROCK& blocks = frmBROCKSlot().object();
  ASSERT_TRUE(blocks.Visible());
  s().key("Esc");
  s().settle();
  EXPECT_EQ(results(), "earlier\r\n");

  s().click(cdmes().Command3);
  s().call([&] {
    blocks.Text1.setText(u"1/3");
    blocks.Text2.setText(u"2/2");
  });
  s().click(blocks.Command1);
  s().settle();
  EXPECT_EQ(results(),
            "earlier\r\n" + sjis(u"#項目 2M= 7SD= 1SDu =  1.4142135623731; N =  2削除ﾃﾞｰﾀ=  0"
                                 u"#項目 2M= 7SD= 1SDu =  1.4142135623731; N =  2削除ﾃﾞｰﾀ=  0"));
  EXPECT_EQ(sheet().job, Job::kTrendChart);
  EXPECT_FALSE(line().Image2.Picture().isEmpty());
  bool dashedRed = false;
  for (const DrawEntry& e : drawn())
    dashedRed |= e.color == 255 && e.drawStyle == platform::ui::DrawStyle::kDash;
  EXPECT_TRUE(dashedRed);
}

// "MLINE3": the search string as typed in the header, upper-cased in the label when case is
// ignored; no matching record is told.
TEST_F(TrendModesRun, SearchMeansOverTheRecordsFound) {
  openTable({{"1", "8", "ab"}, {"2", "4", "AB"}, {"1", "6", "c"}});
  openingView();
  s().menu(line().mnuKSGH);
  s().click(cdmes().Command3);
  FrmSRCH& search = frmSRCHSlot().object();
  ASSERT_TRUE(search.Visible());
  s().call([&] { search.Text1.setText(u"ab"); });
  s().click(search.Command1);
  s().settle();
  EXPECT_EQ(afterDate(), sjis(u"記録範囲 1～ 3\r\n項目範囲 1～ 3\r\n検索文字列：ab\r\n"
                              u"検索条件包含大小文字区別しない\r\n検索範囲：全項目\r\n"
                              u"･項目 1M= 1.5SD= .5SDu =  .707106781186548 N =  2"
                              u"･項目 2M= 6SD= 2SDu =  2.82842712474619 N =  2"
                              u"･項目 3M= 0SD= 0SDu =  0 N =  2"));
  bool label = false, count = false;
  for (const DrawEntry& e : drawn()) {
    label |= e.text == u"全項目[AB]検索";
    count |= e.text == u"(n=2)";
  }
  EXPECT_TRUE(label);
  EXPECT_TRUE(count);

  s().menu(line().mnuKSGH);
  s().click(cdmes().Command3);
  s().call([&] { search.Text1.setText(u"zz"); });
  s().click(search.Command1);
  EXPECT_EQ(closeMessage(), std::make_pair(Text(u"該当記録無し"), Text(u"該当記録ありません")));
}

// Cancel at a yield of a running mode: "BREAK" after what was written, on the open line of
// "MLINE0" and on a line of its own in "MLINE1".
TEST_F(TrendModesRun, CancelEndsARunningReportWithBreak) {
  struct Case {
    Text mode;
    const char16_t* ending;
  } cases[] = {{u"MLINE0", u"項目範囲 1～ 3\r\nBREAK\r\n"},
               {u"MLINE1", u"群分け項目番号： 1 \r\nBREAK\r\n"},
               {u"MLINE3", u"検索範囲：全項目\r\nBREAK\r\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.mode));
    openTable(manyRows(40));
    openingView();
    s().menu(c.mode == u"MLINE0"   ? line().mnuGH
             : c.mode == u"MLINE1" ? line().mnuGWH
                                   : line().mnuKSGH);
    s().click(cdmes().Command3);
    // Back at the mode's first yield once its argument is given.
    if (c.mode == u"MLINE1") s().key("Enter");  // item 1, proposed
    if (c.mode == u"MLINE3") {
      FrmSRCH& search = frmSRCHSlot().object();
      s().call([&] { search.Text1.setText(u"1"); });
      s().click(search.Command1);
    }
    s().click(cdmes().Command2);
    s().settle();
    EXPECT_TRUE(afterDate().ends_with(sjis(c.ending))) << afterDate();
    EXPECT_EQ(sheet().job, Job::kTrendChart);
    EXPECT_FALSE(frmCDMESSlot().isLoaded());
  }
}

TEST_F(TrendModesRun, CancelBeforeTheOpeningViewEndsTheTrendJob) {
  openSmallTable();
  s().click(f().txtinputbox);
  s().menu(f().mnuSUII);
  s().key("Esc");
  EXPECT_FALSE(frmCDMESSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
}

}  // namespace
}  // namespace zob
