// The scoring pass: the texts written for a z score, the numbers that take part, and whole runs
// through the form in both modes with the table's bytes and the summary they leave.

#include "scoring/scoring_pass.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/number/exact_sums.h"
#include "scoring/frm_saiten.h"
#include "scoring_fixture.h"
#include "sheet/sheet_state.h"
#include "stats_correlation/frm_mean.h"
#include "support/said.h"

namespace zob {
namespace {

// A z score that is the decimal z exactly, given with a double near it.
ZScore exactZ(const char* z, double near) {
  const mpq_class exact = platform::ExactNumber(z).rational();
  return ZScore(near, 1e-14, [exact] { return ZScore::Exact{exact, 1}; });
}

TEST(ScoreTexts, TAndZAndFiveLevelsOfAZScore) {
  struct Case {
    const char* z;
    const char* t;
    const char* zText;
    const char* level;
  };
  const Case cases[] = {
      {"-0.001", "49", "-.0010", "3"},   // T 49.99 is cut to 49
      {"-0.25", "47", "-.2500", "3"},    // T 47.5 too
      {"1.23456", "62", "1.2345", "4"},  // z cut, not rounded
      {"0.5", "55", ".5000", "4"},       // the boundaries belong to the level above
      {"-1", "40", "-1.0000", "2"},
      {"0", "50", "0.0000", "3"},
      {"-1.5", "35", "-1.5000", "2"},
      {"-0.5", "45", "-.5000", "3"},
      {"-0.5000000000000001", "44", "-.5000", "2"},  // either side of a bound, closer than a
      {"-0.4999999999999999", "45", "-.4999", "3"},  // double's rounding of it
      {"1.4999999999999999", "64", "1.4999", "4"},
      {"1.5", "65", "1.5000", "5"},
      {"-1.6", "34", "-1.6000", "1"},
      {"-5.3", "-3", "-5.3000", "1"},
      {"0.00005", "50", ".0000", "3"},  // no exponent digits
      {"-0.00005", "49", "-.0000", "3"},
      {"12", "170", "12.0000", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    const double near = std::strtod(c.z, nullptr);
    // The texts go by the exact z, even when the double near it lies across a bound.
    for (double given : {near, std::nextafter(near, -1e9), std::nextafter(near, 1e9)}) {
      const ZScore z = exactZ(c.z, given);
      EXPECT_EQ(tScoreText(z), c.t);
      EXPECT_EQ(zScoreText(z), c.zText);
      EXPECT_EQ(fiveLevelText(z), c.level);
    }
  }
}

TEST(ScoreTexts, OnlyPlainDigitsWithOnePointTakePartAsARawScore) {
  const std::pair<Bytes, bool> cases[] = {
      {"12", true},
      {".", true},
      {"12.", true},
      {"0", true},
      {"-5", false},
      {"+5", false},
      {"1,000", false},
      {"12.5.1", false},
      {"1 2", false},
      {"*", false},
      {"", false},
      {"1e3", false},
      {platform::toBytes(u"１２"), false},
  };
  for (const auto& [text, takesPart] : cases) EXPECT_EQ(takesPartAsNumber(text), takesPart) << text;
}

TEST(ScoreTexts, ACellIsReadAsValReadsIt) {
  const std::pair<Bytes, double> cases[] = {
      {"12", 12}, {"-3", -3},          {".5", 0.5}, {".", 0},   {"-", 0},
      {"-0", 0},  {"1.5E+20", 1.5e20}, {"12a", 12}, {"abc", 0}, {"", 0},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(valOfCell(text), value) << text;
    if (value == 0) {
      EXPECT_FALSE(std::signbit(valOfCell(text))) << text << ": no negative zero";
    }
  }
}

// Scoring: each board row whose item holds its answer exactly adds its points, several rows may
// name one item, points may be negative; a record without answers gets "*" everywhere.
TEST_F(ScoringTest, ScoringWritesRawScoresAndTheirDeviationScores) {
  openTable({
      line({u"A01", u"a", u"１", u"y"}),  // 2 + 4
      line({u"A02", u"A", u"1", u"x"}),   // a is not A, １ not 1: -6
      line({u"A03"}),                     // no answers
      line({u"A04", u"b", u"*", u"x"}),   // 2 - 6
      line({u"A05", u"*", u"*", u"*"}),   // no answers either
      line({u"A06", u"a", u"１", u""}),   // 6
  });
  openForm(Job::kScoring);
  setBoard({{u"1", u"Q1", u"a", u"2"},
            {u"1", u"Q1", u"b", u"2"},
            {u"2", u"Q2", u"１", u"4"},
            {u"3", u"Q3", u"x", u"-6"}});
  setBoxes(u"4", u"5", u"6", u"7");
  run();
  EXPECT_EQ(column(kRaw, 6), (std::vector<Text>{u"6", u"-6", u"*", u"-4", u"*", u"6"}));
  // mean .5, SD 5.5452...
  EXPECT_EQ(column(kT, 6), (std::vector<Text>{u"59", u"38", u"*", u"41", u"*", u"59"}));
  EXPECT_EQ(column(kZ, 6),
            (std::vector<Text>{u".9918", u"-1.1721", u"*", u"-.8115", u"*", u".9918"}));
  EXPECT_EQ(column(kLevel, 6), (std::vector<Text>{u"4", u"2", u"*", u"2", u"*", u"4"}));
  // The progress lines were left on the last record scored.
  EXPECT_EQ(form().Label8.Caption(), u"rec.6");
  EXPECT_EQ(form().Label9.Caption(), u"A06");
  EXPECT_EQ(form().Label10.Caption(), u" 6点");
  ASSERT_TRUE(summaryShown());
  FrmMEAN& summary = frmMEAN();
  EXPECT_EQ(summary.Label17.Caption(), u" 4");
  EXPECT_EQ(summary.Label13.Caption(), u" 2");
  EXPECT_EQ(summary.Label14.Caption(), u" .5");
  EXPECT_EQ(summary.Label15.Caption(), u" 5.54526825320471");
  EXPECT_EQ(summary.Label16.Caption(), u" 6.40312423743285");
  EXPECT_EQ(summary.Label18.Caption(), u" 6 --- -6");
  EXPECT_EQ(summary.Label19.Caption(), u" 3.27263412660235 --- -2.27263412660235");
  EXPECT_EQ(summary.Label23.Caption(), u" 2");
  EXPECT_EQ(summary.Label25.Caption(), u"素点");
  EXPECT_EQ(summary.Label12.Caption(), u"採点メニュ－実行による結果－－－－");
  s().key("Enter");
  EXPECT_FALSE(frmMEANSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
}

// A record whose answers are all "0" scores 0 and takes part in every figure like any other.
TEST_F(ScoringTest, ARecordAnsweringOnlyZerosTakesPartWithItsZeroScore) {
  openTable({line({u"A01", u"1", u"1"}), line({u"A02", u"0", u"0", u"0"})});
  openForm(Job::kScoring);
  setBoard({{u"1", u"Q1", u"1", u"10"}, {u"2", u"Q2", u"1", u"10"}});
  setBoxes(u"4", u"5", u"6", u"7");
  run();
  EXPECT_EQ(column(kRaw, 2), (std::vector<Text>{u"20", u"0"}));
  EXPECT_EQ(column(kT, 2), (std::vector<Text>{u"60", u"40"}));
  EXPECT_EQ(column(kZ, 2), (std::vector<Text>{u"1.0000", u"-1.0000"}));
  EXPECT_EQ(frmMEAN().Label17.Caption(), u" 2");
  EXPECT_EQ(frmMEAN().Label15.Caption(), u" 10");
}

// A raw score wider than its item is written fitted (the right-aligned item keeps its last
// digits), and the fitted number is the one that counts.
TEST_F(ScoringTest, ARawScoreTooWideForItsItemCountsAsWritten) {
  openTable({line({u"A01", u"a", u"a", u"a"}), line({u"A02", u"b"})});
  openForm(Job::kScoring);
  setBoard({{u"1", u"Q1", u"a", u"999.5"},
            {u"2", u"Q2", u"a", u"999.5"},
            {u"3", u"Q3", u"a", u"999.5"}});
  setBoxes(u"4", u"", u"", u"");
  run();
  EXPECT_EQ(column(kRaw, 2), (std::vector<Text>{u"98.5", u"0"}));  // 2998.5
  EXPECT_EQ(frmMEAN().Label13.Caption(), u" 98.5");
}

// Deviation scores of an item: only plain numbers take part, the others get "*".
TEST_F(ScoringTest, DeviationScoresTakeOnlyPlainNumbers) {
  const std::vector<Text> raws = {u"-5", u"+5",   u"1,00", u"１２", u"12.5.1" /* cut */,
                                  u".",  u" 12 ", u"12",   u"a"};
  std::vector<Bytes> data;
  for (const Text& raw : raws) data.push_back(line({u"A", u"", u"", u"", raw}));
  openTable(data);
  openForm(Job::kDeviationScores);
  setBoxes(u"4", u"5", u"6", u"7");
  run();
  // "12.5" is what the item holds of "12.5.1": it takes part. "." counts 0.
  EXPECT_EQ(column(kT, 9),
            (std::vector<Text>{u"*", u"*", u"*", u"*", u"56", u"32", u"55", u"55", u"*"}));
  EXPECT_EQ(column(kRaw, 9)[5], u".") << "the raw scores stay";
  EXPECT_EQ(frmMEAN().Label17.Caption(), u" 4");
  EXPECT_EQ(frmMEAN().Label13.Caption(), u" 36.5");
  EXPECT_EQ(frmMEAN().Label12.Caption(), u"偏差値記入ﾒﾆｭｰ実行結果－－－－");
}

// The figures of a set known to the last digit: 1.2, then 500 pairs 1.1 and 1.3.
TEST_F(ScoringTest, DeviationScoresOfAReferenceSetKeepTheirDigits) {
  std::vector<Bytes> data{line({u"R", u"", u"", u"", u"1.2"})};
  for (int i = 0; i < 500; ++i) {
    data.push_back(line({u"R", u"", u"", u"", u"1.1"}));
    data.push_back(line({u"R", u"", u"", u"", u"1.3"}));
  }
  openTable(data);
  openForm(Job::kDeviationScores);
  setBoxes(u"4", u"5", u"6", u"7");
  run();
  FrmMEAN& summary = frmMEAN();
  auto value = [](const platform::ui::Label& label) { return platform::Val(label.Caption()); };
  EXPECT_NEAR(value(summary.Label14), 1.2, 1.2e-12);
  EXPECT_NEAR(value(summary.Label16), 0.1, 0.1e-12);
  EXPECT_NEAR(value(summary.Label15), 0.1 * std::sqrt(1000.0 / 1001.0), 0.1e-12);
  EXPECT_EQ(summary.Label17.Caption(), u" 1001");
  const std::vector<Text> t = column(kT, 3), z = column(kZ, 3);
  EXPECT_EQ(t, (std::vector<Text>{u"50", u"39", u"60"}));  // 39.995... is cut to 39
  // The mean to the last bit is the double 1.2 itself, whose z is 0.
  EXPECT_EQ(z, (std::vector<Text>{u"0.0000", u"-1.0004", u"1.0004"}));
}

// Values whose mean and SD are exact decimals (.75 and .3), so that z is exactly -1.5, -.5, 0, 1
// and 2: a z on a level's bound gets the level above it, as does the T score, however the
// mean and SD round as doubles.
TEST_F(ScoringTest, DeviationScoresOnALevelsBoundGoByTheExactZ) {
  std::vector<Bytes> data;
  for (const char16_t* raw : {u".3", u".6", u".6", u".6", u".75", u".75", u"1.05", u"1.35"})
    data.push_back(line({u"R", u"", u"", u"", raw}));
  openTable(data);
  openForm(Job::kDeviationScores);
  setBoxes(u"4", u"5", u"6", u"7");
  run();
  EXPECT_EQ(column(kLevel, 8), (std::vector<Text>{u"2", u"3", u"3", u"3", u"3", u"3", u"4", u"5"}));
  EXPECT_EQ(column(kT, 8),
            (std::vector<Text>{u"35", u"45", u"45", u"45", u"50", u"50", u"60", u"70"}));
  EXPECT_EQ(column(kZ, 8), (std::vector<Text>{u"-1.5000", u"-.5000", u"-.5000", u"-.5000",
                                              u"0.0000", u"0.0000", u"1.0000", u"2.0000"}));
  EXPECT_EQ(frmMEAN().Label14.Caption(), u" .75");
  EXPECT_EQ(frmMEAN().Label15.Caption(), u" .3");
}

// Two of the three .6 of the set above replaced by .59999999999999999 and .60000000000000001, of
// .6's double: the mean stays .75 and the SD lies a hair above .3, so .6 and the cell above it
// lie just inside level 3, the cell below just under it. Each record gets the texts of its own
// decimal, though a run keeps texts by value. The raw item is 20 wide here.
TEST_F(ScoringTest, CellsOfOneDoubleEachGetTheDeviationScoresOfTheirOwnDecimal) {
  const char* raws[] = {".3",   ".6",  ".59999999999999999", ".60000000000000001", ".75", ".75",
                        "1.05", "1.35"};
  std::vector<Bytes> data;
  for (const char* raw : raws)
    data.push_back(Bytes("R") + Bytes(9, ' ') + std::string(20 - std::strlen(raw), ' ') + raw);
  openTable(data, 20);
  openForm(Job::kDeviationScores);
  setBoxes(u"4", u"5", u"6", u"7");
  run();
  const Bytes file = readHost("t.txt");
  const auto scores = [&](size_t start, size_t width) {
    std::vector<Text> cells;
    for (size_t r = 0; r < std::size(raws); ++r)
      cells.push_back(platform::Trim(platform::toText(file.substr(r * 256 + start, width))));
    return cells;
  };
  EXPECT_EQ(scores(30, 4),
            (std::vector<Text>{u"35", u"45", u"44", u"45", u"50", u"50", u"59", u"69"}));
  EXPECT_EQ(scores(34, 8), (std::vector<Text>{u"-1.4999", u"-.4999", u"-.5000", u"-.4999",
                                              u"0.0000", u"0.0000", u".9999", u"1.9999"}));
  EXPECT_EQ(scores(42, 2), (std::vector<Text>{u"2", u"3", u"2", u"3", u"3", u"3", u"4", u"5"}));
}

// More distinct values than the texts kept, met again in the other order: every record gets the
// texts of its own value, however many values came between.
TEST_F(ScoringTest, ManyDistinctValuesEachKeepTheirOwnDeviationScores) {
  constexpr int kValues = 5000;
  std::vector<Bytes> data;
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < kValues; ++i) {
      const int value = pass == 0 ? i : kValues - 1 - i;
      data.push_back(line({u"R", u"", u"", u"", platform::toText(std::to_string(value))}));
    }
  openTable(data);
  openForm(Job::kDeviationScores);
  setBoxes(u"4", u"5", u"6", u"7");
  run();
  const std::vector<Text> t = column(kT, 2 * kValues), z = column(kZ, 2 * kValues);
  for (int i = 0; i < kValues; ++i) {
    const int again = 2 * kValues - 1 - i;
    ASSERT_EQ(t[i], t[again]) << "value " << i;
    ASSERT_EQ(z[i], z[again]) << "value " << i;
    if (i > 0) {
      ASSERT_LE(platform::Val(z[i - 1]), platform::Val(z[i])) << "value " << i;
    }
  }
  EXPECT_EQ(t.front(), u"32");
  EXPECT_EQ(t[kValues - 1], u"67");
}

// The range of whole records is scored, the rest of the table kept byte for byte; a range past
// the last record scores what exists and never makes a record.
TEST_F(ScoringTest, OnlyTheRecordsOfTheRangeThatExistAreScored) {
  openTable({line({u"A", u"", u"", u"", u"10"}), line({u"A", u"", u"", u"", u"20"}),
             line({u"A", u"", u"", u"", u"40"})});
  const Bytes before = readHost("t.txt");
  s().call([] {
    SheetState& sh = sheet();
    sh.rangeKind = 2;
    sh.rangeFirstRecord = 9;
    sh.rangeLastRecord = 2;
  });
  openForm(Job::kDeviationScores);
  setBoxes(u"4", u"5", u"", u"");
  run();
  const Bytes after = readHost("t.txt");
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(after.substr(0, 256), before.substr(0, 256));
  EXPECT_EQ(column(kT, 3), (std::vector<Text>{u"", u"40", u"60"}));
  FrmMEAN& summary = frmMEAN();
  EXPECT_EQ(summary.Text1.Text(), u" 2");
  EXPECT_EQ(summary.Text2.Text(), u" 3");
  EXPECT_EQ(summary.Label23.Caption(), u" 0");
  s().key("Enter");
  EXPECT_EQ(sheet().rangeKind, 2) << "the range stays designated";
}

// Mean 60 and SD 10 give the bands, read aloud with the other figures; one record alone has an SD
// of 0 with N - 1 shown as 0, and gets "*".
TEST_F(ScoringTest, TheSummaryShowsItsBandsAndAnSDOfOneRecord) {
  openTable({line({u"A", u"", u"", u"", u"50"}), line({u"A", u"", u"", u"", u"70"}),
             line({u"A", u"", u"", u"", u""})});
  openForm(Job::kDeviationScores);
  setBoxes(u"4", u"5", u"", u"");
  run();
  FrmMEAN& summary = frmMEAN();
  EXPECT_EQ(summary.Label14.Caption(), u" 60");
  EXPECT_EQ(summary.Label19.Caption(), u" 65 ---  55");
  EXPECT_EQ(summary.Label20.Caption(), u" 70 ---  50");
  EXPECT_EQ(summary.Label21.Caption(), u" 75 ---  45");
  EXPECT_EQ(summary.Label23.Caption(), u" 1");
  EXPECT_EQ(summary.Text3.Text(), u" 4");
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(
      lastSaid(),
      Text(u"平均値、標準偏差 4 素点項目の集計結果が表示されています. 集計対象記録ﾊﾝｲは1から3 "
           u"合計は120 平均は60 SDは10 nﾏｲﾅｽ1で割ったSDは14.142135623731 Nは2 "
           u"データ未記入は1 最大値と最小値は70 ---  50 "
           u"SDﾌﾟﾗｽﾏｲﾅｽ0.5SDのハンイは65 ---  55 SDﾌﾟﾗｽﾏｲﾅｽ1.0SDのハンイは70 ---  50 "
           u"SDﾌﾟﾗｽﾏｲﾅｽ1.5SDのハンイは75 ---  45 。｡."));
  s().key("Enter");

  openTable({line({u"A", u"", u"", u"", u"50"}), line({u"A"})});
  openForm(Job::kDeviationScores);
  setBoxes(u"4", u"5", u"6", u"7");
  run();
  EXPECT_EQ(frmMEAN().Label15.Caption(), u" 0");
  EXPECT_EQ(frmMEAN().Label16.Caption(), u" 0");
  EXPECT_EQ(column(kT, 1), std::vector<Text>{u"*"});
  EXPECT_EQ(column(kLevel, 2), (std::vector<Text>{u"*", u"*"}));
}

// In deviation mode a later target replaces an earlier one in the same item, and a box of
// letters names item 0.
TEST_F(ScoringTest, DeviationTargetsMayNameOneItemOrTheId) {
  openTable({line({u"A", u"", u"", u"", u"50"}), line({u"B", u"", u"", u"", u"70"})});
  openForm(Job::kDeviationScores);
  setBoxes(u"4", u"4", u"4", u"abc");
  run();
  // The z text over the T score, fitted: the right-aligned item keeps its last bytes.
  EXPECT_EQ(column(kRaw, 2), (std::vector<Text>{u"0000", u"0000"}));
  EXPECT_EQ(column(kId, 2), (std::vector<Text>{u"2", u"4"}));
}

// No record takes part: nothing is written in deviation mode, the raw scores "*" in scoring
// mode, and the summary is not shown; the user hears that there is none.
TEST_F(ScoringTest, ARunWithoutRecordsTakingPartEndsWithoutTheSummary) {
  openTable({line({u"A", u"", u"", u"", u"x"})});
  const Bytes before = readHost("t.txt");
  openForm(Job::kDeviationScores);
  setBoxes(u"4", u"5", u"", u"");
  run();
  EXPECT_FALSE(summaryShown());
  EXPECT_EQ(lastSaid(), said(kNoScoresTakePart));
  EXPECT_FALSE(frmSAITENSlot().isLoaded());
  EXPECT_EQ(readHost("t.txt"), before);
  EXPECT_EQ(sheet().job, Job::kNone);

  openTable({line({u"A"}), line({u"B", u"*"})});
  openForm(Job::kScoring);
  setBoard({{u"1", u"Q1", u"a", u"1"}});
  setBoxes(u"4", u"5", u"", u"");
  run();
  EXPECT_FALSE(summaryShown());
  EXPECT_EQ(lastSaid(), said(kNoScoresTakePart));
  EXPECT_EQ(column(kRaw, 2), (std::vector<Text>{u"*", u"*"}));
  EXPECT_EQ(column(kT, 2), (std::vector<Text>{u"", u""}));
}

}  // namespace
}  // namespace zob
