// The trend window's own menus after the opening view: the reset and the typed top and foot of
// the value axis with their prompts and refusals, the zooms' limits, lines and dots, titles,
// clearing, thumbnails and the scale menus they enable, printing, saving and closing.

#include "stats_groups/frm_line.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../shell/menu_fixture.h"
#include "editing/frm_brock.h"
#include "platform/text/strings.h"
#include "platform/ui/devices.h"
#include "platform/ui/printer.h"
#include "platform/ui/runtime.h"
#include "search/frm_srch.h"
#include "sheet/sheet_state.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "speech/spoken_cell.h"
#include "speech/text_input_dialog.h"
#include "stats_groups/frm_bmp.h"
#include "stats_groups/frm_cdmes.h"
#include "stats_groups/group_stats_state.h"
#include "stats_groups/mdi_form1.h"
#include "storage/storage_state.h"
#include "viewers/frm_outf.h"
#include "viewers/results_file.h"

namespace zob {
namespace {

using platform::ui::DrawEntry;
using platform::ui::Shape;

// Pictures compared by what they draw.
bool sameDrawing(const platform::ui::Picture& a, const platform::ui::Picture& b) {
  return a.isEmpty() == b.isEmpty() && a.entries == b.entries;
}

class TrendWindow : public MenuTest {
 protected:
  // Items A and B (R 4 each) over the records given as pairs of cells.
  void openTable(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::vector<std::vector<std::string>> cells;
    for (const auto& [a, b] : rows) cells.push_back({a, b});
    openCells(cells, 4);
  }
  // Items 1 .. n of `width` bytes (R) after an ID "r" and the record number, n the length of
  // the rows.
  void openCells(const std::vector<std::vector<std::string>>& rows, int width) {
    auto right = [](const std::string& s, size_t w) { return std::string(w - s.size(), ' ') + s; };
    std::vector<Bytes> data;
    for (size_t k = 0; k < rows.size(); ++k) {
      Bytes record = right("r" + std::to_string(k + 1), 4);
      for (const std::string& cell : rows[k]) record += right(cell, static_cast<size_t>(width));
      data.push_back(record);
    }
    std::vector<ItemSpec> items{{u"ID", u"R", 4}};
    for (size_t i = 1; i <= rows.front().size(); ++i)
      items.push_back({u"I" + platform::CStr(static_cast<double>(i)), u"R", width});
    writeItems("t", items, data);
    begin(u"t.txt");
    s().wait(1);
    s().call([] { speech().speechMode = 0; });
  }
  // The trend command and Execute: the record-value trend opened.
  void openingView() {
    s().click(f().txtinputbox);
    s().menu(f().mnuSUII);
    s().click(frmCDMESSlot().object().Command3);
    s().settle();
  }
  // Values 0 to 80: records (0, 40) and (80, 20).
  void openRecordTrend() {
    openTable({{"0", "40"}, {"80", "20"}});
    s().click(f().txtinputbox);
    s().menu(f().mnuSUII);
    s().click(frmCDMESSlot().object().Command3);
    s().settle();
    ASSERT_TRUE(frmLINESlot().isLoaded());
  }
  FrmLINE& line() { return frmLINESlot().object(); }
  void choose(platform::ui::Menu& menu) {
    s().menu(menu);
    s().settle();
  }
  std::vector<Text> labels() {
    std::vector<Text> out;
    for (const DrawEntry& e : line().Picture1.entries())
      if (e.shape == Shape::kText) out.push_back(e.text);
    return out;
  }
  std::vector<DrawEntry> of(Shape shape) {
    std::vector<DrawEntry> out;
    for (const DrawEntry& e : line().Picture1.entries())
      if (e.shape == shape) out.push_back(e);
    return out;
  }
  bool scaleMenusEnabled() {
    FrmLINE& w = line();
    bool all = true, none = true;
    for (platform::ui::Menu* m :
         {&w.mnuMx, &w.mnuMIN, &w.mnuYS, &w.mnuYK, &w.mnuTS, &w.mnuTK, &w.mnuG}) {
      all = all && m->Enabled();
      none = none && !m->Enabled();
    }
    EXPECT_TRUE(all || none);
    return all;
  }
  // A menu that asks for a value, answered with `text`; the dialog's label and caption kept.
  std::pair<Text, Text> askedWith(platform::ui::Menu& menu, const std::u16string& text) {
    choose(menu);
    EXPECT_TRUE(frmTinSlot().isLoaded());
    std::pair<Text, Text> asked{frmTinSlot().object().Caption(),
                                frmTinSlot().object().Label1.Caption()};
    answer(text);
    return asked;
  }
};

TEST_F(TrendWindow, MenusInOrderWithTheirCaptions) {
  openRecordTrend();
  FrmLINE& w = line();
  std::vector<Text> top;
  for (platform::ui::Menu* m :
       {&w.mnuMx, &w.mnuMIN, &w.mnuYS, &w.mnuYK, &w.mnuTS, &w.mnuTK, &w.mnuG, &w.mnuTT, &w.mnuSYOKI,
        &w.mnuCLS, &w.mnuSEL, &w.mnuGHS, &w.mnuPRINT, &w.mnuPSAVE, &w.mnuE})
    top.push_back(m->Caption());
  EXPECT_EQ(top, (std::vector<Text>{u"最大値", u"最小値", u"横縮小", u"横拡大", u"縦縮小",
                                    u"縦拡大", u"グラフ", u"タイトル等設定", u"初期状態",
                                    u"画面クリア", u"特定記録の項目推移重ね書き",
                                    u"特定記録項目平均値推移（KEKKA出力あり）:", u"印刷",
                                    u"ピクチャー保存", u"終了(&E)"}));
  EXPECT_EQ(w.mnuORSEN.parent(), &w.mnuG);
  EXPECT_EQ(w.mnuUN.parent(), &w.mnuTT);
  EXPECT_EQ(w.mnuKST.Caption(), u"検索指定");
  EXPECT_EQ(w.Label2.Caption(), u"選択表示:A");
  EXPECT_EQ(w.lineMinimum, 0);
  EXPECT_TRUE(scaleMenusEnabled());
}

TEST_F(TrendWindow, ResetScalesFromTheDataAndLabelsTheAxis) {
  openRecordTrend();
  choose(line().mnuTK);  // something to reset
  choose(line().mnuSYOKI);
  FrmLINE& w = line();
  EXPECT_EQ(w.Caption(), storage().filePath + u"記録 1- 2の項目( 1- 2)推移");
  EXPECT_EQ(w.Text3.Text(), u"項目番号");
  EXPECT_EQ(w.Text2.Text(), u"記録値");
  EXPECT_EQ(w.lineMinimum, 0);
  EXPECT_EQ(groupStats().chartMax, 80);
  const GraphSettings& g = graphSettings();
  const double H = w.Picture1.ScaleHeight();
  const double lh = sheet().lineHeight;
  EXPECT_NEAR(chartY(g, H, 0), H - 3 * lh, 0.5);
  EXPECT_NEAR(chartY(g, H, 80), 5 * lh, 0.5);
  EXPECT_EQ(g.leftMargin, 10 * sheet().charWidthUnit);
  const std::vector<Text> texts = labels();
  EXPECT_EQ(std::vector<Text>(texts.begin(), texts.begin() + 11),
            (std::vector<Text>{u".", u"8.", u"16.", u"24.", u"32.", u"40.", u"48.", u"56.", u"64.",
                               u"72.", u"80."}));
  EXPECT_TRUE(sameDrawing(w.Image1.Picture(), w.Picture1.Image()));
}

// The unit box in the picture's corner ends before the value labels start.
TEST_F(TrendWindow, TheUnitBoxLeavesTheValueLabelsInView) {
  openRecordTrend();
  const FrmLINE& w = line();
  const DrawEntry foot = of(Shape::kText).front();  // "." at the foot of the value axis
  EXPECT_LT(w.Text4.Left() + w.Text4.Width(), foot.from.x);
  EXPECT_GT(w.Text4.Width(), 0);
}

TEST_F(TrendWindow, ResetWithANegativeMinimumPutsTheZeroLineInside) {
  openTable({{"-20", "40"}, {"80", "20"}});
  s().click(f().txtinputbox);
  s().menu(f().mnuSUII);
  s().click(frmCDMESSlot().object().Command3);
  s().settle();
  choose(line().mnuSYOKI);
  EXPECT_EQ(line().lineMinimum, -20);
  EXPECT_EQ(graphSettings().yBase, -20);
  const double H = line().Picture1.ScaleHeight();
  const double zero = chartY(graphSettings(), H, 0);
  EXPECT_LT(zero, chartY(graphSettings(), H, -20));
  EXPECT_GT(zero, chartY(graphSettings(), H, 80));
}

TEST_F(TrendWindow, TypedTopAndFootWithTheirPromptsAndRefusals) {
  openRecordTrend();
  const int before = beeps();
  // Right after opening the foot is 0: a top of 0 is refused.
  EXPECT_EQ(askedWith(line().mnuMx, u"0"),
            std::make_pair(Text(u"縦軸上端値"),
                           Text(u"今の最大値は表示の通り(Y軸)80ですが,任意の値を設定して下さい。"
                                u"但し32767以下のこと｡\r最大値は")));
  EXPECT_EQ(beeps(), before + 1);
  askedWith(line().mnuMx, u"abc");
  askedWith(line().mnuMx, u"32768");
  EXPECT_EQ(beeps(), before + 3);
  EXPECT_EQ(groupStats().chartMax, 80);
  askedWith(line().mnuMx, u"");
  EXPECT_EQ(beeps(), before + 3);
  askedWith(line().mnuMx, u"200.6");
  EXPECT_EQ(groupStats().chartMax, 201);
  EXPECT_EQ(graphSettings().yTop, 201);
  EXPECT_TRUE(sameDrawing(line().Image1.Picture(), line().Picture1.Image()));

  EXPECT_EQ(askedWith(line().mnuMIN, u"201"),
            std::make_pair(Text(u"縦軸下端値"),
                           Text(u"今の最小値は表示の通り(Y軸)0ですが,任意の値を設定して下さい。"
                                u"\r最小値は")));
  EXPECT_EQ(beeps(), before + 4);
  askedWith(line().mnuMIN, u"-10.5");
  EXPECT_EQ(line().lineMinimum, -10.5);
  // The typed foot stands at the foot of the axis, the top still at its place.
  const double H = line().Picture1.ScaleHeight();
  const double lh = sheet().lineHeight;
  EXPECT_NEAR(chartY(graphSettings(), H, -10.5), H - 3 * lh, 0.5);
  EXPECT_NEAR(chartY(graphSettings(), H, 201), 5 * lh, 0.5);
}

TEST_F(TrendWindow, ZoomsBeepAtTheirLimitsAndKeepTheFoot) {
  openRecordTrend();
  choose(line().mnuSYOKI);
  GraphSettings& g = graphSettings();
  const double H = line().Picture1.ScaleHeight();
  const double foot = chartY(g, H, 0);
  const float y = g.yScale, x = g.xScale;
  choose(line().mnuTK);
  EXPECT_FLOAT_EQ(g.yScale, static_cast<float>(y * 1.1));
  EXPECT_EQ(chartY(g, H, 0), foot);
  choose(line().mnuYS);
  EXPECT_FLOAT_EQ(g.xScale, static_cast<float>(x * 0.9));
  const int before = beeps();
  s().call([&] { g.yScale = 110; });
  choose(line().mnuTS);
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(g.yScale, 110);
  s().call([&] { g.xScale = 12000; });
  choose(line().mnuYK);
  EXPECT_EQ(beeps(), before + 2);
  EXPECT_EQ(g.xScale, 12000);
}

TEST_F(TrendWindow, DotsThenLinesKeepOnlyTheLinesInTheThumbnail) {
  openRecordTrend();
  FrmLINE& w = line();
  const platform::ui::Picture lines = w.Image1.Picture();
  choose(w.mnuDOT);
  EXPECT_EQ(graphSettings().dotMode, 1);
  EXPECT_EQ(of(Shape::kCircle).size(), 4u);  // two records of two points
  for (const DrawEntry& e : of(Shape::kCircle)) EXPECT_EQ(e.radius, 15);
  EXPECT_TRUE(sameDrawing(w.Image1.Picture(), lines));
  choose(w.mnuORSEN);
  EXPECT_EQ(graphSettings().dotMode, 0);
  EXPECT_TRUE(of(Shape::kCircle).empty());
  EXPECT_TRUE(sameDrawing(w.Image1.Picture(), w.Picture1.Image()));
}

TEST_F(TrendWindow, TitlesAreCutToTwentyAtTheNextDrawing) {
  openRecordTrend();
  FrmLINE& w = line();
  choose(w.mnuTTl);
  EXPECT_EQ(s().runtime().focusedControl(), &w.Text2);
  const Text long25 = u"あいうえおかきくけこさしすせそたちつてとなにぬねの";
  s().call([&] { w.Text2.setText(long25); });
  EXPECT_EQ(w.Text2.Text(), long25);
  choose(w.mnuSYOKI);
  EXPECT_EQ(platform::Trim(w.Text2.Text()), u"記録値");
  s().call([&] { w.Text2.setText(long25); });
  choose(w.mnuTK);
  EXPECT_EQ(w.Text2.Text(), long25.substr(0, 20));
  s().call([&] { w.Text4.setText(u" 円 "); });
  EXPECT_EQ(graphSettings().unitText, u"円");
}

TEST_F(TrendWindow, ThumbnailsShowTheirGraphsAndSetTheScaleMenus) {
  openRecordTrend();
  FrmLINE& w = line();
  choose(w.mnuGWH);
  EXPECT_EQ(sheet().job, Job::kTrendGroupMeans);
  EXPECT_FALSE(scaleMenusEnabled());  // also without executing the mode
  s().call([] { frmCDMES().Unload(); });
  s().click(w.Image1);
  EXPECT_TRUE(scaleMenusEnabled());
  EXPECT_TRUE(sameDrawing(w.Picture1.Picture(), w.Image1.Picture()));
  s().click(w.Image3);
  EXPECT_FALSE(scaleMenusEnabled());
  choose(w.mnuCLS);
  EXPECT_TRUE(w.Picture1.Picture().isEmpty());
  EXPECT_TRUE(w.Picture1.entries().empty());
  EXPECT_FALSE(w.Image1.Picture().isEmpty());  // no thumbnail changes
  choose(w.mnuSYOKI);
  EXPECT_TRUE(scaleMenusEnabled());
}

TEST_F(TrendWindow, PrintingAsksPrintsOnePageAndShowsTheRecordTrend) {
  openRecordTrend();
  FrmLINE& w = line();
  s().call([&] { w.Text1.setText(u"月ごとの記録"); });
  auto& printer = s().runtime().devices().printer();
  choose(w.mnuPRINT);
  FrmOKCAN& question = frmOKCANSlot().object();
  EXPECT_EQ(question.Caption(), u"グラフの印刷");
  EXPECT_EQ(question.Label1.Caption(),
            u"現在表示中の画面を印刷します。準備が出来たらリターンキーを叩いて下さい");
  s().click(question.Command2);  // cancel
  EXPECT_TRUE(printer.documents().empty());
  choose(w.mnuDOT);
  choose(w.mnuPRINT);
  s().click(frmOKCANSlot().object().Command1);
  s().settle();
  ASSERT_EQ(printer.documents().size(), 1u);
  ASSERT_EQ(printer.documents()[0].pages.size(), 1u);
  // The title boxes print in their own fonts, whatever the form's; the vertical title a
  // character a line, as its box shows it.
  std::map<Text, platform::ui::Font> printedFonts;
  for (const auto& entry : printer.documents()[0].pages[0].pictures.at(0).picture.entries)
    if (entry.shape == platform::ui::Shape::kText) printedFonts[entry.text] = entry.font;
  EXPECT_EQ(w.Text2.Text(), u"記録値");
  EXPECT_EQ(printedFonts[u"記\r録\r値"], (platform::ui::Font{u"ＭＳ ゴシック", 12, true}));
  EXPECT_EQ(printedFonts[w.Text3.Text()], (platform::ui::Font{u"ＭＳ Ｐゴシック", 11.25, true}));
  EXPECT_EQ(printedFonts[w.Text1.Text()], (platform::ui::Font{u"ＭＳ ゴシック", 12, false}));
  EXPECT_TRUE(w.Picture1.Picture().isEmpty());
  EXPECT_TRUE(sameDrawing(w.Image1.Picture(), w.Picture1.Image()));
  EXPECT_TRUE(scaleMenusEnabled());

  printer.setFailing(true);
  choose(w.mnuDOT);
  const int before = beeps();
  choose(w.mnuPRINT);
  s().click(frmOKCANSlot().object().Command1);
  s().settle();
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u"プリンタエラー"),
                           Text(u"プリンタエラーです。プリンタをチェックしてください")));
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(printer.documents().size(), 1u);
  EXPECT_TRUE(w.Picture1.Picture().isEmpty());
}

// The red, dashed lines an overlay drew, and the record IDs ("r" and the record number) it
// printed at their ends.
struct Overlay {
  size_t lines = 0;
  std::vector<Text> ids;
};
Overlay overlayOf(const std::vector<DrawEntry>& entries) {
  Overlay o;
  for (const DrawEntry& e : entries) {
    if (e.shape == Shape::kLine && e.color == 255 && e.drawStyle == platform::ui::DrawStyle::kDash)
      ++o.lines;
    if (e.shape == Shape::kText && e.text.starts_with(u"r")) o.ids.push_back(e.text);
  }
  return o;
}

TEST_F(TrendWindow, BlockOverlaysAccumulateInRedOverTheListedItems) {
  openTable({{"1", "2"}, {"3", "4"}, {"5", "6"}});
  s().click(f().txtinputbox);
  s().menu(f().mnuSUII);
  s().click(frmCDMESSlot().object().Command3);
  s().settle();
  FrmLINE& w = line();
  FrmBROCK& blocks = frmBROCKSlot().object();
  const GraphSettings before = graphSettings();
  const TrendRange range = groupStats().trendRange;

  choose(w.mnuKS);
  ASSERT_TRUE(blocks.Visible());
  s().key("Esc");  // no lists: nothing drawn or kept
  s().settle();
  EXPECT_TRUE(w.Image2.Picture().isEmpty());
  EXPECT_FALSE(scaleMenusEnabled());

  choose(w.mnuKS);
  s().call([&] {
    blocks.Text1.setText(u"3/1");
    blocks.Text2.setText(u"2/1-2");
  });
  s().click(blocks.Command1);
  s().settle();
  // Two records of three points; the axis labelled with the listed items.
  EXPECT_EQ(overlayOf(w.Picture1.entries()).lines, 4u);
  EXPECT_EQ(overlayOf(w.Picture1.entries()).ids, (std::vector<Text>{u"r3", u"r1"}));
  std::vector<Text> itemLabels;
  for (const Text& t : labels())
    if (t == u"1" || t == u"2") itemLabels.push_back(t);
  EXPECT_EQ(itemLabels, (std::vector<Text>{u"2", u"1", u"2"}));
  EXPECT_EQ(sheet().job, Job::kTrendChart);
  EXPECT_FALSE(frmCDMESSlot().isLoaded());  // the busy notice gone
  EXPECT_TRUE(sameDrawing(w.Image2.Picture(), w.Picture1.Image()));
  // The record-value trend's settings and range stay for its next redraw.
  EXPECT_EQ(graphSettings().pointCount, before.pointCount);
  EXPECT_EQ(groupStats().trendRange.lastItem, range.lastItem);

  EXPECT_FALSE(scaleMenusEnabled());
  s().call([] { graphSettings().dotMode = 1; });
  choose(w.mnuKS);
  s().call([&] {
    blocks.Text1.setText(u"2");
    blocks.Text2.setText(u"1-2");
  });
  s().click(blocks.Command1);
  s().settle();
  const Overlay both = overlayOf(w.Picture1.entries());
  EXPECT_EQ(both.ids, (std::vector<Text>{u"r3", u"r1", u"r2"}));  // the first overlay stays
  std::vector<double> radii;
  for (const DrawEntry& e : w.Picture1.entries())
    if (e.shape == Shape::kCircle) radii.push_back(e.radius);
  EXPECT_EQ(radii, (std::vector<double>{5, 15}));
  EXPECT_TRUE(sameDrawing(w.Image2.Picture(), w.Picture1.Image()));
}

TEST_F(TrendWindow, SearchOverlayDrawsTheRecordsFound) {
  openTable({{"ab", "1"}, {"xABy", "2"}, {"AB", "3"}, {"c", "4"}});
  s().click(f().txtinputbox);
  s().menu(f().mnuSUII);
  s().click(frmCDMESSlot().object().Command3);
  s().settle();
  FrmLINE& w = line();
  FrmSRCH& search = frmSRCHSlot().object();
  struct Case {
    bool wholeCell, caseMatters;
    std::vector<Text> ids;
  };
  const Case cases[] = {
      {false, false, {u"r1", u"r2", u"r3"}},
      {true, false, {u"r1", u"r3"}},
      {true, true, {u"r1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wholeCell << c.caseMatters);
    choose(w.mnuCLS);
    choose(w.mnuKST);
    ASSERT_TRUE(search.Visible());
    EXPECT_FALSE(search.Check4.Enabled());
    s().call([&] {
      search.Text1.setText(u"ab");
      search.Check2.setValue(c.wholeCell ? 1 : 0);
      search.Check3.setValue(c.caseMatters ? 1 : 0);
    });
    s().click(search.Command1);
    s().settle();
    EXPECT_EQ(overlayOf(w.Picture1.entries()).ids, c.ids);
    EXPECT_EQ(sheet().job, Job::kTrendChart);
    EXPECT_TRUE(sameDrawing(w.Image2.Picture(), w.Picture1.Image()));
  }
  // The ID item is searched too.
  choose(w.mnuCLS);
  choose(w.mnuKST);
  s().call([&] { search.Text1.setText(u"r4"); });
  s().click(search.Command1);
  s().settle();
  EXPECT_EQ(overlayOf(w.Picture1.entries()).ids, (std::vector<Text>{u"r4"}));
  // Closed without a search: nothing drawn, the thumbnail kept.
  const platform::ui::Picture kept = w.Image2.Picture();
  choose(w.mnuKST);
  s().click(search.Command3);
  s().settle();
  EXPECT_TRUE(sameDrawing(w.Image2.Picture(), kept));
}

TEST_F(TrendWindow, CtrlShiftASpeaksTheCaption) {
  openRecordTrend();
  s().call([] { speech().speechMode = 1; });
  s().wait(2);
  s().key("Ctrl+Shift+A");
  EXPECT_NE(s().host().clipboardText().find(line().Caption()), Text::npos);
}

TEST_F(TrendWindow, EndClosesBothWindowsAndKeepsTheRange) {
  openRecordTrend();
  s().call([] { RangeTest::setRange(1, 1, 1, 2, 2); });
  choose(line().mnuGH);
  ASSERT_TRUE(frmCDMESSlot().isLoaded());
  s().call([&] { line().Show(); });  // the user back in the trend window
  choose(line().mnuE);
  EXPECT_FALSE(frmLINESlot().isLoaded());
  EXPECT_FALSE(frmCDMESSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(sheet().rangeKind, 1);
}

// 初期状態 follows the range designated at that moment: a range that it cannot scale is refused
// as the opening view refuses it, the window kept only when the range holds no number.
TEST_F(TrendWindow, ResetRefusesARangeItCannotScale) {
  struct Case {
    const char* b;
    const char16_t* title;
    const char16_t* message;
    bool windowStays;
  } cases[] = {
      {"*", u"ﾃﾞｰﾀなし", u"指定範囲のﾃﾞｰﾀに数値と解釈できるﾃﾞｰﾀはありません", true},
      {"3276", u"", u"", true},  // scaled: no message
      {"32768", u"データ値範囲エラー", u"データが大きすぎます。32767以下にしてください", false},
      {"-32769", u"データ範囲エラー", u"データが小さすぎます。-32767以上にしてください", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    openCells({{"1", c.b}, {"2", c.b}}, 6);
    s().call([] { RangeTest::setRange(1, 1, 2, 1, 1); });  // item A alone
    openingView();
    ASSERT_TRUE(frmLINESlot().isLoaded());
    const Text caption = line().Caption();
    const platform::ui::Picture shown = line().Picture1.Image();
    s().call([] { RangeTest::setRange(1, 1, 2, 2, 2); });  // item B alone
    const int before = beeps();
    choose(line().mnuSYOKI);
    if (*c.title == 0) {
      EXPECT_FALSE(frmOKSlot().isLoaded());
      EXPECT_EQ(groupStats().chartMax, 3276);
      continue;
    }
    EXPECT_EQ(closeMessage(), std::make_pair(Text(c.title), Text(c.message)));
    EXPECT_EQ(beeps(), before + (c.windowStays ? 1 : 0));
    EXPECT_EQ(frmLINESlot().isLoaded(), c.windowStays);
    EXPECT_FALSE(mdiForm1Slot().isLoaded());
    EXPECT_EQ(sheet().job, Job::kNone);
    EXPECT_EQ(sheet().rangeKind, 1);  // endJob with 1 keeps the range
    if (c.windowStays) {
      EXPECT_EQ(line().Caption(), caption);
      EXPECT_TRUE(sameDrawing(line().Picture1.Image(), shown));
    } else {
      EXPECT_FALSE(frmCDMESSlot().isLoaded());
    }
  }
}

// The value read from each cell is rounded half to even; blank and other cells stand at 0.
TEST_F(TrendWindow, CellsAreDrawnAtTheirRoundedValues) {
  openCells({{"2.5", "3.5", "", "x", "-1.5", "7"}}, 4);
  openingView();
  FrmLINE& w = line();
  const GraphSettings& g = graphSettings();
  const double H = w.Picture1.ScaleHeight();
  const std::vector<DrawEntry> lines = of(Shape::kLine);
  ASSERT_EQ(lines.size(), 1u + 11 + 1 + 1 + 6 + 5);  // the axes, then the record's line
  const std::vector<DrawEntry> record(lines.end() - 5, lines.end());
  const double values[] = {2, 4, 0, 0, -2, 7};
  for (size_t k = 0; k < record.size(); ++k) {
    EXPECT_EQ(record[k].from, (platform::ui::Point{chartX(g, k + 1.0), chartY(g, H, values[k])}));
    EXPECT_EQ(record[k].to, (platform::ui::Point{chartX(g, k + 2.0), chartY(g, H, values[k + 1])}));
    EXPECT_EQ(record[k].color, 0u);
    EXPECT_EQ(record[k].drawStyle, platform::ui::DrawStyle::kSolid);
  }
}

// The listed items take the places 1, 2, ... of the axis whatever their numbers; a list may
// name more items than a record has places for.
TEST_F(TrendWindow, BlockOverlayPlacesTheListedItemsInTurn) {
  std::vector<std::string> cells;
  for (int item = 1; item <= 150; ++item) cells.push_back(std::to_string(item % 10));
  openCells({cells, cells}, 1);
  openingView();
  FrmLINE& w = line();
  FrmBROCK& blocks = frmBROCKSlot().object();
  auto overlay = [&](const Text& records, const Text& items) {
    choose(w.mnuKS);
    s().call([&] {
      blocks.Text1.setText(records);
      blocks.Text2.setText(items);
    });
    s().click(blocks.Command1);
    s().settle();
  };
  overlay(u"1", u"3-5/10");
  const GraphSettings& g = graphSettings();
  const double H = w.Picture1.ScaleHeight();
  std::vector<Text> texts = labels();
  EXPECT_EQ(std::vector<Text>(texts.begin() + 11, texts.end()),
            (std::vector<Text>{u"3", u"4", u"5", u"10", u"r1"}));
  std::vector<DrawEntry> red;
  for (const DrawEntry& e : of(Shape::kLine))
    if (e.color == 255) red.push_back(e);
  ASSERT_EQ(red.size(), 3u);
  const double values[] = {3, 4, 5, 0};
  for (size_t k = 0; k < red.size(); ++k) {
    EXPECT_EQ(red[k].from, (platform::ui::Point{chartX(g, k + 1.0), chartY(g, H, values[k])}));
    EXPECT_EQ(red[k].drawStyle, platform::ui::DrawStyle::kDash);
  }
  EXPECT_EQ(of(Shape::kText).back().from, red.back().to);  // the ID at the last point

  overlay(u"2", u"1-150/1-150");
  size_t lines = 0;
  for (const DrawEntry& e : of(Shape::kLine))
    if (e.color == 255) ++lines;
  EXPECT_EQ(lines, 3u + 299);
  EXPECT_EQ(of(Shape::kText).back().text, u"r2");
}

// While an overlay is drawn the run window stands as a busy notice with its buttons off; it goes
// when the overlay is done, its own text kept in the hand-over text.
TEST_F(TrendWindow, TheBusyNoticeStandsWhileAnOverlayIsDrawn) {
  std::vector<std::pair<std::string, std::string>> rows(12, {"1", "2"});
  openTable(rows);
  openingView();
  FrmLINE& w = line();
  FrmBROCK& blocks = frmBROCKSlot().object();
  choose(w.mnuKS);
  s().call([&] {
    blocks.Text1.setText(u"1-12");
    blocks.Text2.setText(u"1-2");
  });
  s().click(blocks.Command1);  // returns at the drawing's first yield
  ASSERT_TRUE(frmCDMESSlot().isLoaded());
  FrmCDMES& notice = frmCDMESSlot().object();
  EXPECT_TRUE(notice.Visible());
  EXPECT_EQ(notice.Label1.Caption(), u"作業中．．．．");
  EXPECT_FALSE(notice.Command3.Enabled());
  EXPECT_FALSE(notice.Command1.Enabled());
  EXPECT_TRUE(notice.Command2.Enabled());  // its stop button
  s().settle();
  EXPECT_FALSE(frmCDMESSlot().isLoaded());
  EXPECT_NE(speech().handoverText, u"作業中．．．．");
  EXPECT_EQ(overlayOf(w.Picture1.entries()).ids.size(), 12u);
}

// The run window's stop button, pressed while a search overlay is drawn, ends the drawing at its
// next yield: what was drawn stays and is kept.
TEST_F(TrendWindow, TheStopButtonEndsASearchOverlay) {
  std::vector<std::pair<std::string, std::string>> rows(25, {"1", "2"});
  openTable(rows);
  openingView();
  FrmLINE& w = line();
  FrmSRCH& search = frmSRCHSlot().object();
  choose(w.mnuKST);
  s().call([&] { search.Text1.setText(u"r"); });
  s().click(search.Command1);  // returns at the yield of record 10
  ASSERT_TRUE(frmCDMESSlot().isLoaded());
  s().click(frmCDMESSlot().object().Command2);
  s().settle();
  std::vector<Text> found;
  for (int r = 1; r <= 9; ++r) found.push_back(u"r" + platform::CStr(static_cast<double>(r)));
  EXPECT_EQ(overlayOf(w.Picture1.entries()).ids, found);
  EXPECT_TRUE(sameDrawing(w.Image2.Picture(), w.Picture1.Image()));
  EXPECT_EQ(sheet().job, Job::kTrendChart);
  EXPECT_FALSE(frmCDMESSlot().isLoaded());
}

// The search window's back button is usable again once the window is shown; it only closes the
// window, and nothing is drawn.
TEST_F(TrendWindow, TheSearchWindowsBackButtonClosesWithoutASearch) {
  openRecordTrend();
  FrmLINE& w = line();
  FrmSRCH& search = frmSRCHSlot().object();
  choose(w.mnuKST);
  ASSERT_TRUE(search.Visible());
  EXPECT_TRUE(search.Command2.Enabled());
  s().call([&] { search.Text1.setText(u"r"); });
  s().click(search.Command2);
  s().settle();
  EXPECT_FALSE(frmSRCHSlot().isLoaded());
  EXPECT_TRUE(w.Picture1.entries().empty());  // the first overlay's clearing only
  EXPECT_TRUE(w.Image2.Picture().isEmpty());
  EXPECT_EQ(sheet().job, Job::kTrendChart);
}

// The window's keys: the caption, the table's current cell and its current record.
TEST_F(TrendWindow, KeysSpeakTheCaptionTheCellAndTheRecord) {
  openRecordTrend();
  s().call([] { speech().speechMode = 2; });
  s().wait(2);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(lastSaid(), speech().talkTag3 + line().Caption() + speech().speechEndMark);
  struct Reading {
    const char* key;
    void (*said)();
  };
  for (Reading reading : {Reading{"Alt+N", talkCurrentCell}, Reading{"Alt+M", talkCurrentRecord}}) {
    SCOPED_TRACE(reading.key);
    s().wait(1);
    s().key(reading.key);
    const Text said = lastSaid();
    s().wait(1);
    s().call(reading.said);
    EXPECT_EQ(said, lastSaid());
  }
}

// The menu's four modes of item means: each sets its job tag, turns the scale menus off and shows
// the run window captioned and explained for it, the results file named in the explanation.
TEST_F(TrendWindow, TheModesOfItemMeansPrepareTheRunWindow) {
  openRecordTrend();
  FrmLINE& w = line();
  Text P;
  s().call([&P] { P = resultsPath(frmOUTF().Dir1.Path()); });
  struct Case {
    platform::ui::Menu* menu;
    Job job;
    const char16_t* caption;
    Text label;
    bool folderButton;
  } cases[] = {
      {&w.mnuGH, Job::kTrendItemMeans, u"平均値推移",
       u"全記録の各項目における平均値の推移をグラフ表示します。\rまた、グラフを描くと同時に" + P +
           u"に各項目における平均値、SD、Ｎ等も追加出力されます.\rなお、KEKKA.TXTのﾃﾞﾚｸﾄは変更"
           u"できます｡",
       false},
      {&w.mnuGWH, Job::kTrendGroupMeans, u"群別平均値推移",
       u" 指定項目のﾃﾞｰﾀをを群分ﾃﾞｰﾀ(1～n迄の数字が入っていること。但しｎ<=30)とし各群の各項目に"
       u"おける平均値の推移を色分け表示します。グラフを描くと同時にﾌｧｲﾙに各群平均値、SD、Ｎ等も" +
           P + u"に追加出力されます.KEKKA.TXTのﾃﾞﾚｸﾄは変更できます。",
       true},
      {&w.mnuKGG, Job::kTrendBlockMeans, u"群別平均値推移",
       u" ﾌﾞﾛｯｸ指定によって選択される記録/項目の各項目における平均値の推移を示します。\rグラフを描"
       u"くと同時にﾌｧｲﾙに各群平均値、SD、Ｎ等も" +
           P + u"に追加出力されます.\rKEKKA.TXTのﾃﾞﾚｸﾄは変更できます｡",
       true},
      {&w.mnuKSGH, Job::kTrendSearchMeans, u"群別平均値推移",
       u" 検索によって選択される記録の各項目における平均値の推移を表示します。\rなお、グラフを描く"
       u"と同時にﾌｧｲﾙに各群平均値、SD、Ｎ等も" +
           P + u"に追加出力されます.\rKEKKA.TXTのﾃﾞﾚｸﾄは変更できます｡",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.job));
    s().click(w.Image1);
    ASSERT_TRUE(scaleMenusEnabled());
    choose(*c.menu);
    EXPECT_EQ(sheet().job, c.job);
    EXPECT_FALSE(scaleMenusEnabled());
    ASSERT_TRUE(frmCDMESSlot().isLoaded());
    FrmCDMES& run = frmCDMESSlot().object();
    EXPECT_TRUE(run.Visible());
    EXPECT_EQ(run.Caption(), c.caption);
    EXPECT_EQ(run.Label1.Caption(), c.label);
    EXPECT_EQ(run.Command1.Enabled(), c.folderButton);
    s().call([] { frmCDMES().Unload(); });
  }
}

}  // namespace
}  // namespace zob
