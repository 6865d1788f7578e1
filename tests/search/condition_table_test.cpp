// The condition table's check: what it accepts and rewrites, and where it stops.

#include "search/condition_table.h"

#include <gtest/gtest.h>

#include "platform/text/encoding.h"

namespace zob {
namespace {

using platform::Text;
using ConditionRows = std::vector<ConditionRow>;

// Feeds small condition tables to checkConditionTable, which edits the rows in place and returns a
// message with a row and a column. shown() flattens a table into one string, so that whole tables
// can be compared and named in a failure trace. Sound tables must give an empty message and
// normalised rows; others must give the first fault met. The returned row counts from 0 and the
// column from 1, while the row number inside a message counts from 1.
std::string shown(const ConditionRows& rows) {
  std::string out;
  for (const ConditionRow& r : rows)
    out += "[" + platform::toUtf8(r.type) + "|" + platform::toUtf8(r.item) + "|" +
           platform::toUtf8(r.op) + "|" + platform::toUtf8(r.condition) + "]";
  return out;
}

TEST(CheckConditionTable, NormalisesSoundTables) {
  struct Case {
    ConditionRows rows;
    ConditionRows normalised;
  } cases[] = {
      {{{u"ｌ", u"０３", u"> =", u"abc"}}, {{u"L", u"03", u">=", u"abc"}}},
      {{{u" Ｎ ", u" 0", u"=<", u"１２ + @1"}}, {{u"N", u"0", u"=<", u"12+@1"}}},
      {{{u"L", u"12", u"[", u"  a b  "}}, {{u"L", u"12", u"[", u"a b"}}},
      {{{u"l", u"1", u"|", u"AB*"}}, {{u"L", u"1", u"|", u"AB*"}}},
      {{{u"L", u"1", u"=", u""}}, {{u"L", u"1", u"=", u""}}},  // an empty text condition is allowed
      // blank rows at the end are dropped
      {{{u"N", u"2", u">", u"@3"}, {u"", u"", u"", u""}, {u" ", u"　", u"", u""}},
       {{u"N", u"2", u">", u"@3"}}},
  };
  for (Case& c : cases) {
    // Taken before the check rewrites the rows, so a failure shows the table as it was given.
    SCOPED_TRACE(shown(c.rows));
    // The 12 is the highest item number accepted: "12" passes in this table, and "13" is refused
    // in the next test, both as an item and after @.
    EXPECT_EQ(checkConditionTable(c.rows, 12).message, u"");
    // Each row prints its own brackets, so a blank end row that was not dropped would show up as
    // an extra group.
    EXPECT_EQ(shown(c.rows), shown(c.normalised));
  }
}

TEST(CheckConditionTable, StopsOnTheFirstFaultWithItsCell) {
  // The type decides which operators are listed: "[" fails for N but is offered in the message for
  // L. An item of twenty nines is reported as an item that does not exist, not as a bad number.
  struct Case {
    ConditionRows rows;
    Text message;
    int row, column;
  } cases[] = {
      {{}, u"検索条件表が全く未記入です", 0, 1},
      {{{u" ", u"", u"　", u""}}, u"検索条件表が全く未記入です", 0, 1},
      {{{u"X", u"1", u"=", u"a"}}, u"条件 1は判断タイプはＬかＮを入れて下さい", 0, 1},
      // an empty row between filled rows fails as a missing type
      {{{u"L", u"1", u"=", u"a"}, {u"", u"", u"", u""}, {u"L", u"1", u"=", u"a"}},
       u"条件 2は判断タイプはＬかＮを入れて下さい",
       1,
       1},
      {{{u"L", u"", u"=", u"a"}}, u"条件 1は数字で項目番号を入れて下さい", 0, 2},
      {{{u"L", u"1a", u"=", u"a"}}, u"条件 1は数字で項目番号を入れて下さい", 0, 2},
      {{{u"L", u"-1", u"=", u"a"}}, u"条件 1は数字で項目番号を入れて下さい", 0, 2},
      {{{u"L", u"13", u"=", u"a"}}, u"条件 1は存在する項目番号を入れて下さい", 0, 2},
      {{{u"L", u"99999999999999999999", u"=", u"a"}},
       u"条件 1は存在する項目番号を入れて下さい",
       0,
       2},
      {{{u"N", u"1", u"<>", u"1"}}, u"条件 1は<,>,<=,>=,=を入れて下さい", 0, 3},
      {{{u"N", u"1", u"[", u"1"}}, u"条件 1は<,>,<=,>=,=を入れて下さい", 0, 3},
      {{{u"L", u"1", u"<>", u"a"}}, u"条件 1は<,>,<=,>=,=,[,]を入れて下さい", 0, 3},
      {{{u"L", u"1", u"", u"a"}}, u"条件 1は<,>,<=,>=,=,[,]を入れて下さい", 0, 3},
      {{{u"N", u"1", u"=", u"@13"}}, u"@後の項目番号が不正です", 0, 4},
      {{{u"N", u"1", u"=", u"a"}}, u"許されない文字[a]が使われています", 0, 4},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(shown(c.rows));
    const ConditionTableFault fault = checkConditionTable(c.rows, 12);
    EXPECT_EQ(fault.message, c.message);
    EXPECT_EQ(fault.row, c.row);
    EXPECT_EQ(fault.column, c.column);
  }
}

TEST(CheckConditionTable, LeavesTheCellsBeforeTheFaultRewritten) {
  ConditionRows rows{{u"ｎ", u"００1", u"> =", u"１"}, {u"ｌ", u"2", u"<>", u"x"}};
  const ConditionTableFault fault = checkConditionTable(rows, 12);
  EXPECT_EQ(fault.row, 1);
  EXPECT_EQ(fault.column, 3);
  // Row 0 is normalised throughout, with its leading zeros kept (００1 becomes 001). Row 1 already
  // has its type rewritten to L although its operator is refused.
  EXPECT_EQ(shown(rows), "[N|001|>=|1][L|2|<>|x]");
}

}  // namespace
}  // namespace zob
