// The item width dialog as the cell editor opens it: while it is open the sheet's windows take
// no input, and every way out of it short of confirming gives the preview up, so that neither
// file of the table ever holds a previewed width and what is typed next lands where the files'
// layout puts it.

#include "design/frm_fln.h"

#include <filesystem>

#include "../sheet/view_test_fixture.h"
#include "speech/speech.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

// Items A (L, 4), B (L, 6), C (R, 4) and D (R, 5).
const std::vector<ItemSpec> kItems = {
    {u"A", u"L", 4}, {u"B", u"L", 6}, {u"C", u"R", 4}, {u"D", u"R", 5}};
const std::vector<Bytes> kRecords = {"AB  second123412345", "CD  third 567867890"};

class WidthDialog : public ViewTest {
 protected:
  void openTable() {
    writeItems("t", kItems, kRecords);
    definitionBefore = readHost("Kt.txt");
    begin(u"t.txt");
    s().wait(1);
  }
  FrmFLN& dialog() { return program().frmFLN.object(); }
  std::vector<int> widths() const {
    const StorageState& st = storage();
    return {st.itemWidth.begin(), st.itemWidth.begin() + st.itemCount + 1};
  }
  std::vector<int> starts() const {
    const StorageState& st = storage();
    return {st.itemStart.begin(), st.itemStart.begin() + st.itemCount + 1};
  }

  std::string definitionBefore;
};

enum class Exit { kFrame, kEsc, kCancelButton };

TEST_F(WidthDialog, EveryWayOutGivesThePreviewUpBeforeAnythingIsWritten) {
  struct Step {
    const char* key;
    int item;
    Bytes previewed;     // record 1 on the page while the dialog is open
    Bytes typedRecord1;  // record 1 in the file after Z is typed into the next item
  };
  const Step steps[] = {
      {"Shift+Space", 0, "AB   second123412345", "AB  Z     123412345"},
      {"Ctrl+Space", 2, "AB  second23412345", "AB  second1234    Z"},  // the "1" comes back
  };
  const std::pair<Exit, const char*> exits[] = {
      {Exit::kFrame, "the window frame"},
      {Exit::kEsc, "Esc"},
      {Exit::kCancelButton, "Tab to the cancel button, then Enter"},
  };
  for (const Step& step : steps) {
    for (const auto& [exit, how] : exits) {
      SCOPED_TRACE(std::string(step.key) + " left by " + how);
      openTable();
      moveTo(1, step.item);
      s().wait(1);
      s().key(step.key);
      ASSERT_TRUE(dialog().Visible());
      EXPECT_EQ(storage().recordCache[2], record(step.previewed));
      EXPECT_FALSE(f().Enabled());
      EXPECT_FALSE(standard().Enabled());

      switch (exit) {
        case Exit::kFrame:
          s().close(dialog());
          break;
        case Exit::kEsc:
          s().key("Esc");
          break;
        case Exit::kCancelButton:
          s().wait(1);
          s().key("Tab");
          EXPECT_EQ(lastSaid(), Text(u"中止(ESC)ｺﾏﾝﾄﾞﾎﾞﾀﾝ") + kSpeechEndMark);
          s().key("Enter");
          break;
      }
      EXPECT_FALSE(program().frmFLN.isLoaded());
      EXPECT_EQ(sheet().jobTag, u"");
      EXPECT_EQ(widths(), std::vector<int>({4, 6, 4, 5}));
      EXPECT_EQ(starts(), std::vector<int>({1, 5, 11, 15}));
      EXPECT_EQ(storage().recordCache[2], record(kRecords[0])) << "the page as the file holds it";
      EXPECT_EQ(f().txtWIDTH.Text(), platform::CStr(kItems[step.item].width));
      EXPECT_FALSE(standard().LblMUSK.Visible());
      EXPECT_TRUE(f().Enabled());
      EXPECT_TRUE(standard().Enabled());
      EXPECT_EQ(focused(), &f().txtinputbox);
      EXPECT_EQ(f().txtinputbox.Text(), u"");

      s().key("Right");
      s().type(u"Z");
      s().key("Down");
      EXPECT_EQ(readHost("t.txt"), record(step.typedRecord1) + record(kRecords[1]));
      EXPECT_EQ(readHost("Kt.txt"), definitionBefore);
    }
  }
}

TEST_F(WidthDialog, TheGridViewIsKeptAwayWhileTheDialogIsOpenAndGivenBackAfter) {
  openTable();
  s().click(standard().Command3);  // the card
  s().click(card().Command1);      // the grid
  ASSERT_EQ(sheet().displayKind, 2);
  s().key("Shift+Space");
  ASSERT_TRUE(dialog().Visible());
  EXPECT_FALSE(gridView().Enabled());
  EXPECT_FALSE(f().Enabled());
  s().key("Esc");
  EXPECT_TRUE(gridView().Enabled());
  EXPECT_TRUE(f().Enabled());
  EXPECT_EQ(widths(), std::vector<int>({4, 6, 4, 5}));
  EXPECT_EQ(focused(), &f().txtinputbox);
}

// As the user meets it: Ctrl+Space on "1234" given up by Esc, Shift+Space given up by the window
// frame, each followed by typing into the next item. The definition file keeps its bytes; the
// data file differs only by the two typed cells.
TEST(WidthDialogScenario, APreviewGivenUpLeavesBothFilesAsTheyWerePlusWhatIsTyped) {
  zob_test::expectGoldenRun("width_preview_given_up", "t.txt");
}

}  // namespace
}  // namespace zob
