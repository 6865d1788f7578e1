/*
 * Drives a two-column grid of items, a label and a mark per row, by keyboard and speech. Key
 * presses and releases go through one table, whose rows call back into the caller's ItemGridKeys
 * to mark or read out a row. The remaining functions fill the grid and read it back, relying on
 * the row number being the item number.
 */
#include "sheet/item_mark_grid.h"

#include <span>

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "sheet/sheet_state.h"
#include "speech/speech_state.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

namespace key = platform::ui::key;

enum class Stage { kDown, kUp };

struct ItemGridPress {
  int keyCode;
  int shift;
  const ItemGridKeys& grid;
};

bool gridIdle(const ItemGridPress& press) {
  return press.grid.busy == 0;
}

template <int group>
bool marksRow(const ItemGridPress& press) {
  press.grid.markRow(group);
  return true;
}

bool saysRow(const ItemGridPress& press) {
  press.grid.sayRow();
  return true;
}

// Within each stage the narrow ranges stand ahead of the 0 .. kLastKeyCode row, which covers their
// codes too. A press of an arrow or page key marks nothing, numeric pad 1 and 2 mark group 1 and
// 2, and other keys give group 0. Releasing an arrow key does read the row out, unless the grid is
// busy.
const KeyRow<ItemGridPress, Stage> kItemGridKeys[] = {
    {Stage::kDown, {key::kLeft, kAnyShift, key::kDown}, nullptr, saysNothing},
    {Stage::kDown, {key::kPageUp, kAnyShift, key::kPageDown}, nullptr, saysNothing},
    {Stage::kDown, {key::kNumPad1, kAnyShift}, nullptr, marksRow<1>},
    {Stage::kDown, {key::kNumPad1 + 1, kAnyShift}, nullptr, marksRow<2>},
    {Stage::kDown, {0, kAnyShift, kLastKeyCode}, nullptr, marksRow<0>},
    {Stage::kUp, {key::kPageUp, kAnyShift, key::kPageDown}, nullptr, saysNothing},
    {Stage::kUp, {0, kAnyShift, kLastKeyCode}, gridIdle, saysRow},
};

}  // namespace

bool itemGridKeyDown(int keyCode, int shift, const ItemGridKeys& grid) {
  return runKeys(std::span(kItemGridKeys), Stage::kDown, {keyCode, shift, grid});
}

bool itemGridKeyUp(int keyCode, int shift, const ItemGridKeys& grid) {
  return runKeys(std::span(kItemGridKeys), Stage::kUp, {keyCode, shift, grid});
}

KeyTableView itemGridKeyView() {
  return viewOf("an item grid", std::span(kItemGridKeys));
}

// Row 0 is item 0, so three items make four rows, 0 to 3. The current cell wanders while the rows
// are filled; busy is 1 for that time and 0 afterwards, whatever it was before.
void fillItemRows(platform::ui::Grid& grid, int& busy) {
  busy = 1;
  const StorageState& st = storage();
  const long unit = sheet().charWidthUnit;
  grid.setRows(st.itemCount + 1);
  grid.setCols(2);
  grid.setColWidth(kLabelCol, static_cast<int>(unit * 100));
  grid.setColWidth(kMarkCol, static_cast<int>(unit * 3));
  grid.setCol(kLabelCol);
  for (int item = 0; item <= st.itemCount; ++item) {
    grid.setRow(item);
    grid.setText(platform::Str(item) + u":" + st.itemName[item]);
  }
  grid.setCol(kMarkCol);
  grid.setRow(0);
  // What the grid highlights is the row it reads out first.
  grid.setSelStartRow(0);
  grid.setSelEndRow(0);
  busy = 0;
}

// Text() reads the current cell, so the column moves to the mark first and then back to the label;
// the row stays.
platform::Text markBackInLabel(platform::ui::Grid& grid, int& busy) {
  busy = 1;
  grid.setCol(kMarkCol);
  const platform::Text mark = platform::Trim(grid.Text());
  grid.setCol(kLabelCol);
  busy = 0;
  return mark;
}

platform::Text itemRowPhrase(const platform::ui::Grid& grid, const platform::Text& state,
                             const platform::Text& guide) {
  const SpeechState& sp = speech();
  return sp.talkTag2 + grid.cellText(grid.Row(), kLabelCol) + state + sp.talkPause + guide +
         sp.talkComma + u"ｺｳﾓｸｼﾃｲｸﾞﾘｯﾄﾞ";
}

// Cells are trimmed before the comparison but mark is not, so it must come without outer blanks.
// An empty mark collects the unmarked rows.
std::vector<int> rowsMarked(const platform::ui::Grid& grid, const platform::Text& mark) {
  std::vector<int> items;
  for (int row = 0; row < grid.Rows(); ++row) {
    if (platform::Trim(grid.cellText(row, kMarkCol)) == mark) items.push_back(row);
  }
  return items;
}

}  // namespace zob
