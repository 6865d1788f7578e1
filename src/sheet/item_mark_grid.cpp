#include "sheet/item_mark_grid.h"

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "sheet/sheet_state.h"
#include "speech/speech_state.h"
#include "storage/storage_state.h"

namespace zob {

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

std::vector<int> rowsMarked(const platform::ui::Grid& grid, const platform::Text& mark) {
  std::vector<int> items;
  for (int row = 0; row < grid.Rows(); ++row) {
    if (platform::Trim(grid.cellText(row, kMarkCol)) == mark) items.push_back(row);
  }
  return items;
}

}  // namespace zob
