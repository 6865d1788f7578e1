#include "storage/record_relayout.h"

#include "table_test_fixture.h"

namespace zob {
namespace {

// Cells a..c of 3, 3 and 4 bytes kept as they are (moved as one block on a whole record), d
// narrowed from 4 to 2 keeping its last bytes, e a new item of 3 blanks.
RecordRelayout keepThreeNarrowOneAddOne() {
  return RecordRelayout({{1, 3, 3, false, false},
                         {4, 3, 3, true, false},
                         {7, 4, 4, false, false},
                         {11, 4, 2, true, false},
                         {0, 0, 3, false, true}});
}

TEST(RecordRelayout, MovesEachCellWholeOrAsFarAsTheRecordHoldsIt) {
  struct Case {
    const char* what;
    Bytes record;
    Bytes expected;  // then blanks up to 254 bytes
  };
  const Case cases[] = {
      {"a whole record", record("abcdefghijWXYZtail"), "abcdefghijYZ   "},
      {"a record ending inside b: its R cell gets blanks before what there is", "abcde",
       "abc de         "},
      {"a record ending inside d", "abcdefghijWX", "abcdefghijWX   "},
      {"an empty record", "", Bytes(15, ' ')},
  };
  const RecordRelayout relayout = keepThreeNarrowOneAddOne();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes out = "left over from the record before";
    relayout.apply(c.record, out);
    Bytes expected = c.expected;
    expected.resize(kRecordDataBytes, ' ');
    EXPECT_EQ(out, expected);
  }
}

TEST(RecordRelayout, AnItemReachingPastTheDataIsFittedThenCut) {
  // "def" left-aligned in 10 bytes, of which the data holds the first 4.
  const RecordRelayout relayout({{1, 3, 250, false, false}, {4, 3, 10, false, false}});
  Bytes out;
  relayout.apply(record("abcdef"), out);
  EXPECT_EQ(out, "abc" + Bytes(247, ' ') + "def ");
}

}  // namespace
}  // namespace zob
