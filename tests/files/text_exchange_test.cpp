// The line forms of text exchange: foreign lines cut into records, CSV fields, CSV and trimmed
// lines of records, export names.

#include "files/text_exchange.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zob {
namespace {

using platform::toBytes;

std::vector<Bytes> recordsOf(std::string_view line) {
  Bytes out;
  appendLineRecords(out, line);
  std::vector<Bytes> records;
  for (size_t at = 0; at < out.size(); at += 256) {
    EXPECT_EQ(out.substr(at + 254, 2), "\r\n");
    records.push_back(out.substr(at, 254));
  }
  EXPECT_EQ(out.size() % 256, 0u);
  return records;
}

Bytes padded(std::string_view data) {
  return Bytes(data) + Bytes(254 - data.size(), ' ');
}

Bytes repeat(std::string_view unit, size_t times) {
  Bytes s;
  for (size_t n = 0; n < times; ++n) s += unit;
  return s;
}

TEST(LineRecords, CountsAndPadsChunksOf253Bytes) {
  struct Case {
    size_t length;
    std::vector<size_t> chunkBytes;
  };
  const Case cases[] = {
      {0, {0}},  // an empty line: one blank record
      {1, {1}},        {252, {252}},
      {253, {253, 0}},                         // exactly 253 bytes: a second, blank record
      {254, {253, 1}}, {600, {253, 253, 94}},  // the 600-byte example
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    Bytes line;
    for (size_t n = 0; n < c.length; ++n) line += static_cast<char>('a' + n % 26);
    const auto records = recordsOf(line);
    ASSERT_EQ(records.size(), c.chunkBytes.size());
    size_t at = 0;
    for (size_t k = 0; k < records.size(); ++k) {
      EXPECT_EQ(records[k], padded(line.substr(at, c.chunkBytes[k])));
      at += c.chunkBytes[k];
    }
  }
}

// A line given in pieces of any size is cut exactly as the whole line is, wherever a piece ends:
// in a double-byte character, at a record's limit or one byte either side of it.
TEST(LineRecords, ALineInPiecesGivesTheRecordsOfTheWholeLine) {
  const Bytes kanji = toBytes(u"漢");
  const Bytes lines[] = {
      "",
      Bytes(253, 'a'),
      Bytes(252, 'a') + kanji + Bytes(46, 'b'),
      "a" + repeat(toBytes(u"メ"), 400),
      repeat("ab" + kanji, 300) + "\x81",  // ends in half a character
  };
  for (const Bytes& line : lines) {
    Bytes whole;
    appendLineRecords(whole, line);
    for (size_t piece : {1, 2, 3, 252, 253, 254, 255, 1000}) {
      SCOPED_TRACE(std::to_string(line.size()) + " bytes in pieces of " + std::to_string(piece));
      Bytes pieces;
      LineRecordCutter cutter(pieces);
      for (size_t at = 0; at < line.size(); at += piece)
        cutter.take(std::string_view(line).substr(at, piece));
      cutter.finish();
      EXPECT_EQ(pieces, whole);
    }
  }
}

TEST(LineRecords, MovesAStraddlingDoubleByteCharacterWholeAndLosesNoByte) {
  const Bytes kanji = toBytes(u"漢");
  // 252 single bytes, then a double-byte character on bytes 253-254, then 46 bytes: 300 in all.
  const Bytes line = Bytes(252, 'a') + kanji + Bytes(46, 'b');
  const auto records = recordsOf(line);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], padded(Bytes(252, 'a')));
  EXPECT_EQ(records[1], padded(kanji + Bytes(46, 'b')));

  // A run of double-byte characters whose bytes look alike from the end ("メ" is 83 81): the
  // walk from the start still pairs them, and the carried character reaches the last record.
  const Bytes me = toBytes(u"メ");
  const Bytes run = "a" + repeat(me, 253);  // 507 bytes: 3 records
  const auto runRecords = recordsOf(run);
  ASSERT_EQ(runRecords.size(), 3u);
  EXPECT_EQ(runRecords[0], padded("a" + repeat(me, 126)));
  EXPECT_EQ(runRecords[1], padded(repeat(me, 126)));
  EXPECT_EQ(runRecords[2], padded(me));

  // A character that straddles the end of the last full chunk of a 505-byte line: the second
  // record holds 254 bytes and nothing is dropped.
  const Bytes tail = Bytes(252, 'a') + kanji + Bytes(251, 'b');
  const auto tailRecords = recordsOf(tail);
  ASSERT_EQ(tailRecords.size(), 2u);
  EXPECT_EQ(tailRecords[1], kanji + Bytes(251, 'b') + " ");
}

TEST(LineRecords, KeepsALoneLeadByteAndTrimsChunksEndingInControlBytes) {
  struct Case {
    Bytes line;
    Bytes first;
  };
  const Case cases[] = {
      {"  ab\t", "ab\t"},          // a tab at the end: blanks at both ends go
      {"  ab\t ", "  ab\t "},      // the chunk ends in a blank: kept as it is
      {"  ab \x7F", "  ab \x7F"},  // DEL is not below 0x20
      {"  ab\xFD", "ab\xFD"},      // a byte above 0xFC
      {"ab\x82", "ab\x82"},        // a lone lead byte at the line's end stays
      {"\x82 ", "\x82 "},          // a lead byte before a byte that cannot end a pair
      {" " + toBytes(u"あ"), " " + toBytes(u"あ")},  // a double-byte ending: no trim
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto records = recordsOf(c.line);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], padded(c.first));
  }
}

TEST(CsvFields, ReadAsSpreadsheetsWriteThem) {
  struct Case {
    const char* line;
    std::vector<const char*> fields;
  };
  const Case cases[] = {
      // Fields without quotes, as they always were.
      {"", {""}},
      {"  abc  ", {"abc"}},
      {"a,b,c", {"a", "b", "c"}},
      {"a,,c,", {"a", "", "c", ""}},
      {"  ,b,  ", {"", "b", ""}},  // blanks alone are an empty field
      {"a\"", {"a\""}},
      {"a\"b,c", {"a\"b", "c"}},
      // Quoted fields: commas and blanks inside them stay, "" is one double quote.
      {"\"Tanaka, Taro\",30", {"Tanaka, Taro", "30"}},
      {"\"x,y\",z", {"x,y", "z"}},
      {"\"say \"\"hi\"\"\",1", {"say \"hi\"", "1"}},
      {"\"\"\"\"", {"\""}},
      {"\"\"", {""}},
      {"\"\",\"\"", {"", ""}},
      {" \" in \" ", {" in "}},  // blanks outside go first, inside stay
      {"\"a\" ,b", {"a", "b"}},
      {"\",\",\"", {",", "\""}},  // no closing quote for the last: read without quotes
      // Quotes that close no field: read as before, one quote stripped at each end.
      {"\"", {"\""}},
      {"\"a\"b\"", {"a\"b"}},
      {"\"a\"b,c", {"\"a\"b", "c"}},
      {"\"open,x", {"\"open", "x"}},
      {" \"a\" b ,c", {"\"a\" b", "c"}},  // blanks before the quote change nothing
      {"  \"a\"b\" ,c", {"a\"b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> fields;
    for (ImportedFields taken(c.line); taken.left();) fields.emplace_back(taken.next());
    EXPECT_EQ(fields, std::vector<std::string>(c.fields.begin(), c.fields.end()));
  }
  ImportedFields taken("a,b");
  taken.next();
  taken.next();
  EXPECT_FALSE(taken.left());
  EXPECT_EQ(taken.next(), "");  // past the last field
}

ItemLayout layoutOf(std::vector<int> widths) {
  ItemLayout layout;
  layout.itemCount = static_cast<int>(widths.size()) - 1;
  int start = 1;
  for (size_t i = 0; i < widths.size(); ++i) {
    layout.start[i] = start;
    layout.width[i] = widths[i];
    start += widths[i];
  }
  return layout;
}

TEST(ImportedRecord, FitsFieldsIntoItemsAndBlanksMissingOnes) {
  ItemLayout layout = layoutOf({3, 4, 2});
  layout.rightAligned[1] = true;
  struct Case {
    const char* line;
    const char* data;
  };
  const Case cases[] = {
      {"a,b,c", "a     bc "},
      {"abcdef, 12345 ,xyz,extra", "abc2345xy"},  // cut to width, surplus fields dropped
      {"\"a\"", "a        "},                     // fewer fields: the rest blank
      {"", "         "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Bytes data = padded(
        "#########"
        "tail");
    fillImportedRecord(data.data(), c.line, layout);
    EXPECT_EQ(data, padded(Bytes(c.data) + "tail"));
  }
}

TEST(CsvLine, QuotesEveryCellAsStoredWithACommaAfterEach) {
  struct Case {
    std::vector<int> widths;
    Bytes data;
    Bytes line;
  };
  const Bytes first(250, 'a');
  const Case cases[] = {
      {{4, 6}, "abcdefghij", "\"abcd\",\"efghij\",\r\n"},
      {{5}, "   12", "\"   12\",\r\n"},
      {{3, 2}, "a\"b  ", "\"a\"\"b\",\"  \",\r\n"},  // a quote in a cell is written twice
      {{2, 3}, "\"\"x\"y", "\"\"\"\"\"\",\"x\"\"y\",\r\n"},
      // Cells end with the data bytes: one running past them is cut, one after them is empty.
      {{250, 10, 3}, first + "wxyz", "\"" + first + "\",\"wxyz\",\"\",\r\n"},
  };
  for (const Case& c : cases) {
    Bytes out = "before";
    appendCsvLine(out, padded(c.data), layoutOf(c.widths));
    EXPECT_EQ(out, "before" + c.line);
  }
}

TEST(TrimmedText, CutsTrailingBlanksAndBreaksByOption) {
  struct Case {
    const char* data;
    LineBreaks breaks;
    const char* out;
  };
  const Case cases[] = {
      {"ab     ", LineBreaks::kByTrailingBlanks, "ab\r\n"},
      {"abcdefg", LineBreaks::kByTrailingBlanks, "abcdefg"},
      {"abcdef ", LineBreaks::kByTrailingBlanks, "abcdef"},  // one blank is not enough
      {"  ", LineBreaks::kByTrailingBlanks, "\r\n"},
      {" ", LineBreaks::kByTrailingBlanks, ""},
      {"a  b  ", LineBreaks::kNever, "a  b"},
      {"abc", LineBreaks::kAlways, "abc\r\n"},
      {"   ", LineBreaks::kAlways, "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    const TrimmedText trimmed = trimmedText(c.data, c.breaks);
    EXPECT_EQ(Bytes(trimmed.text) + (trimmed.lineBreak ? "\r\n" : ""), c.out);
  }
}

TEST(ExportPath, ReplacesTheExtensionOrAddsOne) {
  EXPECT_EQ(exportPath(u"C:\\data\\ADDR.txt", u".csv"), u"C:\\data\\ADDR.csv");
  EXPECT_EQ(exportPath(u"C:\\data\\a.b.txt", u".doc"), u"C:\\data\\a.b.doc");
  EXPECT_EQ(exportPath(u"C:\\my.dir\\table", u".doc"), u"C:\\my.dir\\table.doc");
  EXPECT_EQ(exportPath(u"C:table", u".csv"), u"C:table.csv");
}

}  // namespace
}  // namespace zob
