#include "storage/record_relayout.h"

#include <algorithm>
#include <utility>

#include "storage/records.h"

namespace zob {
namespace {

// A cell that goes over unchanged when the record holds it whole.
bool keepsItsBytes(const CellMove& m) {
  return !m.trim && m.width > 0 && m.width == m.newWidth && m.start >= 1 &&
         m.start - 1 + m.width <= kRecordDataBytes;
}

bool followsInPlace(const CellMove& before, const CellMove& next) {
  return keepsItsBytes(before) && keepsItsBytes(next) && next.start == before.start + before.width;
}

std::vector<CellMove> joinCellsKeepingTheirBytes(const std::vector<CellMove>& moves) {
  std::vector<CellMove> joined;
  for (const CellMove& m : moves) {
    if (!joined.empty() && followsInPlace(joined.back(), m)) {
      joined.back().width += m.width;
      joined.back().newWidth += m.newWidth;
    } else {
      joined.push_back(m);
    }
  }
  return joined;
}

int widthOfAll(const std::vector<CellMove>& moves) {
  int width = 0;
  for (const CellMove& m : moves) width += std::max(m.newWidth, 0);
  return width;
}

}  // namespace

RecordRelayout::RecordRelayout(std::vector<CellMove> moves)
    : moves_(std::move(moves)),
      joined_(joinCellsKeepingTheirBytes(moves_)),
      room_(std::max(widthOfAll(moves_), kRecordDataBytes)) {}

void RecordRelayout::apply(std::string_view record, Bytes& out) const {
  // Built in place: items reaching past the data are cut off at the end.
  out.resize(room_);
  char* cell = out.data();
  for (const CellMove& m :
       record.size() >= static_cast<size_t>(kRecordDataBytes) ? joined_ : moves_) {
    std::string_view text = cellView(record, m.start, m.width);
    const size_t width = std::max(m.newWidth, 0);
    fitInto(cell, m.trim ? trimBlanks(text) : text, width, m.keepLast);
    cell += width;
  }
  std::fill(cell, out.data() + room_, ' ');
  out.resize(kRecordDataBytes);
}

}  // namespace zob
