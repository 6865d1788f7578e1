#pragma once
// The grid control: a table of text cells with fixed rows at the top and fixed columns at the
// left, one current cell (Row, Col) that Text reads and writes, a rectangular selection with
// HighLight, and a scrollable part whose first shown row and column are TopRow and LeftCol.
//
// - Every property given a row or column out of the grid, and TopRow/LeftCol in the fixed part,
//   throw RuntimeError 380 and change nothing; so do Rows/Cols not above the fixed counts and
//   FixedRows/FixedCols not below Rows/Cols. The selection bounds are clamped into the grid.
//   Setting FixedRows (FixedCols) scrolls back to the first scrollable row (column).
// - RowColChange fires inside any change of the current cell (by the program, by a key, by a
//   click, or by Rows/Cols cutting it off), and never when the cell stays the same. The program
//   may put the current cell into the fixed part (to write headers); it then neither scrolls nor
//   touches the selection.
// - Keys (on the focused grid): arrows move by one cell, Home/End to the first scrollable or the
//   last column, Ctrl+Home/Ctrl+End to the first scrollable or the last cell, PageUp/PageDown by
//   a page, always within the scrollable part. The grid takes no typing.
// - The user's moves (keys, clicks) collapse the selection to the new cell and scroll just enough
//   to show it: a row is shown when it fits below the fixed rows within Height by RowHeight, a
//   column when it fits right of the fixed columns within Width by ColWidth; one wider (higher)
//   than that space is shown when it starts in it, so that the columns before it stay in view;
//   at least one scrollable row and column always count as shown. A page is the rows shown from
//   TopRow.
// - A mouse click on a cell scrolls it into view; on a scrollable cell it makes it current. Then
//   MouseDown, MouseUp (button, shift, and x/y of the cell's middle in twips from the grid's
//   top-left) and Click follow; a double click adds DblClick and a second MouseUp. A right click
//   gives MouseDown and MouseUp with button 2 and moves nothing.
// Row heights not set follow the font (the host's line height of the grid's font); columns are 600
// twips wide until set.

#include <vector>

#include "platform/ui/control.h"

namespace platform::ui {

class Grid : public Control {
 public:
  Grid(Form* form, std::string name, int index = -1);

  int Rows() const { return rows_; }
  void setRows(int rows);
  int Cols() const { return cols_; }
  void setCols(int cols);
  int FixedRows() const { return fixedRows_; }
  void setFixedRows(int fixedRows);
  int FixedCols() const { return fixedCols_; }
  void setFixedCols(int fixedCols);

  int Row() const { return row_; }
  void setRow(int row);
  int Col() const { return col_; }
  void setCol(int col);
  const platform::Text& Text() const { return cellText(row_, col_); }
  void setText(const platform::Text& text);

  int ColWidth(int col) const;  // twips
  void setColWidth(int col, int twips);
  int RowHeight(int row) const;  // twips
  void setRowHeight(int row, int twips);
  int TopRow() const { return topRow_; }
  void setTopRow(int row);
  int LeftCol() const { return leftCol_; }
  void setLeftCol(int col);

  int SelStartRow() const { return selStartRow_; }
  void setSelStartRow(int row);
  int SelEndRow() const { return selEndRow_; }
  void setSelEndRow(int row);
  int SelStartCol() const { return selStartCol_; }
  void setSelStartCol(int col);
  int SelEndCol() const { return selEndCol_; }
  void setSelEndCol(int col);
  bool HighLight() const { return highLight_; }
  void setHighLight(bool highLight);

  const platform::Text& FontName() const { return fontName_; }
  void setFontName(const platform::Text& name);
  double FontSize() const { return fontSize_; }
  void setFontSize(double size);

  // The width in twips of a column that shows `text` whole: the text measured in the grid's font
  // and the margin a cell keeps on either side of its text.
  int widthShowing(const platform::Text& text) const;

  // Any cell's text, for hosts and checks; row and column must lie in the grid.
  const platform::Text& cellText(int row, int col) const;

  // The row of the cell the mouse last pressed (0 before any press): a right press moves
  // nothing, so its handler finds the row it was on here.
  int MouseRow() const { return mouseRow_; }

  std::function<void()> onRowColChange;
  std::function<void(int button, int shift, float x, float y)> onMouseDown;
  // Hides Control::onMouseUp: the grid's carries the shift state and the position too.
  std::function<void(int button, int shift, float x, float y)> onMouseUp;

  // What the mouse does on a cell, which must lie in the grid; the runtime has moved the focus
  // here first for a left click. A click without a cell is one on the current cell.
  void userClickCell(int row, int col);
  void userDblClickCell(int row, int col);
  void userRightClickCell(int row, int col);
  void userClick() override { userClickCell(row_, col_); }
  void userDblClick() override { userDblClickCell(row_, col_); }
  void userRightClick() override { userRightClickCell(row_, col_); }

  bool takesFocus() const override { return true; }
  void ownKeyDown(int keyCode, int shift) override;
  std::optional<platform::Text> property(std::string_view name) const override;
  void resetToDesign() override;

 private:
  struct Point {
    float x, y;
  };
  // Rows or columns as the scrolling sees them.
  struct Axis {
    int count, fixed, first;  // first: TopRow or LeftCol
    int space;                // twips for the scrollable part
    std::function<int(int)> size;
  };

  void checkRow(int row) const;  // RuntimeError 380 outside the grid
  void checkCol(int col) const;
  void moveTo(int row, int col);          // raises RowColChange on a real move
  void userMoveTo(int row, int col);      // clamped into the scrollable part; shown; selected
  void scrollIntoView(int row, int col);  // only along the axes where the cell scrolls
  Axis rowAxis() const;
  Axis colAxis() const;
  void pageMove(int step);                    // PageDown 1, PageUp -1
  Point middleOf(int row, int col) const;     // twips from the grid's top-left
  Point press(int button, int row, int col);  // scroll, move, MouseDown; where it pressed
  void release(int button, Point at);
  void reshape();      // cells, widths and heights to Rows x Cols
  void clampToGrid();  // after Rows or Cols changed; may move the current cell

  int rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1;
  int row_ = 1, col_ = 1, topRow_ = 1, leftCol_ = 1;
  int mouseRow_ = 0;
  int selStartRow_ = 1, selEndRow_ = 1, selStartCol_ = 1, selEndCol_ = 1;
  bool highLight_ = true;
  platform::Text fontName_;
  double fontSize_ = 9;
  std::vector<std::vector<platform::Text>> cells_;  // [row][col]
  std::vector<int> colWidths_;
  std::vector<int> rowHeights_;  // -1 where the font decides
};

}  // namespace platform::ui
