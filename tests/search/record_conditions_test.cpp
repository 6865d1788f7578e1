// The test of one record against a condition table: the rows in order, numeric and text rows,
// references into the record under test, case folding and negative logic.

#include "search/record_conditions.h"

#include <gtest/gtest.h>

#include "editing/expression_evaluator.h"
#include "platform/host/session.h"
#include "platform/number/number.h"
#include "platform/number/variant.h"
#include "platform/text/encoding.h"
#include "platform/text/strings.h"
#include "search/condition_match.h"
#include "shell/program.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::Text;
using ConditionRows = std::vector<ConditionRow>;

// Items 0 (R4), 1 (L10), 2 (R3), 3 (R3) and a record of them.
class RecordConditions : public ::testing::Test {
 protected:
  void SetUp() override {
    startFreshProgram();
    StorageState& st = storage();
    // The count is the number of the last item, not how many there are: item 0 comes on top, so
    // the two lists below need four entries for a count of 3. The starts are worked out from the
    // widths, so they have to be computed after these are set.
    st.itemCount = 3;
    st.itemWidth = {4, 10, 3, 3};
    st.itemAlign = {u"R", u"L", u"R", u"R"};
    computeItemStarts(st.itemWidth, st.itemCount, st.itemStart);
  }
  // The storage state is reached through a global accessor and outlives the fixture, so the layout
  // set above must not stay behind for the next test.
  void TearDown() override { startFreshProgram(); }

  // Builds a record of 254 bytes and the line end, 256 in all. Item 0 gets no value and stays
  // blank, which the row on item 0 in the first test relies on.
  static Bytes record(const Text& name, const Text& a, const Text& b) {
    Bytes data = withItemValue(storage(), Bytes(254, ' '), 1, name);
    data = withItemValue(storage(), data, 2, a);
    return withItemValue(storage(), data, 3, b) + "\r\n";
  }

  // As a member it is built before SetUp and destroyed after TearDown, so both calls of
  // startFreshProgram run while the session exists.
  platform::host::Session session_;  // an unknown operator beeps
};

// One call of conditionHitItem and its result: the item of the last row when the record is a hit,
// or nullopt when it is not. Item 0 is a valid hit, so the result cannot be tested as a plain
// truth value.
struct ConditionCase {
  const char* what;
  ConditionRows rows;
  ConditionOptions options;
  std::optional<int> item;
};

TEST_F(RecordConditions, RowsAreTriedInOrderUntilOneFails) {
  const Bytes yamada = record(u"Yamada", u"80", u"70");
  // With 70 in item 3, "@3+10" comes to 80, the value of item 2, so >= holds and > fails. "1+"
  // cannot be worked out and counts as 0: item 2 with its 80 is not equal to it, while the blank
  // item 0 is. An empty table is no hit, although no row of it failed.
  const ConditionCase cases[] = {
      {"numeric row holds", {{u"N", u"2", u">=", u"60"}}, {}, 2},
      {"numeric row fails", {{u"N", u"2", u">=", u"81"}}, {}, std::nullopt},
      {"reference into the record", {{u"N", u"2", u">=", u"@3+10"}}, {}, 2},
      {"reference too high", {{u"N", u"2", u">", u"@3+10"}}, {}, std::nullopt},
      {"text row", {{u"L", u"1", u"=", u"Yamada"}}, {.caseCounts = true}, 1},
      {"case counts", {{u"L", u"1", u"=", u"YAMADA"}}, {.caseCounts = true}, std::nullopt},
      {"case folded", {{u"L", u"1", u"=", u"yamada"}}, {}, 1},
      {"contains", {{u"L", u"1", u"[", u"mad"}}, {}, 1},
      {"wildcard", {{u"L", u"1", u"|", u"Y*A"}}, {}, 1},
      {"the item of the last row", {{u"L", u"1", u"[", u"Y"}, {u"N", u"3", u"=", u"70"}}, {}, 3},
      {"a later row fails",
       {{u"L", u"1", u"[", u"Y"}, {u"N", u"3", u"<", u"70"}},
       {},
       std::nullopt},
      // negative logic: every row must fail
      {"negative, both rows fail",
       {{u"N", u"2", u"<", u"50"}, {u"L", u"1", u"]", u"Y"}},
       {.negativeLogic = true},
       1},
      {"negative, one row holds",
       {{u"N", u"2", u"<", u"50"}, {u"L", u"1", u"[", u"Y"}},
       {.negativeLogic = true},
       std::nullopt},
      // a failed condition is the empty text, which reads as 0
      {"division by zero", {{u"N", u"2", u">", u"@3/0"}}, {}, 2},
      {"malformed formula", {{u"N", u"2", u"=", u"1+"}}, {}, std::nullopt},
      {"malformed formula reads 0", {{u"N", u"0", u"=", u"1+"}}, {}, 0},
      {"no rows", {}, {}, std::nullopt},
  };
  for (const ConditionCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(conditionHitItem(yamada, c.rows, c.options), c.item);
  }
}

// The text cell is ten blanks in the record and still equals the empty condition, so its padding
// does not count in the comparison. The numeric cell has no digits and compares as 0.
TEST_F(RecordConditions, BlankCellsAreEmptyTextAndZero) {
  const Bytes blank = record(u"", u"", u"");
  const ConditionCase cases[] = {
      {"text", {{u"L", u"1", u"=", u""}}, {}, 1},
      {"contains the empty text", {{u"L", u"1", u"[", u""}}, {}, 1},
      {"numeric", {{u"N", u"2", u"=", u"0"}}, {}, 2},
  };
  for (const ConditionCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(conditionHitItem(blank, c.rows, c.options), c.item);
  }
}

// A row with an operator the matcher does not know fails in both logics, with a beep.
TEST_F(RecordConditions, AnUnknownOperatorFailsInBothLogics) {
  const Bytes yamada = record(u"Yamada", u"80", u"70");
  // The operator "[" is valid in a text row, but not in this numeric one.
  const ConditionRows rows = {{u"N", u"2", u"[", u"8"}};
  // The count is taken beforehand and only the difference is checked, one beep for each of the two
  // calls.
  const int beeps = session_.host().beepCount();
  EXPECT_EQ(conditionHitItem(yamada, rows, {}), std::nullopt);
  // Under negative logic a row that fails normally counts towards a hit. An unknown operator must
  // therefore be kept apart from a comparison that is merely false, or this record would be
  // reported as item 1's neighbour, item 2.
  EXPECT_EQ(conditionHitItem(yamada, rows, {.negativeLogic = true}), std::nullopt);
  EXPECT_EQ(session_.host().beepCount() - beeps, 2);
}

// A text row reads its cell as the matcher reads the cell's whole text: outer blanks, full-width
// letters, half-width kana and a stray lead byte before a blank included.
TEST_F(RecordConditions, TextRowsReadTheCellAsItsText) {
  const Bytes cells[] = {"",         "  ab  ", "Ab",          "a b",          "\x82\x81\x82\x82 ",
                         "\xB1\xB2", "a\x81 ", " \x81\x40x ", "\x81 \x82\x81"};
  const Text conditions[] = {u"", u"AB", u"ab", u"ａｂ", u"Ａ", u"ｱ", u"A*", u"a", u" b "};
  const Text ops[] = {u"=", u">", u"<=", u"[", u"]", u"|"};
  for (const Bytes& cell : cells) {
    Bytes data = record(u"", u"", u"");
    // The bytes are laid over the blanks directly, not through withItemValue, so that outer blanks
    // and a stray lead byte arrive exactly as listed. Item starts count from 1, hence the minus 1.
    // As many bytes are replaced as are put in, so the record keeps its length; the longest cell
    // has 6 bytes and fits the 10 of item 1.
    data.replace(storage().itemStart[1] - 1, cell.size(), cell);
    const Text text = platform::toText(itemView(storage(), data, 1));
    for (const Text& condition : conditions) {
      for (const Text& op : ops) {
        for (const bool caseCounts : {false, true}) {
          // The expected result comes from the matcher itself, applied to the cell's text.
          // Ignoring case means upper-casing both the cell and the condition first; only a result
          // of 1 is a hit.
          const int expected =
              caseCounts ? matchCondition(text, op, condition, 1)
                         : matchCondition(platform::UCase(text), op, platform::UCase(condition), 1);
          const ConditionRows rows = {{u"L", u"1", op, condition}};
          EXPECT_EQ(conditionHitItem(data, rows, {.caseCounts = caseCounts}),
                    expected == 1 ? std::optional<int>(1) : std::nullopt)
              << platform::toUtf8(text) << " " << platform::toUtf8(op) << " "
              << platform::toUtf8(condition) << (caseCounts ? " case counts" : "");
        }
      }
    }
  }
}

// Numeric conditions are read once per scan and worked out on the cells' values; every formula
// must give on every record what rewriting its text gives, failures included.
class PreparedConditions : public ::testing::Test {
 protected:
  void SetUp() override {
    startFreshProgram();
    StorageState& st = storage();
    st.itemCount = 3;
    // Some of the cell values below are longer than these 14 bytes, up to 19 digits. That does no
    // harm to the comparison, since both ways of working out a formula read the same finished
    // record.
    st.itemWidth = {4, 14, 14, 14};
    st.itemAlign = {u"R", u"L", u"R", u"R"};
    computeItemStarts(st.itemWidth, st.itemCount, st.itemStart);
    st.currentItem = 2;
  }
  void TearDown() override { startFreshProgram(); }

  static Bytes record(const Text& a, const Text& b, const Text& c) {
    Bytes data = withItemValue(storage(), Bytes(254, ' '), 1, a);
    data = withItemValue(storage(), data, 2, b);
    return withItemValue(storage(), data, 3, c) + "\r\n";
  }
};

// The reference result: evaluates the formula's text against one record. An empty value means
// failure and becomes nullopt, which keeps it apart from a formula that really gives 0. The
// evaluation gets a copy, so the caller's formula is unchanged for the next record.
std::optional<double> textPathNumber(const Text& formula, std::string_view record) {
  Text text = formula;
  const platform::Variant value = evalExpression(text, record);
  if (value.isEmpty()) return std::nullopt;
  return platform::Val(platform::UCase(value.text()));
}

TEST_F(PreparedConditions, GiveWhatTheTextRewritingGives) {
  // No expected numbers are listed, because textPathNumber supplies them. A new formula can simply
  // be added, whether it is well formed or not; "@4+1" already covers an item past the last one,
  // 3.
  const Text formulas[] = {
      u"@1",           u"@1+1",        u"@1+@2",     u"@1-@2*@3", u"@1/@2",
      u"@1\\@2",       u"@1^@2",       u"@1^2^@3",   u"@2/@3-1",  u"10-@1-@2",
      u"@1*1000000",   u"@1/3*3",      u"@",         u"@+@1",     u"@1+1.5",
      u".5*@2",        u"@1*@2+@3/@1", u"(@1+1)*@2", u"@1+",      u"@1 +1",
      u"-@1+1",        u"@4+1",        u"@0+@1",     u"@1/0",     u"@1|2",
      u"@1+@2-@3*@1",  u"@1-@2-@3",    u"@1.5+1",    u"@1+2.5.5", u"@1*@1*@1*@1",
      u"0-@1^2",       u"@1/10000",    u"@1/100000", u"@1-@1-1",  u"@1+1E3",
      u"@1*0.1",       u"1/@1",        u"@1\\0.5",   u"@1+-@2",   u"@007",
      u"@99999999999", u"7",           u"1/0",       u"",         u"@1@2",
  };
  const Text cells[] = {
      u"",
      u"0",
      u"7",
      u"12.5",
      u"  3 4",
      u"-2",
      u"1E3",
      u"1e3",
      u"+5",
      u"０１",
      u"abc",
      u"*",
      u".0001",
      u".00001",
      u".001",
      u"9999999",
      u"1234567.5",
      u"16777217",
      u"3.4E38",
      u"12345678901234",
      u"1.23456789012345",
      u"99999999999999",
      u"000000000000007",
      u"999999999999999",
      u"1234567890123456789",
      u"5.",
      u".",
      u"1.2.3",
      u"2,000",
      u"1e400",
      u"0.5",
      u"3",
  };
  for (const Text& formula : formulas) {
    // Prepared once and then used on all 3072 records (32 by 32 cells by 3), so anything it
    // carried over from one record to the next would show up as a difference.
    const PreparedFormula prepared(formula);
    for (const Text& a : cells) {
      for (const Text& b : cells) {
        // The third item needs only a few values: 0 makes the divisor in "@2/@3-1" zero, and -3
        // gives "@1-@2*@3" a negative factor.
        for (const Text& c : {Text(u"2"), Text(u"-3"), Text(u"0")}) {
          const Bytes data = record(a, b, c);
          // The numbers must be equal exactly, with no tolerance, and a failure must be a failure
          // on both sides.
          EXPECT_EQ(prepared.number(data), textPathNumber(formula, data))
              << platform::toUtf8(formula) << " on [" << platform::toUtf8(a) << "]["
              << platform::toUtf8(b) << "][" << platform::toUtf8(c) << "]";
        }
      }
    }
  }
  // A cell compared with the condition is read the same way without its text, when it can be.
  for (const Text& cell : cells) {
    // Here the cell is taken at its full length, not cut to an item's width, so the values of 15
    // to 19 characters are tested whole.
    const Bytes bytes = platform::toBytes(cell);
    // The shortcut may decline a cell by returning nothing, and which cells it declines is not
    // checked. When it does give a number, that must be the one Val reads from the text.
    if (const std::optional<double> plain = platform::valOfPlainDigits(bytes)) {
      EXPECT_EQ(*plain, platform::Val(cell)) << platform::toUtf8(cell);
    }
  }
}

}  // namespace
}  // namespace zob
