// Shifting the current record's cells and previewing an item's width on the cached page: the
// bytes of every slot after the step, the layout that follows, and the steps that are refused.

#include "storage/cell_shifts.h"

#include <vector>

#include "storage/records.h"
#include "table_test_fixture.h"

namespace zob {
namespace {

using platform::toBytes;

// One cell position of a test layout: its width in bytes and its alignment text. The start
// positions are not given here, because setLayout derives them from the widths.
struct Item {
  int width;
  Text align;
};

// Items 0 .. 2 as the examples have them: 5 bytes "L", 3 bytes "R", 8 bytes "L".
const std::vector<Item> kThreeItems = {{5, u"L"}, {3, u"R"}, {8, u"L"}};

// The page is records 5 .. 7 in slots 2 .. 4; the cursor is on record 6, slot 3.
class CellShifts : public ::testing::Test {
 protected:
  // Also called by hand at the top of the table-driven loops, since one fixture object serves all
  // cases of a test and the cache, cursor and layout must not carry over.
  void SetUp() override {
    setStartValues(table);
    OpenTable& st = table;
    st.pageSize = 3;
    st.pageTop = 5;
    st.currentRecord = 6;
    // Gives each slot its own marker text, so a write to a slot that should stay untouched shows
    // up as a changed marker.
    for (int s = 0; s < kCacheSlots; ++s) st.recordCache[s] = "slot " + std::to_string(s);
  }

  // Installs a layout the way an opened table would hold it. Loaded and current widths begin
  // equal, so a later difference comes from a width step.
  void setLayout(const std::vector<Item>& items) {
    OpenTable& st = table;
    // itemCount is the index of the last item, not the number of items: three items give 2. The +1
    // in widths() and starts() follows from this.
    st.itemCount = static_cast<int>(items.size()) - 1;
    for (size_t i = 0; i < items.size(); ++i) {
      st.itemWidth[i] = st.itemWidthLoaded[i] = items[i].width;
      st.itemAlign[i] = items[i].align;
    }
    // Has to run after the widths are in place. Starts count from 1, so widths 5, 3 and 8 give
    // starts 1, 6 and 9.
    computeItemStarts(st.itemWidth, st.itemCount, st.itemStart);
  }
  Bytes& slot(int s) { return table.recordCache[s]; }
  std::vector<int> widths() {
    const OpenTable& st = table;
    return {st.itemWidth.begin(), st.itemWidth.begin() + st.itemCount + 1};
  }
  std::vector<int> starts() {
    const OpenTable& st = table;
    return {st.itemStart.begin(), st.itemStart.begin() + st.itemCount + 1};
  }
  OpenTable table;
};

// ---- shifts ----

enum class Shift { kRight, kLeft };

// Runs one shift per case on slot 3 and compares the entire record, so stray bytes behind the
// items fail the case too.
TEST_F(CellShifts, ShiftsMoveTheCellsOfTheCurrentRecordOnly) {
  struct Case {
    const char* what;
    std::vector<Item> layout;
    Bytes before;
    Shift shift;
    int item;
    Bytes after;
  };
  // Under kThreeItems this splits into "ABCDE", " 12" and "XY" with six blanks. A right shift at 0
  // blanks item 0, fits ABCDE right-aligned into 3 bytes as CDE and puts 12 left-aligned into item
  // 2.
  const Bytes abc = "ABCDE 12XY      ";
  // The kana take two bytes each, so the 6-byte item holds three of them. Moved into the 3-byte
  // item, one fits whole and the odd third byte becomes a blank.
  const std::vector<Item> dbcsLayout = {{6, u"L"}, {3, u"L"}, {4, u"R"}};
  std::vector<Case> cases = {
      {"right at 0: ABCDE keeps its last 3 bytes, 12 goes left, XY is lost", kThreeItems, abc,
       Shift::kRight, 0, "     CDE12      "},
      {"right at 1", kThreeItems, abc, Shift::kRight, 1, "ABCDE   12      "},
      {"right at the last item empties it alone", kThreeItems, abc, Shift::kRight, 2,
       "ABCDE 12        "},
      {"left at 1: XY right-aligned in 3 bytes, the last item blank", kThreeItems, abc,
       Shift::kLeft, 1, "ABCDE XY        "},
      {"left at 0: 12 left-aligned in 5 bytes", kThreeItems, abc, Shift::kLeft, 0,
       "12    XY        "},
      {"left at the last item empties it alone", kThreeItems, abc, Shift::kLeft, 2,
       "ABCDE 12        "},
      {"blanks around a text are dropped before it is fitted", kThreeItems, " AB   7 X      ",
       Shift::kLeft, 0, "7      X        "},
      {"the bytes after the last item become blanks", kThreeItems, abc + "tail", Shift::kRight, 2,
       "ABCDE 12        "},
      {"a double-byte character cut at the front becomes a blank", kThreeItems,
       "A" + toBytes(u"漢字") + " 12XY", Shift::kRight, 0, "      " + toBytes(u"字") + "12      "},
      {"a double-byte character cut at the end becomes a blank", dbcsLayout,
       toBytes(u"あいう") + "   " + "  " + toBytes(u"え"), Shift::kRight, 0,
       "      " + toBytes(u"あ") + " " + "    "},
      {"a text cut to a left-aligned item keeps whole characters", dbcsLayout,
       "AB    xyz" + toBytes(u"かき"), Shift::kLeft, 1, "AB    " + toBytes(u"か") + " " + "    "},
      {"an alignment other than L fills from the right",
       {{4, u"L"}, {4, u""}},
       "ab      ",
       Shift::kRight,
       0,
       "      ab"},
  };
  for (const Case& c : cases) {
    SetUp();
    setLayout(c.layout);
    slot(3) = record(c.before);
    if (c.shift == Shift::kRight)
      shiftCellsRight(table, c.item);
    else
      shiftCellsLeft(table, c.item);
    EXPECT_EQ(slot(3), record(c.after)) << c.what;
    // Slots 2 and 4 are the cursor's neighbours on the page, slots 0 and 1 lie before it. All must
    // still hold their markers.
    for (int s : {0, 1, 2, 4}) EXPECT_EQ(slot(s), "slot " + std::to_string(s)) << c.what;
    // A shift moves texts between items but leaves the widths alone, so the layout has to equal
    // the one the case put in.
    std::vector<int> layoutWidths;
    for (const Item& item : c.layout) layoutWidths.push_back(item.width);
    EXPECT_EQ(widths(), layoutWidths) << c.what;
  }
}

// Uses slot contents in the form of blankRecord and recordData instead of record(), and expects
// the result in that same form.
TEST_F(CellShifts, AShiftOfALineNotYetInTheFileKeepsItsLength) {
  setLayout(kThreeItems);
  slot(3) = table.blankRecord;
  shiftCellsRight(table, 0);
  EXPECT_EQ(slot(3), table.blankRecord);
  // Item 0 takes 12 left-aligned in 5 bytes and item 1 takes XY right-aligned in 3, which puts
  // four blanks between them.
  slot(3) = recordData("ABCDE 12XY");
  shiftCellsLeft(table, 0);
  EXPECT_EQ(slot(3), recordData("12    XY"));
}

TEST_F(CellShifts, ItemsWhoseEndPassesTheDataAreCutAtByte254) {
  setLayout({{250, u"L"}, {6, u"R"}});  // a table made elsewhere: 256 bytes of items
  slot(3) = record("ab");
  shiftCellsRight(table, 0);  // item 1 has the 4 bytes 251 .. 254 left to hold the text
  EXPECT_EQ(slot(3), record(Bytes(250, ' ') + "  ab"));
  // The way back trims the blanks in front of ab and left-aligns it in item 0, so the round trip
  // restores the first record.
  shiftCellsLeft(table, 0);
  EXPECT_EQ(slot(3), record("ab"));
}

TEST_F(CellShifts, AnItemOutsideTheTableIsRefused) {
  setLayout(kThreeItems);
  // The layout has items 0 to 2, so these are the nearest indexes outside it on both sides.
  for (int item : {-1, 3}) {
    EXPECT_THROW(shiftCellsRight(table, item), platform::RuntimeError);
    EXPECT_THROW(shiftCellsLeft(table, item), platform::RuntimeError);
    EXPECT_THROW(widenItemOnPage(table, item), platform::RuntimeError);
    EXPECT_THROW(narrowItemOnPage(table, item), platform::RuntimeError);
  }
  // Item 0 is valid here, so the exception can come only from the cursor, whose record lies beyond
  // the last cache slot.
  table.currentRecord = table.pageTop + kCacheSlots;  // a cursor the cache cannot hold
  EXPECT_THROW(shiftCellsRight(table, 0), platform::RuntimeError);
}

// ---- width preview ----

enum class Step { kWiden, kNarrow };

// Lets a case name its direction as data. An empty result means the width limit stopped the step,
// while an item outside the table throws instead.
std::optional<WidthPreview> step(OpenTable& table, Step s, int item) {
  return s == Step::kWiden ? widenItemOnPage(table, item) : narrowItemOnPage(table, item);
}

// Looks at slot 2 while the cursor is on slot 3, which shows that a width step reaches beyond the
// current record, unlike a shift.
TEST_F(CellShifts, AWidthStepChangesTheItemsCellOnEveryRecordOfThePage) {
  struct Case {
    const char* what;
    Text align;
    Bytes cell;  // item 1, 4 bytes wide, between "A" and "Z"
    Step step;
    Bytes stepped;
  };
  // A cell made up wholly of slashes grows by another slash, while "/ / " is treated as text and
  // gets a blank. Lower-case "l" does not count as L, so its blank goes in front.
  std::vector<Case> cases = {
      {"widened L: a blank after", u"L", "AB  ", Step::kWiden, "AB   "},
      {"widened R: a blank in front", u"R", "  12", Step::kWiden, "   12"},
      {"widened, any other alignment: in front", u"l", "AB  ", Step::kWiden, " AB  "},
      {"widened run of slashes in an L item", u"L", "////", Step::kWiden, "/////"},
      {"widened run of slashes in an R item", u"R", "////", Step::kWiden, "/////"},
      {"widened slash among text is text", u"L", "/ / ", Step::kWiden, "/ /  "},
      {"narrowed R keeps its last bytes", u"R", "1234", Step::kNarrow, "234"},
      {"narrowed L keeps its first bytes", u"L", "1234", Step::kNarrow, "123"},
      {"narrowed, any other alignment: its last bytes", u"", "1234", Step::kNarrow, "234"},
      {"narrowed L cutting a double-byte character", u"L", toBytes(u"あい"), Step::kNarrow,
       toBytes(u"あ") + " "},
      {"narrowed R cutting a double-byte character", u"R", toBytes(u"あい"), Step::kNarrow,
       " " + toBytes(u"い")},
      {"narrowed run of slashes", u"R", "////", Step::kNarrow, "///"},
  };
  for (const Case& c : cases) {
    SetUp();
    // The one-byte items on both sides act as guards: A must stay in place and Z must move by
    // exactly one byte.
    setLayout({{1, u"R"}, {4, c.align}, {1, u"L"}});
    slot(2) = record("A" + c.cell + "Z");
    std::optional<WidthPreview> preview = step(table, c.step, 1);
    ASSERT_TRUE(preview.has_value()) << c.what;
    EXPECT_EQ(slot(2), record("A" + c.stepped + "Z")) << c.what;
    // Taken from the expected cell: 5 after widening, which puts item 2 at byte 7, or 3 after
    // narrowing, which puts it at byte 5.
    int width = static_cast<int>(c.stepped.size());
    EXPECT_EQ(widths(), std::vector<int>({1, width, 1})) << c.what;
    EXPECT_EQ(starts(), std::vector<int>({1, 2, 2 + width})) << c.what;
    EXPECT_EQ(preview->width, width) << c.what;
  }
}

TEST_F(CellShifts, ThePreviewRebuildsEachPageSlotFromItsItems) {
  setLayout(kThreeItems);
  slot(2) = record("ABCDE 12XY      rest");  // a record of the file
  slot(3) = table.blankRecord;               // the cursor's line after the last record
  slot(4) = table.slashRecord;               // a line further past the end
  std::optional<WidthPreview> widened = widenItemOnPage(table, 1);
  ASSERT_TRUE(widened.has_value());
  // Rebuilt from 5 + 4 + 8 = 17 bytes of items. The trailing "rest" belongs to no item and is
  // dropped.
  EXPECT_EQ(slot(2), record("ABCDE  12XY      "));
  EXPECT_EQ(slot(3), table.blankRecord);
  // The slashes cover just the 17 bytes of the items, with blanks up to the end of the data.
  EXPECT_EQ(slot(4), Bytes(17, '/') + Bytes(kRecordDataBytes - 17, ' '));
  for (int s : {0, 1, 5}) EXPECT_EQ(slot(s), "slot " + std::to_string(s));

  // Works on the widened page, not on the original one: item 0 loses its E, and 4 + 4 + 8 gives 16
  // bytes.
  std::optional<WidthPreview> narrowed = narrowItemOnPage(table, 0);
  ASSERT_TRUE(narrowed.has_value());
  EXPECT_EQ(slot(2), record("ABCD  12XY      "));
  EXPECT_EQ(slot(3), table.blankRecord);
  EXPECT_EQ(slot(4), Bytes(16, '/') + Bytes(kRecordDataBytes - 16, ' '));
}

TEST_F(CellShifts, ThePreviewSaysWhatTheScreenShows) {
  setLayout(kThreeItems);
  slot(2) = slot(3) = slot(4) = table.blankRecord;
  std::optional<WidthPreview> preview = widenItemOnPage(table, 2);
  ASSERT_TRUE(preview.has_value());
  EXPECT_EQ(preview->item, 2);
  EXPECT_EQ(preview->width, 9);
  // The range is the whole page, pageTop 5 to 5 + 3 - 1 = 7, although the cursor is on record 6.
  EXPECT_EQ(preview->firstRecord, 5);
  EXPECT_EQ(preview->lastRecord, 7);
  EXPECT_EQ(widthWords(preview->width), u"Width9");
  EXPECT_EQ(widthWords(13), u"Width13");
  EXPECT_EQ(kWidthMaskColor, 0xFFFF80);
  // The width the table was opened with stays for the width change to go back to.
  EXPECT_EQ(table.itemWidthLoaded[2], 8);
}

TEST_F(CellShifts, WideningStopsWhenTheItemsFillThe254DataBytes) {
  struct Case {
    const char* what;
    int lastWidth;  // after items of 100 and 100
    bool widens;
  };
  // The total before the step decides: 100 + 100 + 53 = 253 leaves room for one more byte, and 254
  // does not. Totals already above the limit are refused in the same way.
  std::vector<Case> cases = {
      {"253 bytes grow to 254", 53, true},
      {"254 bytes are the limit", 54, false},
      {"255 bytes from elsewhere", 55, false},
      {"256 bytes from elsewhere", 56, false},
  };
  for (const Case& c : cases) {
    SetUp();
    setLayout({{100, u"L"}, {100, u"L"}, {c.lastWidth, u"L"}});
    Bytes row = record(Bytes(200, 'x') + "yy");
    slot(2) = slot(3) = slot(4) = row;
    // The query and the step must agree, since a caller may use the query alone to decide whether
    // widening is on offer.
    EXPECT_EQ(itemsCanWiden(table), c.widens) << c.what;
    EXPECT_EQ(widenItemOnPage(table, 0).has_value(), c.widens) << c.what;
    if (c.widens) {
      EXPECT_EQ(slot(2), record(Bytes(100, 'x') + " " + Bytes(100, 'x') + "yy")) << c.what;
      EXPECT_EQ(widths(), std::vector<int>({101, 100, 53})) << c.what;
    } else {
      // A refused step must leave both the cached bytes and the widths as they were.
      EXPECT_EQ(slot(2), row) << c.what;
      EXPECT_EQ(widths(), std::vector<int>({100, 100, c.lastWidth})) << c.what;
    }
  }
}

TEST_F(CellShifts, NarrowingStopsAtOneByte) {
  setLayout({{1, u"L"}, {2, u"R"}});
  slot(2) = slot(3) = slot(4) = record("a12");
  EXPECT_FALSE(itemCanNarrow(table, 0));
  EXPECT_FALSE(narrowItemOnPage(table, 0).has_value());
  EXPECT_EQ(slot(2), record("a12"));
  EXPECT_EQ(widths(), std::vector<int>({1, 2}));

  EXPECT_TRUE(itemCanNarrow(table, 1));
  ASSERT_TRUE(narrowItemOnPage(table, 1).has_value());
  // Item 1 is right-aligned, so narrowing it from 2 bytes to 1 keeps the last byte of 12. It is
  // then at the limit, and the next step is refused.
  EXPECT_EQ(slot(2), record("a2"));
  EXPECT_FALSE(narrowItemOnPage(table, 1).has_value());
  EXPECT_EQ(widths(), std::vector<int>({1, 1}));
}

}  // namespace
}  // namespace zob
