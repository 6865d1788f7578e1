// A table without items as the word editor's text and back: the lines read, the records a line is
// cut into (never through a double-byte character), and the save through work files.

#include "viewers/word_text.h"

#include "../storage/restructure_test_fixture.h"
#include "../storage/storage_test_fixture.h"
#include "platform/text/text.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::toBytes;

class WordText : public OnTheProgram<RestructureTest> {
 protected:
  void openWithoutItems(const std::vector<Bytes>& data, int width = 254) {
    openTable(data, {{u"ID", u"L", width}});
  }
  std::optional<Text> read(int lineBytes) { return wordText(lineBytes, hooks); }
};

// 25 records: the share is 4 x i, so the label changes at records 5, 10, 15, 20 and 25.
TEST_F(WordText, TwentyFiveRecordsShowEachTenthAndMakeTwentyFiveLines) {
  openWithoutItems(numberedRecords(25));
  std::optional<Text> text = read(254);
  EXPECT_EQ(hooks.titles, std::vector<Text>{u"ﾌｧｲﾙ読み込み中"});
  EXPECT_EQ(hooks.labels, (std::vector<std::pair<long, Text>>{{5, u" 20%完了"},
                                                              {10, u" 40%完了"},
                                                              {15, u" 60%完了"},
                                                              {20, u" 80%完了"},
                                                              {25, u" 100%完了"}}));
  ASSERT_TRUE(text);
  ASSERT_EQ(text->size(), 25u * 256);
  EXPECT_EQ(text->substr(0, 256), u"R1" + Text(252, u' ') + u"\r\n");
  EXPECT_EQ(text->substr(24 * 256, 4), u"R25 ");
}

// The line is as wide as the item; a double-byte character counts two bytes and one unit.
TEST_F(WordText, EachLineHoldsTheItemsBytesDecoded) {
  openWithoutItems({toBytes(u"山田x"), "abcdefgh"}, 6);
  EXPECT_EQ(read(6), Text(u"山田x \r\nabcdef\r\n"));
}

TEST_F(WordText, NoRecordsGiveAnEmptyTextAndAStopGivesNone) {
  openWithoutItems({});
  EXPECT_EQ(read(254), Text());
  EXPECT_TRUE(hooks.labels.empty());
  openWithoutItems(numberedRecords(30));
  hooks.stopAtYield = 12;
  EXPECT_EQ(read(254), std::nullopt);
}

std::vector<std::u16string_view> linesOf(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  forEachTextLine(text, [&](std::u16string_view line) { lines.push_back(line); });
  return lines;
}

TEST(WordTextLines, AFinalLineBreakStartsNoLineAndAnEmptyTextIsOneLine) {
  using Lines = std::vector<std::u16string_view>;
  EXPECT_EQ(linesOf(u"abc"), Lines{u"abc"});
  EXPECT_EQ(linesOf(u"abc\r\n"), Lines{u"abc"});
  EXPECT_EQ(linesOf(u""), Lines{u""});
  EXPECT_EQ(linesOf(u"a\r\n\r\nb"), (Lines{u"a", u"", u"b"}));
  EXPECT_EQ(linesOf(u"a\r\n\r\n"), (Lines{u"a", u""}));
  // Only CR LF ends a line: CR or LF alone stays in it.
  EXPECT_EQ(linesOf(u"a\rb\nc\n\r\r\nd\r"), (Lines{u"a\rb\nc\n\r", u"d\r"}));
  EXPECT_EQ(linesOf(u"long line one\r\nlong line two\r"),
            (Lines{u"long line one", u"long line two\r"}));
}

std::vector<Bytes> recordsOf(const Bytes& line, int width) {
  std::vector<Bytes> records;
  forEachWordRecord(line, width, [&](std::string_view r) { records.emplace_back(r); });
  return records;
}

// The cuts of one line, on its CP932 bytes.
TEST(WordTextRecords, ALineIsCutAtTheWidthWithoutSplittingACharacter) {
  const Bytes hundred(100, 'x');
  const Bytes kanaRun = toBytes(u"abcdeメリット");  // メ = 83 81, リ = 83 8A: both lead-range
  struct Case {
    const char* what;
    Bytes line;
    int width;
    std::vector<Bytes> records;
  };
  const Case cases[] = {
      {"100 characters at 40", hundred, 40, {Bytes(40, 'x'), Bytes(40, 'x'), Bytes(20, 'x')}},
      {"a double-byte character at bytes 10-11 of 10",
       "abcdefghi" + toBytes(u"漢") + "jk",
       10,
       {"abcdefghi", toBytes(u"漢") + "jk"}},
      {"an empty line", "", 20, {""}},
      {"trailing blanks make no record",
       Bytes(10, 'y') + Bytes(50, ' '),
       20,
       {Bytes(10, 'y') + Bytes(10, ' ')}},
      {"blanks in steps of eight to the end make no record",
       Bytes(8, 'y') + Bytes(16, ' '),
       8,
       {Bytes(8, 'y')}},
      {"a letter among the last eight bytes keeps the blanks before it",
       Bytes(10, 'y') + Bytes(20, ' ') + "z" + Bytes(8, ' '),
       10,
       {Bytes(10, 'y'), Bytes(10, ' '), Bytes(10, ' '), "z" + Bytes(8, ' ')}},
      {"a run of kana at the cut", kanaRun, 8, {toBytes(u"abcdeメ"), toBytes(u"リット")}},
      {"blanks inside the line are kept", "ab" + Bytes(6, ' ') + "cd", 4, {"ab  ", "    ", "cd"}},
      {"a character wider than the width goes whole", toBytes(u"漢a"), 1, {toBytes(u"漢"), "a"}},
      {"a lone lead byte at the end is a byte of its own", "abc\x83", 2, {"ab", "c\x83"}},
      {"a long run of letters up to a character across the cut",
       Bytes(15, 'x') + toBytes(u"漢") + "ab",
       16,
       {Bytes(15, 'x'), toBytes(u"漢") + "ab"}},
      {"a character that ends a long run of letters at the cut",
       Bytes(14, 'x') + toBytes(u"漢") + "y",
       16,
       {Bytes(14, 'x') + toBytes(u"漢"), "y"}},
      {"a piece ending in a control byte loses its blanks", "  ab\x01", 10, {"ab\x01"}},
      {"the full width", Bytes(254, 'z'), 254, {Bytes(254, 'z')}},
  };
  for (const Case& c : cases) EXPECT_EQ(recordsOf(c.line, c.width), c.records) << c.what;
}

TEST_F(WordText, TheSaveWritesExactlyTheRecordsOfTheTextAndTheNewWidth) {
  openWithoutItems(numberedRecords(5), 254);
  const Text text = Text(100, u'a') + u"\r\n" + u"\r\n" + u"漢字";
  EXPECT_EQ(saveWordText(text, 40, hooks), JobEnd::kCompleted);
  EXPECT_EQ(hooks.titles, std::vector<Text>{u"終末処理"});
  EXPECT_EQ(dataFile(),
            dataFileOf({Bytes(40, 'a'), Bytes(40, 'a'), Bytes(20, 'a'), "", toBytes(u"漢字")}));
  EXPECT_EQ(itemFile(), definitionBytes(layoutLines({{u"ID", u"L", 40}})));
  EXPECT_EQ(storage().itemWidth[0], 40);
  EXPECT_EQ(storage().itemCount, 0);
  expectOnlyTheTable();
}

// The save converts only what of a line can reach a record: its records are those its whole bytes
// give, however many blanks end it.
TEST_F(WordText, TheSaveCutsEachLineAsItsWholeBytesWouldBeCut) {
  const Text lines[] = {
      u"ab" + Text(300, u' '),         Text(40, u' '),
      u"漢" + Text(7, u' '),           Text(3, u' ') + u"y" + Text(21, u' '),
      u"z" + Text(12, u' ') + u"\x01", u"　" + Text(9, u' ') + u"　" + Text(17, u' '),
  };
  for (int width : {1, 2, 3, 8, 254}) {
    openWithoutItems(numberedRecords(2), 254);
    Text text;
    std::vector<Bytes> records;
    for (const Text& line : lines) {
      text += line + u"\r\n";
      for (const Bytes& record : recordsOf(toBytes(line), width)) records.push_back(record);
    }
    EXPECT_EQ(saveWordText(text, width, hooks), JobEnd::kCompleted);
    EXPECT_EQ(dataFile(), dataFileOf(records)) << "width " << width;
  }
}

// A table of many batches: the text holds every record in order, and the save writes the records
// of every line in order and counts its progress by the records written before each line.
TEST_F(WordText, ALongTableIsReadAndSavedInOrder) {
  constexpr long kRecords = 80000, kLines = 40000;
  openWithoutItems(numberedRecords(kRecords), 254);
  std::optional<Text> read8 = read(8);
  Text expectedText;
  for (const Bytes& record : numberedRecords(kRecords))
    expectedText += platform::toText(record + Bytes(8 - record.size(), ' ')) + u"\r\n";
  EXPECT_TRUE(read8 == expectedText);

  // Each line gives two records at width 3, so the line before which a tenth is passed is known.
  Text text;
  std::vector<Bytes> records;
  for (long i = 1; i <= kLines; ++i) {
    const Bytes line = std::to_string(100000 + i);
    text += platform::toText(line) + u"\r\n";
    records.push_back(line.substr(0, 3));
    records.push_back(line.substr(3));
  }
  const std::string before = dataFile();
  hooks = RecordingHooks{};
  hooks.stopAtYield = 35000;
  EXPECT_EQ(saveWordText(text, 3, hooks), JobEnd::kStopped);
  EXPECT_TRUE(dataFile() == before);
  expectOnlyTheTable();

  hooks = RecordingHooks{};
  EXPECT_EQ(saveWordText(text, 3, hooks), JobEnd::kCompleted);
  EXPECT_EQ(hooks.yields, kLines);
  std::vector<std::pair<long, Text>> labels = {{1, u" 0%完了"}};
  for (long tenth = 1; tenth <= 10; ++tenth)
    labels.emplace_back(4000 * tenth - 199,
                        u" " + platform::toText(std::to_string(10 * tenth)) + u"%完了");
  EXPECT_EQ(hooks.labels, labels);
  EXPECT_TRUE(dataFile() == dataFileOf(records));
}

// Fewer lines than records: the file ends after the last record written.
TEST_F(WordText, DeletedLinesDoNotComeBackAndAnEmptyTextSavesOneBlankRecord) {
  openWithoutItems(numberedRecords(6), 10);
  EXPECT_EQ(saveWordText(u"one\r\ntwo\r\n", 10, hooks), JobEnd::kCompleted);
  EXPECT_EQ(dataFile(), dataFileOf({"one", "two"}));
  EXPECT_EQ(saveWordText(u"", 10, hooks), JobEnd::kCompleted);
  EXPECT_EQ(dataFile(), dataFileOf({""}));
}

// Bytes that are no whole CP932 character come through the text and back unchanged.
TEST_F(WordText, StrayBytesSurviveReadingAndSaving) {
  const Bytes stray =
      "a\x81"
      "b\xFD"
      "c";
  openWithoutItems({stray}, 5);
  std::optional<Text> text = read(5);
  ASSERT_TRUE(text);
  EXPECT_EQ(saveWordText(*text, 5, hooks), JobEnd::kCompleted);
  EXPECT_EQ(dataFile(), dataFileOf({stray}));
}

TEST_F(WordText, AStopDuringTheSaveLeavesBothFilesAsTheyWere) {
  openWithoutItems(numberedRecords(4), 254);
  const std::string data = dataFile(), items = itemFile();
  hooks.stopAtYield = 3;
  EXPECT_EQ(saveWordText(u"x\r\ny\r\nz\r\nw\r\nv", 20, hooks), JobEnd::kStopped);
  EXPECT_EQ(dataFile(), data);
  EXPECT_EQ(itemFile(), items);
  EXPECT_EQ(storage().itemWidth[0], 254);
  expectOnlyTheTable();
}

// The share is of the records the table had; more lines than records pass 100.
TEST_F(WordText, TheSavesProgressCountsAgainstTheRecordsTheTableHad) {
  openWithoutItems(numberedRecords(10), 254);
  Text text;
  for (int i = 0; i < 12; ++i) text += u"l\r\n";
  EXPECT_EQ(saveWordText(text, 20, hooks), JobEnd::kCompleted);
  std::vector<Text> labels;
  for (const auto& [yield, label] : hooks.labels) labels.push_back(label);
  EXPECT_EQ(labels, (std::vector<Text>{u" 10%完了", u" 20%完了", u" 30%完了", u" 40%完了",
                                       u" 50%完了", u" 60%完了", u" 70%完了", u" 80%完了",
                                       u" 90%完了", u" 100%完了", u" 110%完了", u" 120%完了"}));
}

}  // namespace
}  // namespace zob
