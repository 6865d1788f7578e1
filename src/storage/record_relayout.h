#pragma once
// Records rebuilt in another layout, cell by cell, by the jobs that change item widths or a
// table's design. What happens to each cell is worked out once for the whole table, so the work
// on each record is only the moving of its bytes: cells that keep their bytes and their place
// next to each other are moved as one block.
//
// Each new item takes one cell of the old record (or none) and fits it into its new width as
// records.h appendFitted does: blanks after it or, keeping its last bytes, before it; a cut never
// leaves half a double-byte character. The bytes after the last item become blanks.

#include <string_view>
#include <vector>

#include "storage/open_table.h"

namespace zob {

// Where one item of the new layout takes its bytes from and how it fits them.
struct CellMove {
  int start = 1;          // 1-based, in the old record's data
  int width = 0;          // bytes of the old cell; 0: a new item, blanks only
  int newWidth = 0;       // bytes of the item in the new layout
  bool keepLast = false;  // a cell cut keeps its last bytes, a short one gets blanks before it
  bool trim = false;      // the cell's blanks at both ends go before it is fitted
};

class RecordRelayout {
 public:
  // The items of the new layout in order.
  explicit RecordRelayout(std::vector<CellMove> moves);

  // The data of `record` in the new layout, into `out` (254 bytes, its room reused). A cell of the
  // old layout that reaches past the 254 data bytes, or past the end of a shorter record, is
  // taken as far as it goes.
  void apply(std::string_view record, Bytes& out) const;
  // The same over the 254 bytes from `data`, for a record built in place.
  void apply(std::string_view record, char* data) const;

 private:
  std::vector<CellMove> moves_;
  // The same with runs of cells that keep their bytes joined: for records holding their 254
  // data bytes, where every such cell is whole.
  std::vector<CellMove> joined_;
};

}  // namespace zob
