// The masks over the standard sheet: a block ordered and clamped in the caller's variables and
// placed in sheet coordinates, the destination mark of a move, and the common end of a job that
// keeps or removes the range.

#include "sheet/range_masks.h"

#include "storage/storage_state.h"
#include "view_test_fixture.h"

namespace zob {
namespace {

// Bounds of a block, both ends included. As input they may be reversed or lie outside the table.
struct Block {
  long fromRec, toRec;
  int fromItem, toItem;
};

// One block as handed in, the same block as the call must leave it, and where its mask must stand.
// Row 0 is the first record of the page, number 21 in these cases.
struct MaskCase {
  const char* name;
  Block given;
  Block corrected;
  bool shown;
  long topRows, heightRows;  // in rows of the sheet
};

// GoogleTest finds this overload by its name and uses it in failure messages, which then show the
// case's name instead of the raw bytes of the struct.
void PrintTo(const MaskCase& c, std::ostream* os) {
  *os << c.name;
}

// ViewTest already brings in the GoogleTest base class, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class PlacingAMask : public ViewTest, public ::testing::WithParamInterface<MaskCase> {};

// Forty records with the page 21 .. 40 around record 30 in a sheet window sized for 20 rows;
// items at columns 1, 7 and 17.
TEST_P(PlacingAMask, OrdersAndClampsTheBlockAndCoversItsVisibleRows) {
  const MaskCase& c = GetParam();
  openRecords(40);
  s().call([] { frmSHEET().setHeight((20 - 4) * sheet().lineHeight); });
  moveTo(30, 1);
  ASSERT_EQ(storage().pageTop, 21);
  // A copy, because the call writes the corrected bounds back into its arguments and the parameter
  // itself is const.
  Block b = c.given;
  s().call([&b] { placeRangeMask(b.fromRec, b.toRec, b.fromItem, b.toItem, kRangeRed); });
  EXPECT_EQ(
      std::tuple(b.fromRec, b.toRec, b.fromItem, b.toItem),
      std::tuple(c.corrected.fromRec, c.corrected.toRec, c.corrected.fromItem, c.corrected.toItem));
  platform::ui::Label& mask = standard().LblMUSK;
  EXPECT_EQ(mask.Visible(), c.shown);
  EXPECT_EQ(standard().Picture2.Visible(), !c.shown);
  // A hidden mask has no position worth checking, so only the corrected bounds and the visibility
  // count for it.
  if (!c.shown) return;
  const StorageState& st = storage();
  EXPECT_EQ(mask.Top(), c.topRows * row());
  EXPECT_EQ(mask.Height(), c.heightRows * row());
  // Columns count from 1, hence the minus one: item 1 at column 7 starts 6 units from the left.
  EXPECT_EQ(mask.Left(), (st.itemStart[b.fromItem] - 1) * unit());
  EXPECT_EQ(
      mask.Width(),
      (st.itemStart[b.toItem] + st.itemWidth[b.toItem] - st.itemStart[b.fromItem]) * unit() + 10);
  EXPECT_EQ(mask.BackColor(), kRangeRed);
}

// With the page starting at 21, records 22 to 25 give top row 1 and 4 rows, and 38 to 60 is cut to
// 40, giving row 17 and 3 rows. A block from 10 to 25 keeps its bounds, yet only 21 to 25 are
// covered. A block wholly above the page stays visible with height 0, whereas one starting past
// the last record is hidden. A first record of 0 turns both record bounds into 1.
INSTANTIATE_TEST_SUITE_P(
    Blocks, PlacingAMask,
    ::testing::Values(MaskCase{"inside", {25, 22, 2, 1}, {22, 25, 1, 2}, true, 1, 4},
                      MaskCase{"record0", {0, 5, 0, 0}, {1, 1, 0, 0}, true, 0, 0},
                      MaskCase{"pastTheEnds", {38, 60, 0, 9}, {38, 40, 0, 2}, true, 17, 3},
                      MaskCase{"fromAbove", {10, 25, 0, 0}, {10, 25, 0, 0}, true, 0, 5},
                      MaskCase{"wholePage", {10, 45, 1, 1}, {10, 40, 1, 1}, true, 0, 20},
                      MaskCase{"above", {3, 8, 0, 0}, {3, 8, 0, 0}, true, 0, 0},
                      MaskCase{"belowThePage", {41, 41, 2, 0}, {41, 40, 0, 2}, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Record 2 stands one row below the top and item 1 starts after 6 units. The 20 twips are added to
// both.
TEST_F(ViewTest, TheLowerPointMaskStands20TwipsRightAndDown) {
  openRecords(5);
  moveTo(3, 0);
  s().call([] {
    long from = 2, to = 2;
    int first = 1, last = 1;
    placePointMaskBelow(from, to, first, last, kPointGreen);
  });
  platform::ui::Label& mask = standard().LblPMUSK;
  EXPECT_EQ(mask.Top(), row() + 20);
  EXPECT_EQ(mask.Left(), 6 * unit() + 20);
  EXPECT_EQ(mask.BackColor(), kPointGreen);
}

TEST_F(ViewTest, ARecordRangeShowsTheMoveDestinationOnlyWhileNoDesignationRuns) {
  openRecords(5);
  moveTo(3, 0);
  designateRecords(1, 2);
  for (Job tag : {Job::kRangeDesignation, Job::kMoveRecords}) {
    s().call([tag] {
      sheet().job = tag;
      sheet().movePoint = 9;  // beyond the table: kept at its last record
      // Hidden before each redraw, so that a visible mark can only come from redrawRangeMasks.
      frmSHEET().LblPMUSK.setVisible(false);
      redrawRangeMasks();
    });
    bool designating = tag == Job::kRangeDesignation;
    EXPECT_EQ(standard().LblPMUSK.Visible(), !designating);
    // Clamping belongs to drawing the mark: 9 becomes 5 during the move, while a designation
    // leaves the value untouched.
    EXPECT_EQ(sheet().movePoint, designating ? 9 : 5);
    EXPECT_TRUE(standard().LblMUSK.Visible());
  }
}

TEST_F(ViewTest, EndingAJobKeepsTheRangeOnlyWhenAskedTo) {
  openRecords(5);
  moveTo(3, 0);
  designateRecords(1, 2);
  s().call([] {
    sheet().job = Job::kRangeCopy;
    // Draws the mask first, so that the check after endJob(1) sees a mask that was kept.
    redrawRangeMasks();
    endJob(1);
  });
  EXPECT_EQ(sheet().rangeKind, 2);
  EXPECT_TRUE(standard().LblMUSK.Visible());
  EXPECT_EQ(sheet().job, Job::kNone);
  // With 0 the range goes too: kind and record bounds return to 0, Picture2 replaces the mask and
  // the cell box gets the focus.
  s().call([] { endJob(0); });
  EXPECT_EQ(std::tuple(sheet().rangeKind, sheet().rangeFirstRecord, sheet().rangeLastRecord),
            std::tuple(0, 0L, 0L));
  EXPECT_FALSE(standard().LblMUSK.Visible());
  EXPECT_TRUE(standard().Picture2.Visible());
  EXPECT_EQ(focused(), &f().txtinputbox);
}

}  // namespace
}  // namespace zob
