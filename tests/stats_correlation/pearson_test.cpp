// r of one pair of items over the records that both hold a number other than 0, against R's
// cor() of the same kept records, and the lines the matrix writes for a pair and for its range.

#include "stats_correlation/pearson.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/number/exact_sums.h"

namespace zob {
namespace {

using Cells = std::vector<const char*>;

// r of two items whose cells hold these texts, record by record; with `joinAt`, the records
// before it and those from it on summed apart and then joined, as the runs of a table's records
// read side by side are.
PairCorrelation pearsonOf(const Cells& x, const Cells& y, size_t joinAt = 0) {
  PairSums first, rest;
  for (size_t k = 0; k < x.size(); ++k)
    (k < joinAt ? first : rest).add(platform::ExactNumber(x[k]), platform::ExactNumber(y[k]));
  first.add(rest);
  return first.correlation();
}

TEST(PearsonPair, ProductMomentRAgreesWithRsCorOverTheKeptRecords) {
  struct Case {
    const char* what;
    Cells x, y;
    long n;
    double r;  // R: cor(x[k], y[k]) with k <- x != 0 & y != 0
  } cases[] = {
      {"perfectly reversed", {"1", "2", "3"}, {"3", "2", "1"}, 3, -1},
      {"a 0 in either item leaves the record out",
       {"1", "2", "0", "4", "5"},
       {"2", "0", "3", "8", "10"},
       3,
       1},
      {"blanks and cells without a number read 0",
       {"1", "", "3", "4", "5"},
       {"2", "4", "abc", "8", "10"},
       3,
       1},
      {"decimals count as they are",
       {"2.5", "3.5", "1", "7"},
       {"1", "2", "3", "9"},
       4,
       0.83670945553754739},
      {"decimals of many places beside whole numbers",
       {"1", "2.000001", "3.25", "4.125"},
       {"2", "4", "5.5", "9"},
       4,
       0.97085677579836867},
      {"a large mean loses no digits",
       {"1000000001", "1000000002", "1000000003", "1000000004"},
       {"2", "4", "5", "9"},
       4,
       0.96476382123773219},
      {"more digits than a scaled integer holds",
       {"100000000000000000001", "100000000000000000002", "100000000000000000003",
        "100000000000000000004"},
       {"2", "4", "5", "9"},
       4,
       0.96476382123773219},
      {"exponents, and places beyond the integer's",
       {"1E-20", "2E-20", "3e-20", "4D-20"},
       {"2", "4", "5", "9"},
       4,
       0.96476382123773219},
      {"negative values take part", {"-1", "-2", "3"}, {"4", "5", "-6"}, 3, -0.99419162560192009},
      {"zeros scattered",
       {"1", "2", "0", "4", "5", "6"},
       {"2", "0", "3", "8", "10", "1"},
       4,
       0.20921041312632194},
      {"seven records",
       {"12", "15", "11", "18", "20", "13", "17"},
       {"30", "41", "28", "52", "60", "33", "49"},
       7,
       0.9981441405622038},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PairCorrelation pair = pearsonOf(c.x, c.y);
    EXPECT_EQ(pair.n, c.n);
    ASSERT_TRUE(pair.r.has_value());
    EXPECT_NEAR(*pair.r, c.r, 1e-12);
    EXPECT_EQ(pearsonOf(c.y, c.x).r, pair.r) << "the same to the last bit in either order";
    for (size_t joinAt = 1; joinAt < c.x.size(); ++joinAt)
      EXPECT_EQ(pearsonOf(c.x, c.y, joinAt).r, pair.r) << "joined at " << joinAt;
  }
}

TEST(PearsonPair, NoRForFewerThanTwoRecordsOrAnItemHoldingOneValue) {
  struct Case {
    const char* what;
    Cells x, y;
    long n;
  } cases[] = {
      {"no records", {}, {}, 0},
      {"every record has a 0", {"0", "1", "2"}, {"5", "0", "0"}, 0},
      {"one record kept", {"1", "2"}, {"3", "0"}, 1},
      {"x holds one value", {"3", "3", "3"}, {"1", "2", "3"}, 3},
      {"y holds one value", {"1", "2", "3"}, {"7", "7", "7"}, 3},
      {"one value written three ways", {".1", "0.10", "1E-1"}, {"1", "2", "3"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PairCorrelation pair = pearsonOf(c.x, c.y);
    EXPECT_EQ(pair.n, c.n);
    EXPECT_FALSE(pair.r.has_value());
  }
}

TEST(PearsonLines, LabelValueAndRangeLinesAsTheReportWritesThem) {
  EXPECT_EQ(pairLabelLine(1, 12, 340), u"[Item 1/12] ***** (n=340)");
  EXPECT_EQ(pairLabelLine(0, 0, 0), u"[Item /] ***** (n=)") << "0 writes no digit";
  EXPECT_EQ(pairValueLine(1, 12, 340, -0.5), u" 1 , 12 , 340 ,-.5 ");
  EXPECT_EQ(pairValueLine(2, 2, 3, 1), u" 2 , 2 , 3 , 1 ");
  EXPECT_EQ(pairValueLine(3, 4, 4, 0.83670945553754739), u" 3 , 4 , 4 , .836709455537547 ");
  EXPECT_EQ(recordRangeLine(1, 0), u"RECORD 1 - 0 ");
  EXPECT_EQ(recordRangeLine(5, 1000000), u"RECORD 5 - 1000000 ");
}

}  // namespace
}  // namespace zob
