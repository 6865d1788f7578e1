// Reading a designated range aloud: what each kind of range reads from the data file, the order
// of its bounds, the overflow warning and when nothing is said.

#include "sheet/range_reading.h"

#include "platform/clock/clock.h"
#include "range_fixture.h"
#include "sheet/sheet_state.h"
#include "speech/speech_state.h"

namespace zob {
namespace {

using RangeReading = RangeTest;

TEST_F(RangeReading, EachKindReadsItsPartOfTheRecordsInAscendingOrder) {
  std::vector<Bytes> data = rows(3);
  data.push_back("");  // a blank record at the end
  open(data);
  struct Case {
    const char* what;
    int kind;
    long firstRec, lastRec;
    int firstItem, lastItem;
    Text reading;
  };
  const Case cases[] = {
      {"a block given backwards", 1, 3, 2, 3, 2, u"たいかく範囲ありb2c2次記録b3c3次記録"},
      {"items read every record, blank ones too", 3, 1, 4, 9, 9,
       u"項目範囲ありi1次記録i2次記録i3次記録次記録"},
      {"records read whole lines", 2, 2, 2, 0, 9,
       u"記録範囲あり" + platform::toText(record(row(2))) + u"次記録"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s().call([&c] {
      setRange(c.kind, c.firstRec, c.lastRec, c.firstItem, c.lastItem);
      EXPECT_EQ(rangeReading(), c.reading);
      EXPECT_LE(sheet().rangeFirstRecord, sheet().rangeLastRecord);
      EXPECT_LE(sheet().rangeFirstItem, sheet().rangeLastItem);
    });
  }
}

TEST_F(RangeReading, PastTheBufferEveryFurtherRecordAddsTheWarning) {
  writeItems("t", {{u"ID", u"R", 4}, {u"X", u"L", 200}},
             std::vector<Bytes>(260, "   1" + Bytes(200, 'x')));
  begin(u"t.txt");
  s().wait(1);
  Text reading;
  s().call([&reading] {
    setRange(1, 1, 260, 1, 1);
    reading = rangeReading();
  });
  const Text piece = Text(200, u'x') + u"次記録";
  const Text warning = u"50000文字の読み込みバッファがオーバしました";
  // 206 bytes a record: record 248 is the first to pass 51000.
  Text expected = u"たいかく範囲あり";
  for (int k = 1; k <= 260; ++k) expected += piece + (k >= 248 ? warning : Text());
  EXPECT_EQ(reading, expected);
}

TEST_F(RangeReading, NothingIsSaidWithSpeechOffOrTooSoonAfterTheLastSpeech) {
  open(3);
  s().call([] {
    speech().speechMode = 0;
    setRange(1, 3, 2, 1, 1);
    Hread();
  });
  EXPECT_EQ(sheet().rangeFirstRecord, 3);  // not even reordered
  size_t said = s().journal().size();
  s().call([] {
    speech().speechMode = 2;
    speech().lastTalkTime = platform::Timer();
    Hread();
  });
  s().settle();
  EXPECT_EQ(s().journal().size(), said);
  EXPECT_EQ(sheet().rangeFirstRecord, 2);
}

}  // namespace
}  // namespace zob
