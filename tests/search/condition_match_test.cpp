// One condition row on one cell: numeric and text comparisons, containment, wildcard patterns,
// and the operators that are not listed, which beep.

#include "search/condition_match.h"

#include <gtest/gtest.h>

#include "platform/host/session.h"

namespace zob {
namespace {

using platform::Text;

// Runs tables of operator, cell and condition through matchCondition, one for numeric rows (type
// 0) and one for text rows (type 1). expectResults makes the call for each row and checks two
// things together: the result, which is 1 for a match, 0 for none and -1 for an operator the type
// does not take, and the beep, which must sound once for -1 and not at all otherwise.
struct MatchCase {
  Text op, data, cond;
  int result;
};

void expectResults(int typ, const std::vector<MatchCase>& cases) {
  platform::host::Session session;  // the beep needs a runtime
  for (const MatchCase& c : cases) {
    SCOPED_TRACE("\"" + platform::toUtf8(c.op) + "\" \"" + platform::toUtf8(c.data) + "\" \"" +
                 platform::toUtf8(c.cond) + "\"");
    // One session serves the whole table and its beep count runs on, so a row is judged by the
    // difference across its own call.
    const int beeps = session.host().beepCount();
    // A row lists the operator first but the call takes the cell first: {">", "10", "9"} asks
    // whether 10 is greater than 9.
    EXPECT_EQ(matchCondition(c.data, c.op, c.cond, typ), c.result);
    EXPECT_EQ(session.host().beepCount() - beeps, c.result == -1 ? 1 : 0);
  }
}

TEST(MatchCondition, NumericRowsCompareTheLeadingNumbers) {
  // Reading stops at the first character that is no part of the number, so "1,000" equals 1. The
  // containment and pattern operators of text rows give -1 here.
  expectResults(0, {
                       {u">=", u"  12", u"12", 1},
                       {u"=", u"abc", u"0", 1},  // both read 0
                       {u"=", u"", u"", 1},
                       {u"=", u"1,000", u"1", 1},
                       {u">", u"10", u"9", 1},
                       {u">", u"9", u"10", 0},
                       {u"<", u"-1.5", u"-1", 1},
                       {u"=>", u"5", u"5", 1},
                       {u"<=", u"6", u"5", 0},
                       {u"=<", u"5", u"5", 1},
                       {u" >= ", u"5", u"5", 1},  // the operator's blanks do not count
                       {u"[", u"12", u"1", -1},
                       {u"]", u"12", u"3", -1},
                       {u"|", u"12", u"##", -1},
                       {u"<>", u"1", u"2", -1},
                       {u"", u"1", u"1", -1},
                   });
}

TEST(MatchCondition, TextRowsCompareUnitByUnitWithoutOuterBlanks) {
  // The order is by character code: "10" comes before "9" because 1 is below 9, and "a" (0x61)
  // comes after "B" (0x42).
  expectResults(1, {
                       {u"=", u" 山田 ", u"山田", 1},
                       {u">", u"B", u"A", 1},
                       {u">", u"a", u"B", 1},  // no case folding
                       {u"<", u"10", u"9", 1},
                       {u"<", u"AB", u"ABC", 1},
                       {u">=", u"AB", u"AB", 1},
                       {u"<=", u"ABC", u"AB", 0},
                       {u"[", u"東京都", u"京", 1},
                       {u"[", u"", u"", 1},  // an empty condition is in every cell
                       {u"[", u"abc", u"", 1},
                       {u"]", u"abc", u"", 0},
                       {u"]", u"", u"X", 1},
                       {u"]", u"abc", u"b", 0},
                       {u"|", u"12", u"##", 1},
                       {u"|", u"1A", u"##", 0},
                       {u"|", u"ABC", u"AB*", 1},
                       {u"|", u"AB", u"AB*", 1},
                       {u"|", u"XABC", u"AB*", 0},  // anchored at both ends
                       {u"|", u"a*b", u"a[*]b", 1},
                       {u"<>", u"1", u"2", -1},
                       {u"==", u"1", u"1", -1},
                   });
}

}  // namespace
}  // namespace zob
