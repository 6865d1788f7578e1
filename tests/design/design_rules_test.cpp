// The design's rules without the form: typed numbers, the cell and whole-grid checks, the name
// Shift+Down counts up, the data file's name, and a redesign's change test and record rewrite.

#include "design/design_rules.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/number/number.h"
#include "platform/text/text.h"

namespace zob {
namespace {

using platform::toUtf8;

// A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text after the number is
// ignored, and text with no leading number, the empty text included, counts as 0.
TEST(DesignTypedNumber, TakesTheLeadingNumberToTheNearestWholeOneHalfToEven) {
  const std::pair<Text, double> cases[] = {
      {u"16", 16},    {u" 7", 7},  {u"2.5", 2}, {u"3.5", 4}, {u"0.4", 0},
      {u"12abc", 12}, {u"abc", 0}, {u"", 0},    {u"-3", -3},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(typedNumber(text), number) << toUtf8(text);
}

// The same rule is asked at two moments, on Enter and on leaving the cell. The verdict agrees at
// both and only the wording differs; an empty text means the cell is accepted.
TEST(DesignCellCheck, RefusesByColumnWithEachChecksOwnWords) {
  struct Case {
    int column;
    Text text;
    Text atEnter;
    Text atLeave;
  };
  // Exactly at the limit, which counts bytes and not characters: 127 double-byte characters make
  // 254 and pass, 128 make 256 and are refused.
  const Text name254(254, u'a');
  const Case cases[] = {
      {1, name254, u"", u""},
      {1, name254 + u"a", u"再入力、項目名は254文字以内。", u"項目名は254文字以内に押さえて下さい"},
      {1, Text(127, u'あ'), u"", u""},  // 254 bytes
      {1, Text(128, u'あ'), u"再入力、項目名は254文字以内。",
       u"項目名は254文字以内に押さえて下さい"},
      {1, u"  " + name254 + u"  ", u"", u""},  // blanks around do not count
      {2, u"L", u"", u""},
      {2, u" r ", u"", u""},
      {2, u"X", u"再入力、ＬかＲのみ記入。",
       u"Ｌ(左詰め指定)かＲ(右詰め指定）のみを入力して下さい"},
      {2, u"", u"再入力、ＬかＲのみ記入。", u"Ｌ(左詰め指定)かＲ(右詰め指定）のみを入力して下さい"},
      {3, u"254", u"", u""},
      {3, u"1", u"", u""},
      {3, u"255", u"再入力、項目幅が長い。", u"項目幅が長すぎます"},
      {3, u"0", u"再入力、項目幅は１以上を。", u"項目幅は１以上を指定して下さい"},
      {3, u"abc", u"再入力、項目幅は１以上を。", u"項目幅は１以上を指定して下さい"},
      {3, u"-5", u"再入力、項目幅は１以上を。", u"項目幅は１以上を指定して下さい"},
      {3, u"0.4", u"再入力、項目幅は１以上を。", u"項目幅は１以上を指定して下さい"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + " " + toUtf8(c.text));
    EXPECT_EQ(cellRefusal(c.column, c.text, CellCheck::kEnter), c.atEnter);
    EXPECT_EQ(cellRefusal(c.column, c.text, CellCheck::kLeave), c.atLeave);
  }
}

// Items 0 .. 9 named item.0 .. item.9, all "L", 16 bytes wide but item 0 6 wide.
std::vector<DesignRow> tenRows() {
  std::vector<DesignRow> rows;
  // The widths add up to 6 + 9 * 16 = 150, which leaves 104 bytes before the total reaches 254.
  for (int i = 0; i <= 9; ++i)
    rows.push_back({u"item." + platform::CStr(i), u"L", i == 0 ? u"6" : u"16"});
  return rows;
}

TEST(DesignGridCheck, TheFirstFailingRowWinsAndTheTotalComesLast) {
  struct Case {
    const char* what;
    std::function<void(std::vector<DesignRow>&)> change;
    Text message;
  };
  // The number in a row's message is its index from 0, but in the message on the total it is the
  // number of rows, hence 10 here although the last item is 9. Without item 9 the widths make 134,
  // so giving it 120 reaches 254 and passes, while 121 makes 255 and fails.
  const Case cases[] = {
      {"the defaults", [](auto&) {}, u""},
      {"an empty alignment", [](auto& r) { r[3].align = u" "; }, u"項目 3L/Rが未定義です"},
      {"another alignment", [](auto& r) { r[3].align = u"C"; }, u"項目 3R/Lを入力して下さい"},
      {"a lower-case alignment", [](auto& r) { r[3].align = u"r"; }, u""},
      {"a width of 0", [](auto& r) { r[2].width = u"0"; }, u"項目 2項目幅がが未定義です"},
      {"an empty width", [](auto& r) { r[2].width = u""; }, u"項目 2項目幅がが未定義です"},
      {"a width below 0", [](auto& r) { r[2].width = u"-1"; }, u"項目 2フィ－ルド幅が不正"},
      {"a width above 254", [](auto& r) { r[0].width = u"255"; }, u"項目 0フィ－ルド幅が不正"},
      {"a comma in a name", [](auto& r) { r[5].name = u"a,b"; },
       u"項目 5文中に｢,｣があってはいけません"},
      {"an alignment before a comma",
       [](auto& r) {
         // Rows 3 and 5 both fail; only the lower one is told, so the rows are checked from the
         // top.
         r[3].align = u"";
         r[5].name = u"a,b";
       },
       u"項目 3L/Rが未定義です"},
      {"the width before the name",
       [](auto& r) {
         // One row with two faults: the width of 0 is told and the comma in the name is not, which
         // fixes the order of the checks inside a row.
         r[4] = {u"a,b", u"L", u"0"};
       },
       u"項目 4項目幅がが未定義です"},
      {"widths of exactly 254", [](auto& r) { r[9].width = u"120"; }, u""},
      {"widths of 255", [](auto& r) { r[9].width = u"121"; },
       u"項目 10総フィ－ルド長が長すぎます."},
      {"widths of 300", [](auto& r) { r[9].width = u"166"; },
       u"項目 10総フィ－ルド長が長すぎます."},
      {"empty names", [](auto& r) { r[1].name = u""; }, u""},
  };
  for (const Case& c : cases) {
    // Each case changes its own fresh rows, so no fault carries over into the next one.
    std::vector<DesignRow> rows = tenRows();
    c.change(rows);
    EXPECT_EQ(checkDesignRows(rows), c.message) << c.what;
  }
}

TEST(DesignGridCheck, ACountPastTheLimitIsToldWhenNoRowFailsAndBeforeTheTotal) {
  // 256 rows of width 1 break both limits at once, the count and the total of 254. Both messages
  // then follow a single prefix, the count first.
  std::vector<DesignRow> rows(256, {u"a", u"L", u"1"});
  EXPECT_EQ(checkDesignRows(rows), u"項目 256項目数が不正(1-254)総フィ－ルド長が長すぎます.");
  // One bad row is enough to silence both of the whole-grid messages.
  rows[7].align = u"";
  EXPECT_EQ(checkDesignRows(rows), u"項目 7L/Rが未定義です");
}

TEST(DesignNextItemName, CountsUpTheLastRunOfDigits) {
  // Only the last run counts, so A1B2 becomes A1B3 with its first digit untouched, and a carry may
  // lengthen the name, as 99 to 100. A number too long for 15 significant digits comes back in
  // exponent form.
  const std::pair<Text, Text> cases[] = {
      {u"item. 9", u"item. 10"},
      {u"第3回", u"第4回"},
      {u"A1B2", u"A1B3"},
      {u"x09", u"x10"},
      {u"ID No", u"ID No"},
      {u"", u""},
      {u"99", u"100"},
      {u"a１", u"a１"},  // full-width digits are no digits
      {u"n1234567890123456789", u"n1.23456789012346E+18"},
  };
  for (const auto& [name, next] : cases) EXPECT_EQ(nextItemName(name), next) << toUtf8(name);
}

TEST(DesignDataFileName, AddsTxtAndFindsTheFilePart) {
  // Blanks around the name are dropped, and .txt is added unless the name already ends in it in
  // either case. Another extension is kept and followed by .txt.
  const std::pair<Text, Text> names[] = {
      {u"abc", u"abc.txt"},
      {u" abc.TXT ", u"abc.TXT"},
      {u"abc.doc", u"abc.doc.txt"},
      {u"C:\\data\\", u"C:\\data\\.txt"},
  };
  for (const auto& [typed, name] : names) EXPECT_EQ(dataFileName(typed), name) << toUtf8(typed);
  // The file part is what follows the last backslash or colon, so a bare drive or folder leaves
  // just the extension.
  const std::pair<Text, Text> parts[] = {
      {u"C:\\data\\.txt", u".txt"}, {u"C:.txt", u".txt"}, {u"abc.txt", u"abc.txt"},
      {u"\\a\\b.txt", u"b.txt"},    {u"x:\\t\\a", u"a"},
  };
  for (const auto& [name, part] : parts) EXPECT_EQ(filePartOf(name), part) << toUtf8(name);
}

TEST(DesignNameBox, RefusesAnotherExtensionAndANameWithoutAFilePart) {
  const Text kExtension = u"拡張子ははＴＸＴ以外許されません";
  const Text kNoName = u"ﾌｧｲﾙ名を入力してください";
  // A name without an extension is accepted, but a second dot is refused even when the name ends
  // in .txt. An extension with nothing before it counts as no name.
  const std::pair<Text, Text> cases[] = {
      {u"T:\\new", u""},        {u"abc.txt", u""},        {u"abc.TXT", u""},
      {u"abc.doc", kExtension}, {u"a.b.txt", kExtension}, {u"T:\\data\\", kNoName},
      {u"T:", kNoName},         {u".txt", kNoName},       {u"", kNoName},
  };
  for (const auto& [typed, message] : cases) {
    NameRefusal refusal = nameBoxRefusal(typed);
    EXPECT_EQ(refusal.message, message) << toUtf8(typed);
    EXPECT_EQ(refusal.title, message.empty()         ? Text()
                             : message == kExtension ? Text(u"拡張子エラー")
                                                     : Text(u"ﾌｧｲﾙ名入力エラー"));
  }
}

// The stored layout of items 0 .. 2: "ID" R 6, "氏名" L 10, "点数" R 20.
StoredLayout threeStored() {
  StoredLayout stored;
  // The count is the index of the last item, so 2 stands for three items.
  stored.count = 2;
  stored.width[0] = 6, stored.width[1] = 10, stored.width[2] = 20;
  stored.align[0] = u"R", stored.align[1] = u"L", stored.align[2] = u"R";
  // Starts count from 1 and each adds the width before it: 1 + 6 = 7, then 7 + 10 = 17.
  stored.start[0] = 1, stored.start[1] = 7, stored.start[2] = 17;
  return stored;
}

TEST(DesignChanged, GoesByWidthAlignmentAndPlaceNeverByName) {
  const std::vector<DesignRow> same = {
      {u"x", u"R", u"6"}, {u"y", u"L", u"10"}, {u"z", u"R", u"20"}};
  struct Case {
    const char* what;
    std::vector<DesignRow> rows;
    std::vector<int> sources;
    bool changed;
  };
  // The sources give, for each row, the stored item it came from, or kNoSource for an added one.
  // Dropping the last item is no change because the items left keep their places, whereas deleting
  // the middle one moves its successor.
  const Case cases[] = {
      {"renamed only", same, {0, 1, 2}, false},
      {"blanks around the alignment", {{u"", u" R ", u"6"}, same[1], same[2]}, {0, 1, 2}, false},
      {"a wider item", {same[0], {u"y", u"L", u"11"}, same[2]}, {0, 1, 2}, true},
      {"another alignment", {same[0], same[1], {u"z", u"L", u"20"}}, {0, 1, 2}, true},
      {"a lower-case alignment", {same[0], {u"y", u"l", u"10"}, same[2]}, {0, 1, 2}, true},
      {"the last item dropped", {same[0], same[1]}, {0, 1}, false},
      {"an item added",
       {same[0], same[1], same[2], {u"n", u"L", u"1"}},
       {0, 1, 2, kNoSource},
       true},
      {"an item deleted in the middle", {same[0], same[2]}, {0, 2}, true},
      {"an item inserted",
       {same[0], {u"n", u"R", u"6"}, same[1], same[2]},
       {0, kNoSource, 1, 2},
       true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(designChanged(c.rows, c.sources, threeStored()), c.changed) << c.what;
}

// Pads to the full 254 data bytes, without a line end.
Bytes dataOf(const Bytes& start) {
  Bytes data = start;
  data.resize(254, ' ');
  return data;
}

TEST(DesignRewrite, EachItemTakesItsStoredItemsTextFittedToItsNewWidthAndSide) {
  // Items 0 .. 1: "ABC" left in 6 bytes, "ABC" right in 6 bytes.
  StoredLayout stored;
  stored.count = 1;
  stored.width[0] = 6, stored.width[1] = 6;
  stored.align[0] = u"L", stored.align[1] = u"R";
  stored.start[0] = 1, stored.start[1] = 7;
  // The record goes in with its line end, but the expected output is the 254 data bytes alone.
  const Bytes record = dataOf("ABC      ABC") + "\r\n";
  struct Case {
    const char* what;
    std::vector<DesignItem> items;
    Bytes data;
  };
  // The text is freed of its padding before it is fitted: the right-aligned "   ABC" cut to 2 on
  // the left gives "AB", not two blanks. Cut to 2 on the right it gives "BC", since a
  // right-aligned item keeps its end.
  const Case cases[] = {
      {"left 6 to right 4, right 6 to right 2", {{u"a", u"R", 4, 0}, {u"b", u"R", 2, 1}}, " ABCBC"},
      {"right 6 to left 2", {{u"a", u"L", 6, 0}, {u"b", u"L", 2, 1}}, "ABC   AB"},
      {"widened", {{u"a", u"R", 8, 0}, {u"b", u"L", 8, 1}}, "     ABCABC     "},
      {"a new item in front", {{u"n", u"L", 3, kNoSource}, {u"a", u"L", 6, 0}}, "   ABC   "},
      {"swapped", {{u"b", u"L", 4, 1}, {u"a", u"L", 4, 0}}, "ABC ABC "},
      {"shrunk to one item", {{u"a", u"L", 6, 0}}, "ABC   "},
  };
  // One buffer serves all cases, so each call must replace what the last one left; otherwise the
  // single-item case would still show the swapped items' text.
  Bytes out;
  for (const Case& c : cases) {
    redesignRecord(record, stored, c.items, out);
    EXPECT_EQ(out, dataOf(c.data)) << c.what;
  }
}

TEST(DesignRewrite, ACutNeverLeavesHalfADoubleByteCharacter) {
  StoredLayout stored;
  stored.count = 0;
  stored.width[0] = 6;
  stored.align[0] = u"L";
  stored.start[0] = 1;
  const Bytes kanji = platform::toBytes(u"山田太");  // 6 bytes
  Bytes out;
  // Five bytes would split the third character, so it goes whole and a blank fills the fifth byte.
  redesignRecord(dataOf(kanji), stored, {{u"a", u"L", 5, 0}}, out);
  EXPECT_EQ(out, dataOf(platform::toBytes(u"山田") + " "));
  // On the right the first character is dropped instead, and the blank stands in front.
  redesignRecord(dataOf(kanji), stored, {{u"a", u"R", 5, 0}}, out);
  EXPECT_EQ(out, dataOf(" " + platform::toBytes(u"田太")));
}

}  // namespace
}  // namespace zob
