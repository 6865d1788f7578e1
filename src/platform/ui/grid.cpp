/*
 * Keeps a table of text cells and works out which of them the view shows, in twips, from row
 * heights and column widths. Program setters check or clamp their value, store it and call
 * changed(), while a change of current cell goes through moveTo, which raises RowColChange. Keys
 * and left clicks on scrollable cells go through userMoveTo, which clamps the target, scrolls,
 * collapses the selection and only then calls moveTo. Scrolling and paging share the helpers
 * below, which see rows and columns alike through an Axis. The cell, width and height arrays must
 * match the row and column counts, so reshape follows each change of those.
 */
#include "platform/ui/grid.h"

#include <algorithm>
#include <cmath>

#include "platform/error.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"

namespace platform::ui {
namespace {

constexpr int kDefaultColWidth = 600;
// Twips a cell keeps clear on each side of its text: more than a window's table draws (its focus
// frame's margin, a pixel, and the grid line).
constexpr int kCellTextMargin = 75;
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

[[noreturn]] void invalidValue() {
  throw RuntimeError(err::kInvalidPropertyValue, "Invalid property value");
}

// The end (one past) of the run of indices shown from `first`: those whose sizes fit the space,
// and always `first` itself.
int shownEnd(int first, int count, int space, const std::function<int(int)>& size) {
  // With sizes of 300, a space of 1000 and first 1, the sum passes the space at index 4, so 4 is
  // returned and three rows count as shown.
  int used = 0;
  int i = first;
  for (; i < count; ++i) {
    used += size(i);
    if (used > space && i > first) break;
  }
  return i;
}

// Whether `index`, at or after `first`, is shown from `first`: it lies wholly in the space, or it
// is wider than the space and starts in it (scrolling further would hide what lies before it
// and still not show it whole); `first` itself always counts.
bool shownFrom(int first, int index, int space, const std::function<int(int)>& size) {
  // With a space of 1000 and 600 taken before it, a 600 wide column is not shown (it ends at
  // 1200), but a 1500 wide one is, as it starts at 600 and could never fit whole.
  int start = 0;
  for (int i = first; i < index; ++i) start += size(i);
  const int width = size(index);
  return index == first || start + width <= space || (width > space && start < space);
}

// The first scrollable index from which `index` is shown, as far right (down) as possible.
int firstShowing(int index, int lowest, int space, const std::function<int(int)>& size) {
  // Walks back from the target while the sizes before it still fit. With sizes of 300 and a space
  // of 1000, index 9 gives 7. A target larger than the space is returned itself.
  int first = index;
  int used = size(index);
  while (first - 1 >= lowest && used + size(first - 1) <= space) used += size(--first);
  return first;
}

// Twips from the start of the axis to the start of `index`: the fixed part, then the scrollable
// part from `first` on.
int offsetOf(int index, int fixed, int first, const std::function<int(int)>& size) {
  int offset = 0;
  for (int i = 0; i < std::min(index, fixed); ++i) offset += size(i);
  // Adds nothing for a fixed index, because `first` is never below the fixed count.
  for (int i = first; i < index; ++i) offset += size(i);
  return offset;
}

}  // namespace

Grid::Grid(Form* form, std::string name, int index) : Control(form, std::move(name), index) {
  reshape();
}

// Resizing keeps the surviving entries, so only new columns get the default width and only new
// rows the -1 that leaves their height to the font. Text and sizes cut off by shrinking are gone
// when the grid grows again.
void Grid::reshape() {
  cells_.resize(rows_);
  for (auto& row : cells_) row.resize(cols_);
  colWidths_.resize(cols_, kDefaultColWidth);
  rowHeights_.resize(rows_, -1);
}

void Grid::checkRow(int row) const {
  if (row < 0 || row >= rows_) invalidValue();
}

void Grid::checkCol(int col) const {
  if (col < 0 || col >= cols_) invalidValue();
}

void Grid::setRows(int rows) {
  if (rows <= fixedRows_) invalidValue();
  rows_ = rows;
  reshape();
  clampToGrid();
}

void Grid::setCols(int cols) {
  if (cols <= fixedCols_) invalidValue();
  cols_ = cols;
  reshape();
  clampToGrid();
}

// Needs no lower bounds: the counts stay above the fixed counts, so the last row and column are
// always scrollable. Cutting Rows from 10 to 4 with the current row at 7 moves it to 3.
void Grid::clampToGrid() {
  topRow_ = std::min(topRow_, rows_ - 1);
  leftCol_ = std::min(leftCol_, cols_ - 1);
  selStartRow_ = std::min(selStartRow_, rows_ - 1);
  selEndRow_ = std::min(selEndRow_, rows_ - 1);
  selStartCol_ = std::min(selStartCol_, cols_ - 1);
  selEndCol_ = std::min(selEndCol_, cols_ - 1);
  changed();
  // Comes last so that a RowColChange handler finds the scroll position and selection already
  // inside the new grid.
  moveTo(std::min(row_, rows_ - 1), std::min(col_, cols_ - 1));
}

void Grid::setFixedRows(int fixedRows) {
  if (fixedRows < 0 || fixedRows >= rows_) invalidValue();
  fixedRows_ = topRow_ = fixedRows;
  changed();
}

void Grid::setFixedCols(int fixedCols) {
  if (fixedCols < 0 || fixedCols >= cols_) invalidValue();
  fixedCols_ = leftCol_ = fixedCols;
  changed();
}

void Grid::setRow(int row) {
  checkRow(row);
  moveTo(row, col_);
}

void Grid::setCol(int col) {
  checkCol(col);
  moveTo(row_, col);
}

void Grid::moveTo(int row, int col) {
  // Also ends the recursion when a RowColChange handler sets the same cell again.
  if (row == row_ && col == col_) return;
  row_ = row;
  col_ = col;
  changed();
  raise(onRowColChange);
}

void Grid::setText(const platform::Text& text) {
  cells_[row_][col_] = text;
  changed();
}

const platform::Text& Grid::cellText(int row, int col) const {
  // An index outside the grid throws std::out_of_range here, not the RuntimeError of checkRow and
  // checkCol.
  return cells_.at(row).at(col);
}

int Grid::ColWidth(int col) const {
  checkCol(col);
  return colWidths_[col];
}

void Grid::setColWidth(int col, int twips) {
  checkCol(col);
  if (twips < 0) invalidValue();
  colWidths_[col] = twips;
  changed();
}

int Grid::RowHeight(int row) const {
  checkRow(row);
  // Zero is a height that was set, and such a row takes no space; only a negative entry falls
  // through to the font, so those rows follow later font changes.
  if (rowHeights_[row] >= 0) return rowHeights_[row];
  return static_cast<int>(currentTextMetrics().height(u"", Font{fontName_, fontSize_}));
}

int Grid::widthShowing(const platform::Text& text) const {
  const double width = currentTextMetrics().width(text, Font{fontName_, fontSize_});
  // Rounds up so that a fraction of a twip cannot cut the text: 812.3 gives 813 + 150 = 963.
  return static_cast<int>(std::ceil(width)) + 2 * kCellTextMargin;
}

void Grid::setRowHeight(int row, int twips) {
  checkRow(row);
  if (twips < 0) invalidValue();
  rowHeights_[row] = twips;
  changed();
}

void Grid::setTopRow(int row) {
  if (row < fixedRows_ || row >= rows_) invalidValue();
  topRow_ = row;
  changed();
}

void Grid::setLeftCol(int col) {
  if (col < fixedCols_ || col >= cols_) invalidValue();
  leftCol_ = col;
  changed();
}

void Grid::setSelStartRow(int row) {
  // Start and end are clamped separately and not put in order, so the start may lie after the end.
  selStartRow_ = std::clamp(row, 0, rows_ - 1);
  changed();
}

void Grid::setSelEndRow(int row) {
  selEndRow_ = std::clamp(row, 0, rows_ - 1);
  changed();
}

void Grid::setSelStartCol(int col) {
  selStartCol_ = std::clamp(col, 0, cols_ - 1);
  changed();
}

void Grid::setSelEndCol(int col) {
  selEndCol_ = std::clamp(col, 0, cols_ - 1);
  changed();
}

void Grid::setHighLight(bool highLight) {
  highLight_ = highLight;
  changed();
}

void Grid::setFontName(const platform::Text& name) {
  fontName_ = name;
  changed();
}

void Grid::setFontSize(double size) {
  fontSize_ = size;
  changed();
}

Grid::Axis Grid::rowAxis() const {
  // The space turns negative when the fixed rows are higher than the grid; the helpers still count
  // the first scrollable row as shown. `first` and `space` are copies taken now, whereas `size`
  // reads the grid when called.
  int space = Height();
  for (int r = 0; r < fixedRows_; ++r) space -= RowHeight(r);
  return {rows_, fixedRows_, topRow_, space, [this](int r) { return RowHeight(r); }};
}

Grid::Axis Grid::colAxis() const {
  int space = Width();
  for (int c = 0; c < fixedCols_; ++c) space -= colWidths_[c];
  return {cols_, fixedCols_, leftCol_, space, [this](int c) { return colWidths_[c]; }};
}

void Grid::scrollIntoView(int row, int col) {
  auto firstFor = [](const Axis& axis, int index) {
    // A cell before the view becomes its first, one already shown leaves the view alone, and one
    // beyond it scrolls only as far as needed.
    if (index < axis.first) return index;
    if (shownFrom(axis.first, index, axis.space, axis.size)) return axis.first;
    return firstShowing(index, axis.fixed, axis.space, axis.size);
  };
  int top = row < fixedRows_ ? topRow_ : firstFor(rowAxis(), row);
  int left = col < fixedCols_ ? leftCol_ : firstFor(colAxis(), col);
  if (top == topRow_ && left == leftCol_) return;
  topRow_ = top;
  leftCol_ = left;
  changed();
}

void Grid::userMoveTo(int row, int col) {
  row = std::clamp(row, fixedRows_, rows_ - 1);
  col = std::clamp(col, fixedCols_, cols_ - 1);
  scrollIntoView(row, col);
  // The selection collapses even when the clamped cell is the current one, and before moveTo, so
  // that a RowColChange handler sees the new selection.
  selStartRow_ = selEndRow_ = row;
  selStartCol_ = selEndCol_ = col;
  changed();
  moveTo(row, col);
}

// A page is the rows shown from TopRow; the view scrolls by a page as far as the rows go, and
// the current row moves by a page.
void Grid::pageMove(int step) {
  Axis rows = rowAxis();
  int page = shownEnd(topRow_, rows_, rows.space, rows.size) - topRow_;
  // TopRow may have been set beyond the last full page; the max then keeps PageDown from scrolling
  // back. With 20 rows of 300, one fixed, and a space of 1000, a page is 3 and the last top is 17,
  // so PageDown from 16 stops at 17.
  int lastTop = std::max(topRow_, firstShowing(rows_ - 1, fixedRows_, rows.space, rows.size));
  int top = std::clamp(topRow_ + step * page, fixedRows_, lastTop);
  if (top != topRow_) {
    topRow_ = top;
    changed();
  }
  userMoveTo(row_ + step * page, col_);
}

void Grid::ownKeyDown(int keyCode, int shift) {
  bool ctrl = shift & shiftMask::kCtrl;
  // Targets may lie one step outside the scrollable part, since userMoveTo clamps them.
  switch (keyCode) {
    case key::kUp:
      userMoveTo(row_ - 1, col_);
      break;
    case key::kDown:
      userMoveTo(row_ + 1, col_);
      break;
    case key::kLeft:
      userMoveTo(row_, col_ - 1);
      break;
    case key::kRight:
      userMoveTo(row_, col_ + 1);
      break;
    case key::kHome:
      userMoveTo(ctrl ? fixedRows_ : row_, fixedCols_);
      break;
    case key::kEnd:
      userMoveTo(ctrl ? rows_ - 1 : row_, cols_ - 1);
      break;
    case key::kPageUp:
      pageMove(-1);
      break;
    case key::kPageDown:
      pageMove(1);
      break;
    default:
      break;
  }
}

// The result depends on the scroll position. With columns of 600, one fixed and LeftCol 3, column
// 4 has its middle at 600 + 600 + 300 = 1500.
Grid::Point Grid::middleOf(int row, int col) const {
  Axis rows = rowAxis();
  Axis cols = colAxis();
  int y = offsetOf(row, rows.fixed, rows.first, rows.size);
  int x = offsetOf(col, cols.fixed, cols.first, cols.size);
  return {static_cast<float>(x + cols.size(col) / 2.0),
          static_cast<float>(y + rows.size(row) / 2.0)};
}

Grid::Point Grid::press(int button, int row, int col) {
  scrollIntoView(row, col);
  // Set before any event is raised, so that RowColChange and MouseDown handlers can already read
  // it.
  mouseRow_ = row;
  if (button == kLeftButton && row >= fixedRows_ && col >= fixedCols_) userMoveTo(row, col);
  // Taken after the move, as a RowColChange handler may have scrolled. The caller passes the same
  // point to release, so MouseUp reports where the press was even if MouseDown scrolls the grid.
  Point at = middleOf(row, col);
  // The lambda itself is never empty, so the handler is tested here; calling an empty
  // std::function would throw.
  if (onMouseDown) raise([&] { onMouseDown(button, 0, at.x, at.y); });
  return at;
}

void Grid::release(int button, Point at) {
  if (onMouseUp) raise([&] { onMouseUp(button, 0, at.x, at.y); });
}

void Grid::userClickCell(int row, int col) {
  release(kLeftButton, press(kLeftButton, row, col));
  raise(onClick);
}

void Grid::userDblClickCell(int row, int col) {
  Point at = press(kLeftButton, row, col);
  release(kLeftButton, at);
  raise(onClick);
  raise(onDblClick);
  // The second MouseUp has no MouseDown of its own and reuses the point of the first press.
  release(kLeftButton, at);
}

void Grid::userRightClickCell(int row, int col) {
  release(kRightButton, press(kRightButton, row, col));
}

std::optional<platform::Text> Grid::property(std::string_view name) const {
  struct Number {
    std::string_view name;
    int Grid::*member;
  };
  static constexpr Number kNumbers[] = {
      {"Rows", &Grid::rows_},
      {"Cols", &Grid::cols_},
      {"FixedRows", &Grid::fixedRows_},
      {"FixedCols", &Grid::fixedCols_},
      {"Row", &Grid::row_},
      {"Col", &Grid::col_},
      {"TopRow", &Grid::topRow_},
      {"LeftCol", &Grid::leftCol_},
      {"SelStartRow", &Grid::selStartRow_},
      {"SelEndRow", &Grid::selEndRow_},
      {"SelStartCol", &Grid::selStartCol_},
      {"SelEndCol", &Grid::selEndCol_},
  };
  for (const Number& n : kNumbers) {
    if (n.name == name) return numberText(this->*n.member);
  }
  // Text() is the grid's method, which hides the type of that name inside the class; hence
  // platform::Text elsewhere.
  if (name == "Text") return Text();
  if (name == "HighLight") return flagText(highLight_);
  if (name == "FontName") return fontName_;
  return Control::property(name);
}

void Grid::resetToDesign() {
  Control::resetToDesign();
  rows_ = cols_ = 2;
  fixedRows_ = fixedCols_ = 1;
  // Assigned directly rather than through moveTo, so a reset raises no RowColChange.
  row_ = col_ = topRow_ = leftCol_ = 1;
  mouseRow_ = 0;
  selStartRow_ = selEndRow_ = selStartCol_ = selEndCol_ = 1;
  highLight_ = true;
  fontName_.clear();
  fontSize_ = 9;
  // Emptied first because reshape keeps existing entries; otherwise old texts, widths and heights
  // would survive the reset.
  cells_.clear();
  colWidths_.clear();
  rowHeights_.clear();
  reshape();
}

}  // namespace platform::ui
