// The grid: RowColChange on every real move of the current cell (by program, key or click) and
// never for the same cell; the keys that move within the scrollable part and scroll to keep the
// cell shown; invalid values refused with error 380; clicks on cells, also from a script.

#include <gtest/gtest.h>

#include <sstream>

#include "platform/error.h"
#include "platform/host/script_runner.h"
#include "platform/ui/grid.h"
#include "ui_test_forms.h"

namespace zob_test {
namespace {

using Events = std::vector<std::string>;

// Joins the values with commas in the stream's default format, so a whole float such as 1800
// prints as "1800" and the expected event strings can be written without decimals.
std::string numbers(std::initializer_list<float> values) {
  std::ostringstream out;
  const char* separator = "";
  for (float v : values) {
    out << separator << v;
    separator = ",";
  }
  return out.str();
}

// A text box first in the tab order and a grid of 20 rows and 5 columns (one fixed row and
// column). Rows are 180 twips high (the font's line) and the grid shows the fixed row and five
// more; column 0 is 300 twips wide, the others 1000, and the grid shows two scrollable columns.
class FrmTable : public RecordingForm {
 public:
  TextBox Text1{this, "Text1"};
  Grid Grid1{this, "Grid1"};

  // The handlers set here capture this and write to the same events list as recordEvents, so the
  // order of entries across both controls is the order in which the handlers ran.
  FrmTable() : RecordingForm("FrmTable") {
    recordEvents(Text1, events);
    recordEvents(Grid1, events);
    Grid1.onDblClick = [this] { events.push_back("Grid1.DblClick"); };
    Grid1.onRowColChange = [this] {
      // Row and Col are read when the handler runs, so the recorded numbers also prove that the
      // grid stores the new cell before it raises the event.
      events.push_back("RowColChange(" + numbers({float(Grid1.Row()), float(Grid1.Col())}) + ")");
    };
    Grid1.onMouseDown = [this](int button, int shift, float x, float y) {
      events.push_back("MouseDown(" + numbers({float(button), float(shift), x, y}) + ")");
    };
    Grid1.onMouseUp = [this](int button, int shift, float x, float y) {
      events.push_back("MouseUp(" + numbers({float(button), float(shift), x, y}) + ")");
    };
  }

 protected:
  // Rows and Cols are set before the widths so that columns 1 to 4 exist when the loop reaches
  // them.
  void design() override {
    Grid1.setRows(20);
    Grid1.setCols(5);
    Grid1.setColWidth(0, 300);
    for (int c = 1; c < 5; ++c) Grid1.setColWidth(c, 1000);
    // 2300 is 300 + 2 * 1000 and the height is six rows of 180, so the view fits exactly. The
    // furthest scroll positions expected below follow from it: top row 19 - 5 + 1 = 15 and left
    // column 4 - 2 + 1 = 3. A change of size here changes those numbers.
    Grid1.Move(0, 600, 2300, 6 * 180);
  }
};

// The current cell together with the first scrollable row and column shown, so one comparison
// catches both a wrong move and a wrong scroll. The literals in the tests rely on this member
// order.
struct Place {
  int row, col, topRow, leftCol;
  bool operator==(const Place&) const = default;
};

// GoogleTest finds this overload through the argument's namespace and prints a failing Place in
// words instead of raw bytes.
void PrintTo(const Place& p, std::ostream* os) {
  *os << "cell (" << p.row << "," << p.col << ") top " << p.topRow << " left " << p.leftCol;
}

Place placeOf(const Grid& g) {
  return {g.Row(), g.Col(), g.TopRow(), g.LeftCol()};
}

// The form is declared before the session, so it is destroyed after it and still exists while the
// session shuts down.
class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    showOnStart(s, form);
    // Drops the events of loading and showing. A test then sees just its own, starting with the
    // focus on Text1 and the current cell at (1,1).
    form.events.clear();
  }

  FrmTable form;
  host::Session s;
};

TEST_F(GridTest, ALoadStartsFromTheDesignWithoutRowColChange) {
  s.call([&] {
    form.Grid1.setRow(5);
    form.Grid1.setText(u"x");
    // Unloading must discard both the row and the text set above. The clear that follows removes
    // the RowColChange of setRow(5) and whatever the unload recorded.
    form.Unload();
    form.events.clear();
    form.Show();  // in the same event: unloading the only form would end the program
  });
  EXPECT_EQ(form.events, (Events{"Form_Load", "Form_Resize", "Form_Activate", "Text1.GotFocus"}));
  // The current cell went from row 5 back to row 1, the first one outside the fixed part, yet the
  // event list above holds no RowColChange for it.
  EXPECT_EQ(placeOf(form.Grid1), (Place{1, 1, 1, 1}));
  EXPECT_EQ(form.Grid1.Rows(), 20);
  EXPECT_EQ(form.Grid1.cellText(5, 1), u"");
}

struct MoveCase {
  // Also used as the test's name in the suite, so it must be unique there and hold no blanks or
  // punctuation.
  const char* name;
  std::function<void(Grid&)> act;  // on the program thread; "returned" is recorded after it
  Events expected;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.name;
}

class ProgramMove : public GridTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ProgramMove, RaisesRowColChangeInsideTheAssignmentOnlyOnARealMove) {
  s.call([&] {
    GetParam().act(form.Grid1);
    // The marker separates events raised inside the setters from later ones: a change that was
    // queued instead of raised at once would be listed after "returned".
    form.events.push_back("returned");
  });
  EXPECT_EQ(form.events, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramMove,
    ::testing::Values(
        MoveCase{"NewRow", [](Grid& g) { g.setRow(3); }, {"RowColChange(3,1)", "returned"}},
        MoveCase{"SameRow", [](Grid& g) { g.setRow(1); }, {"returned"}},
        MoveCase{"SameRowAndColTwice",
                 [](Grid& g) {
                   // From (1,1) this is the one real move. The repeated row and the column that is
                   // already 1 must add nothing.
                   g.setRow(4);
                   g.setRow(4);
                   g.setCol(1);
                 },
                 {"RowColChange(4,1)", "returned"}},
        MoveCase{"RowThenCol",
                 [](Grid& g) {
                   // Two assignments make two moves, so the handler also sees the cell in between,
                   // (2,1), before (2,3).
                   g.setRow(2);
                   g.setCol(3);
                 },
                 {"RowColChange(2,1)", "RowColChange(2,3)", "returned"}},
        MoveCase{"IntoTheFixedRowToWriteAHeader",
                 [](Grid& g) {
                   // A program may make a fixed cell current, which the keys never do in the cases
                   // below. Writing the text afterwards raises no RowColChange.
                   g.setRow(0);
                   g.setText(u"name");
                 },
                 {"RowColChange(0,1)", "returned"}},
        MoveCase{"TextOnly", [](Grid& g) { g.setText(u"x"); }, {"returned"}},
        MoveCase{"RowsCutTheCurrentRowOff",
                 [](Grid& g) {
                   g.setRow(9);
                   // Five rows are numbered 0 to 4, so current row 9 no longer exists. The grid
                   // pulls it back to the last row, 4, and reports that as a move.
                   g.setRows(5);
                 },
                 {"RowColChange(9,1)", "RowColChange(4,1)", "returned"}},
        MoveCase{"RowsKeepTheCurrentRow", [](Grid& g) { g.setRows(3); }, {"returned"}},
        MoveCase{"HandlerMovingAgainNests",
                 [](Grid& g) {
                   // Keeps a copy of the recording handler, because the next assignment replaces
                   // it on the grid.
                   auto record = g.onRowColChange;
                   g.onRowColChange = [&g, record] {
                     record();
                     // The inner assignment raises the event again before the outer handler has
                     // returned. The test for column 2 ends the recursion: the nested call finds
                     // column 3 and moves no further.
                     if (g.Col() == 2) g.setCol(3);
                   };
                   g.setCol(2);
                 },
                 {"RowColChange(1,2)", "RowColChange(1,3)", "returned"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, ProgramMovesNeitherScrollNorTouchTheSelection) {
  s.call([&] {
    // The selection is set before the moves, so a move that collapsed it to the current cell would
    // show in the checks below.
    form.Grid1.setSelStartRow(2);
    form.Grid1.setSelEndRow(4);
    form.Grid1.setRow(15);
    form.Grid1.setCol(4);
  });
  // Row 15 and column 4 lie outside the shown rows 1 to 5 and columns 1 to 2, but the top row and
  // left column stay at 1.
  EXPECT_EQ(placeOf(form.Grid1), (Place{15, 4, 1, 1}));
  EXPECT_EQ(form.Grid1.SelStartRow(), 2);
  EXPECT_EQ(form.Grid1.SelEndRow(), 4);
}

struct GridKeyCase {
  const char* name;
  Place start;  // set by program; TopRow and LeftCol too
  std::vector<const char*> keys;
  Place end;
  // Counts real moves, not keys: a key stopped at an edge adds nothing, while five Downs from row
  // 1 to row 6 give 5.
  int rowColChanges;
};

void PrintTo(const GridKeyCase& c, std::ostream* os) {
  *os << c.name;
}

class KeyMove : public GridTest, public ::testing::WithParamInterface<GridKeyCase> {};

TEST_P(KeyMove, MovesWithinTheScrollablePartAndKeepsTheCellShown) {
  const GridKeyCase& c = GetParam();
  s.call([&] {
    Grid& g = form.Grid1;
    // Assigning the cell does not scroll, so these two values stay as given even when the case
    // starts with its cell out of view, such as row 15 with top row 1.
    g.setTopRow(c.start.topRow);
    g.setLeftCol(c.start.leftCol);
    g.setRow(c.start.row);
    g.setCol(c.start.col);
    // Without the focus the keys would go to Text1, which has it after the load.
    g.SetFocus();
  });
  // The setup itself raises RowColChange for the start cell, which must not be counted with the
  // keys' moves.
  form.events.clear();
  for (const char* k : c.keys) s.key(k);
  // The view scrolls just far enough. Row 6 in a view of five rows needs top row 6 - 5 + 1 = 2,
  // and row 15 needs 11. A page is those five rows: PageDown takes row 2 to 7 and top row 1 to 6,
  // but from row 17 it stops at 19 with the top row still 15.
  EXPECT_EQ(placeOf(form.Grid1), c.end);
  // Filters by prefix because the grid's key events are recorded in the same list.
  EXPECT_EQ(std::count_if(form.events.begin(), form.events.end(),
                          [](const std::string& e) { return e.starts_with("RowColChange"); }),
            c.rowColChanges);
  // The user's move selects the new cell alone.
  EXPECT_EQ(form.Grid1.SelStartRow(), c.end.row);
  // This holds even when the key could not move. In DownAtTheLastRow the program set row 19
  // without touching the selection, so the key itself must have selected that cell.
  EXPECT_EQ(form.Grid1.SelEndRow(), c.end.row);
  EXPECT_EQ(form.Grid1.SelStartCol(), c.end.col);
  EXPECT_EQ(form.Grid1.SelEndCol(), c.end.col);
}

// Five scrollable rows and two scrollable columns are shown (rows 1-19, columns 1-4 scroll).
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyMove,
    ::testing::Values(
        GridKeyCase{"Down", {1, 1, 1, 1}, {"Down"}, {2, 1, 1, 1}, 1},
        GridKeyCase{"UpAtTheFirstScrollableRow", {1, 1, 1, 1}, {"Up"}, {1, 1, 1, 1}, 0},
        GridKeyCase{"LeftStopsBeforeTheFixedColumn", {1, 1, 1, 1}, {"Left"}, {1, 1, 1, 1}, 0},
        GridKeyCase{"DownAtTheLastRow", {19, 2, 15, 1}, {"Down"}, {19, 2, 15, 1}, 0},
        GridKeyCase{"RightAtTheLastColumn", {3, 4, 1, 3}, {"Right"}, {3, 4, 1, 3}, 0},
        GridKeyCase{"DownPastTheShownRowsScrollsByOne",
                    {1, 1, 1, 1},
                    {"Down", "Down", "Down", "Down", "Down"},
                    {6, 1, 2, 1},
                    5},
        GridKeyCase{"UpAboveTheTopRowScrollsByOne", {6, 1, 6, 1}, {"Up"}, {5, 1, 5, 1}, 1},
        GridKeyCase{"RightPastTheShownColumns", {1, 2, 1, 1}, {"Right"}, {1, 3, 1, 2}, 1},
        GridKeyCase{"EndGoesToTheLastColumn", {2, 1, 1, 1}, {"End"}, {2, 4, 1, 3}, 1},
        GridKeyCase{"HomeGoesToTheFirstScrollableColumn", {2, 4, 1, 3}, {"Home"}, {2, 1, 1, 1}, 1},
        GridKeyCase{"CtrlEndGoesToTheLastCell", {2, 1, 1, 1}, {"Ctrl+End"}, {19, 4, 15, 3}, 1},
        GridKeyCase{"CtrlHomeGoesToTheFirstCell", {19, 4, 15, 3}, {"Ctrl+Home"}, {1, 1, 1, 1}, 1},
        GridKeyCase{"PageDownMovesAndScrollsAPage", {2, 1, 1, 1}, {"PageDown"}, {7, 1, 6, 1}, 1},
        GridKeyCase{
            "PageDownNearTheEndStopsAtTheLastRow", {17, 1, 15, 1}, {"PageDown"}, {19, 1, 15, 1}, 1},
        GridKeyCase{"PageUpMovesAndScrollsAPage", {8, 1, 6, 1}, {"PageUp"}, {3, 1, 1, 1}, 1},
        GridKeyCase{"PageUpAtTheTop", {1, 1, 1, 1}, {"PageUp"}, {1, 1, 1, 1}, 0},
        GridKeyCase{"DownFromTheHeaderRow", {0, 2, 1, 1}, {"Down"}, {1, 2, 1, 1}, 1},
        GridKeyCase{"ACellSetOutOfViewIsScrolledToByTheNextKey",
                    {15, 1, 1, 1},
                    {"Right"},
                    {15, 2, 11, 1},
                    1}),
    [](const auto& info) { return std::string(info.param.name); });

// Column 2, 5000 twips, is wider than the 2000 the scrollable columns have: shown from where it
// starts, it keeps column 1 in view; reached from the right it is scrolled to the left edge.
TEST_F(GridTest, AColumnWiderThanTheViewIsShownWhereItStarts) {
  s.call([&] {
    form.Grid1.setColWidth(2, 5000);
    form.Grid1.SetFocus();
  });
  std::vector<Place> places;
  // The first Right reaches column 2, which starts 1000 twips into the view, so nothing scrolls.
  // The second needs left column 3, since columns 2 and 3 together take 6000 twips. Left then
  // finds column 2 before the left edge and makes it the left column.
  for (const char* k : {"Right", "Right", "Left"}) {
    s.key(k);
    places.push_back(placeOf(form.Grid1));
  }
  EXPECT_EQ(places, (std::vector<Place>{{1, 2, 1, 1}, {1, 3, 1, 3}, {1, 2, 1, 2}}));
}

TEST_F(GridTest, AKeyMovesTheCellBetweenKeyDownAndKeyUpAndTypesNothing) {
  s.call([&] { form.Grid1.SetFocus(); });
  form.events.clear();
  s.key("Down");
  s.key("A");
  // The move is the grid's own reaction to the key and comes after the KeyDown handler. The letter
  // goes through all three key events but leaves the cell's text alone.
  EXPECT_EQ(form.events,
            (Events{"Grid1.KeyDown(40,0)", "RowColChange(2,1)", "Grid1.KeyUp(40,0)",
                    "Grid1.KeyDown(65,0)", "Grid1.KeyPress(97)", "Grid1.KeyUp(65,0)"}));
  EXPECT_EQ(form.Grid1.Text(), u"");
}

TEST_F(GridTest, AKeyDownHandlerThatClearsTheCodeStopsTheMove) {
  s.call([&] {
    form.Grid1.SetFocus();
    // The code is passed by reference, and the grid acts on what the handler leaves in it. This
    // assignment also replaces the recording handler for the rest of the test.
    form.Grid1.onKeyDown = [](int& keyCode, int&) { keyCode = 0; };
  });
  s.key("Down");
  EXPECT_EQ(form.Grid1.Row(), 1);
}

struct BadValue {
  const char* name;
  std::function<void(Grid&)> act;
};

void PrintTo(const BadValue& c, std::ostream* os) {
  *os << c.name;
}

class InvalidValue : public GridTest, public ::testing::WithParamInterface<BadValue> {};

// The cases sit on the edges of the valid ranges: rows run from 0 to 19, so 20 is the first one
// refused, TopRow may not be below FixedRows, and Rows must stay greater than FixedRows.
TEST_P(InvalidValue, Raises380AndChangesNothing) {
  Grid& g = form.Grid1;
  s.call([&] {
    // Row, column and top row leave their values at load, so a setter that reset them while
    // refusing its argument would be noticed.
    g.setRow(3);
    g.setCol(2);
    g.setTopRow(2);
  });
  form.events.clear();
  try {
    // Called directly and not through the session's call, which writes a runtime error to its log,
    // so that the exception reaches the catch below.
    GetParam().act(g);
    // Reached when the value was accepted. It records a failure without leaving the test, so the
    // state checks below still run.
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 380);
  }
  EXPECT_EQ(placeOf(g), (Place{3, 2, 2, 1}));
  EXPECT_EQ(g.Rows(), 20);
  EXPECT_EQ(g.Cols(), 5);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.FixedCols(), 1);
  // A refused value must raise no event either, so the check has to come before the state is
  // changed.
  EXPECT_EQ(form.events, Events{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvalidValue,
    ::testing::Values(BadValue{"RowBelowZero", [](Grid& g) { g.setRow(-1); }},
                      BadValue{"RowPastTheLast", [](Grid& g) { g.setRow(20); }},
                      BadValue{"ColPastTheLast", [](Grid& g) { g.setCol(5); }},
                      BadValue{"TopRowInTheFixedPart", [](Grid& g) { g.setTopRow(0); }},
                      BadValue{"TopRowPastTheLast", [](Grid& g) { g.setTopRow(20); }},
                      BadValue{"LeftColInTheFixedPart", [](Grid& g) { g.setLeftCol(0); }},
                      BadValue{"LeftColPastTheLast", [](Grid& g) { g.setLeftCol(5); }},
                      BadValue{"RowsNotAboveTheFixedRows", [](Grid& g) { g.setRows(1); }},
                      BadValue{"ColsNotAboveTheFixedCols", [](Grid& g) { g.setCols(1); }},
                      BadValue{"FixedRowsAllTheRows", [](Grid& g) { g.setFixedRows(20); }},
                      BadValue{"FixedColsBelowZero", [](Grid& g) { g.setFixedCols(-1); }},
                      BadValue{"ColWidthOfNoColumn", [](Grid& g) { g.ColWidth(5); }},
                      BadValue{"NegativeColWidth", [](Grid& g) { g.setColWidth(1, -1); }},
                      BadValue{"RowHeightOfNoRow", [](Grid& g) { g.setRowHeight(20, 100); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, SelectionBoundsAreKeptInsideTheGrid) {
  Grid& g = form.Grid1;
  s.call([&] {
    // Unlike Row and Col, the selection bounds accept values outside the grid and clamp them: -3
    // becomes 0, 99 becomes 19 and column 7 becomes 4. The lower limit is 0, so fixed cells can be
    // selected.
    g.setSelStartRow(-3);
    g.setSelEndRow(99);
    g.setSelStartCol(-1);
    g.setSelEndCol(7);
    g.setHighLight(false);
  });
  EXPECT_EQ(g.SelStartRow(), 0);
  EXPECT_EQ(g.SelEndRow(), 19);
  EXPECT_EQ(g.SelStartCol(), 0);
  EXPECT_EQ(g.SelEndCol(), 4);
  EXPECT_FALSE(g.HighLight());
  // Removing rows clamps the stored selection too: with six rows the end goes from 19 to 5.
  s.call([&] { g.setRows(6); });
  EXPECT_EQ(g.SelEndRow(), 5);
}

TEST_F(GridTest, ResizingKeepsTheCellsThatStay) {
  Grid& g = form.Grid1;
  s.call([&] {
    g.setRow(2);
    g.setCol(3);
    g.setText(u"kept");
    // The column is still 3, so the text "cut" goes to (5,3), in a row that the next resize
    // removes.
    g.setRow(5);
    g.setText(u"cut");
    g.setRows(4);
    // Growing again must give empty rows, not bring back the old text of row 5. The current row
    // stays at 3, where the cut to four rows put it.
    g.setRows(8);
    // One more column must not shift the texts of the existing cells or reset the widths already
    // set.
    g.setCols(6);
  });
  EXPECT_EQ(g.cellText(2, 3), u"kept");
  EXPECT_EQ(g.cellText(5, 3), u"");
  EXPECT_EQ(g.ColWidth(4), 1000);
  EXPECT_EQ(g.Row(), 3);
}

TEST_F(GridTest, UnsetRowHeightsFollowTheFont) {
  Grid& g = form.Grid1;
  s.call([&] {
    g.setRowHeight(0, 400);
    // A point is 20 twips, so 12 points make a line of 240. Row 0 keeps its explicit 400 and stops
    // following the font.
    g.setFontSize(12);
  });
  EXPECT_EQ(g.RowHeight(0), 400);
  EXPECT_EQ(g.RowHeight(1), 240);
}

TEST_F(GridTest, FixedCountsScrollBackToTheFirstScrollableRowAndColumn) {
  Grid& g = form.Grid1;
  s.call([&] {
    g.setTopRow(5);
    g.setLeftCol(3);
    // Row 5 would still be a valid top row without fixed rows, yet the grid goes back to row 0. In
    // the same way two fixed columns set the left column to 2.
    g.setFixedRows(0);
    g.setFixedCols(2);
  });
  EXPECT_EQ(g.TopRow(), 0);
  EXPECT_EQ(g.LeftCol(), 2);
}

// x and y are the middle of the cell in twips from the grid's top-left corner.
TEST_F(GridTest, ClickOnACellFocusesMovesThenRaisesMouseDownMouseUpAndClick) {
  // x is 300 + 1000 + 500 = 1800 and y is 3 * 180 + 90 = 630. The cell has already changed when
  // MouseDown runs, so its handler can read the clicked cell from Row and Col.
  s.click(form.Grid1, 3, 2);
  EXPECT_EQ(form.events,
            (Events{"Text1.LostFocus", "Grid1.GotFocus", "RowColChange(3,2)",
                    "MouseDown(1,0,1800,630)", "MouseUp(1,0,1800,630)", "Grid1.Click"}));
  EXPECT_EQ(form.Grid1.SelStartRow(), 3);
  EXPECT_EQ(form.Grid1.SelEndCol(), 2);
  form.events.clear();
  // The grid has the focus and the cell is current, so the second click leaves just the mouse
  // events and Click.
  s.click(form.Grid1, 3, 2);
  EXPECT_EQ(form.events,
            (Events{"MouseDown(1,0,1800,630)", "MouseUp(1,0,1800,630)", "Grid1.Click"}));
}

TEST_F(GridTest, ClickOnAFixedCellMovesNothing) {
  s.click(form.Grid1, 0, 2);
  EXPECT_EQ(form.events, (Events{"Text1.LostFocus", "Grid1.GotFocus", "MouseDown(1,0,1800,90)",
                                 "MouseUp(1,0,1800,90)", "Grid1.Click"}));
  EXPECT_EQ(form.Grid1.Row(), 1);
}

TEST_F(GridTest, ClickOnACellOutOfViewScrollsItIn) {
  s.click(form.Grid1, 12, 4);
  // The click scrolls no further than needed: top row 12 - 5 + 1 = 8 and left column 3. The cell
  // is then the fifth scrollable row shown, and its middle is at 180 + 4 * 180 + 90 = 990.
  EXPECT_EQ(placeOf(form.Grid1), (Place{12, 4, 8, 3}));
  EXPECT_EQ(form.events[3], "MouseDown(1,0,1800,990)");
}

TEST_F(GridTest, DoubleClickAndRightClick) {
  s.dblclick(form.Grid1, 2, 1);
  // The second press raises DblClick in place of a second MouseDown, and its release gives a
  // MouseUp without another Click.
  EXPECT_EQ(form.events, (Events{"Text1.LostFocus", "Grid1.GotFocus", "RowColChange(2,1)",
                                 "MouseDown(1,0,800,450)", "MouseUp(1,0,800,450)", "Grid1.Click",
                                 "Grid1.DblClick", "MouseUp(1,0,800,450)"}));
  form.events.clear();
  // Takes the focus away from the grid first, so the list below also shows that a right click does
  // not bring it back. It raises no Click and leaves row 2 current.
  s.call([&] { form.Text1.SetFocus(); });
  form.events.clear();
  s.rclick(form.Grid1, 4, 1);
  EXPECT_EQ(form.events, (Events{"MouseDown(2,0,800,810)", "MouseUp(2,0,800,810)"}));
  EXPECT_EQ(form.Grid1.Row(), 2);
}

TEST_F(GridTest, AClickWithoutACellIsOnTheCurrentCell) {
  s.call([&] { form.Grid1.setRow(2); });
  form.events.clear();
  // The current cell is (2,1), whose middle is at x 300 + 500 = 800 and y 2 * 180 + 90 = 450.
  s.click(form.Grid1);
  s.rclick(form.Grid1);
  EXPECT_EQ(form.events, (Events{"Text1.LostFocus", "Grid1.GotFocus", "MouseDown(1,0,800,450)",
                                 "MouseUp(1,0,800,450)", "Grid1.Click", "MouseDown(2,0,800,450)",
                                 "MouseUp(2,0,800,450)"}));
}

TEST_F(GridTest, CellsOutsideTheGridAndCellsOfOtherControlsAreUndeliverable) {
  EXPECT_THROW(s.click(form.Grid1, 20, 1), host::Undeliverable);
  EXPECT_THROW(s.dblclick(form.Grid1, 1, 5), host::Undeliverable);
  // An address with a cell needs a grid and two numbers. One without a cell, as in the last of
  // these checks, is valid and just yields no value.
  EXPECT_THROW(s.gridCell("FrmTable.Text1(1,2)"), host::Undeliverable);
  EXPECT_THROW(s.gridCell("FrmTable.Grid1(1,x)"), host::Undeliverable);
  EXPECT_FALSE(s.gridCell("FrmTable.Grid1").has_value());
  // A disabled grid refuses even an existing cell, and Row shows that none of the refused clicks
  // moved anything.
  s.call([&] { form.Grid1.setEnabled(false); });
  EXPECT_THROW(s.click(form.Grid1, 1, 1), host::Undeliverable);
  EXPECT_EQ(form.Grid1.Row(), 1);
}

// A script clicks a cell by its address; the handlers speak what they see.
TEST(GridScript, ClickAddressesACellAndPrintReadsTheGrid) {
  FrmTable form;
  // Replaces the recording handler. Text put on the clipboard goes to the speech stream, which
  // makes the order of the handlers visible in the script's output.
  form.Grid1.onRowColChange = [&form] {
    Clipboard::SetText(u"cell " + numberText(form.Grid1.Row()) + u"," +
                       numberText(form.Grid1.Col()));
  };
  form.Grid1.onClick = [] { Clipboard::SetText(u"click"); };
  // The click says "cell 4,3" and "click", and Up says "cell 3,3". The double click is on the
  // fixed row, so it says "click" alone and both prints still give 3.
  std::istringstream script(
      "click FrmTable.Grid1(4,3)\n"
      "key Up\n"
      "dblclick FrmTable.Grid1(0,1)\n"
      "print FrmTable.Grid1.Row\n"
      "print FrmTable.Grid1.SelStartRow\n"
      "click FrmTable.Grid1(30,1)\n");
  std::ostringstream speech, errors;
  int status = host::runScript(
      {}, [&] { form.Show(); }, script, speech, errors);
  // The last command names a row that does not exist, so the run ends with status 1, while the
  // output of the commands before it is kept.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(speech.str(),
            "cell 4,3\nclick\ncell 3,3\nclick\nFrmTable.Grid1.Row=3\n"
            "FrmTable.Grid1.SelStartRow=3\n");
  EXPECT_EQ(errors.str(), "line 6: click FrmTable.Grid1(30,1): no cell (30,1) in FrmTable.Grid1\n");
}

}  // namespace
}  // namespace zob_test
