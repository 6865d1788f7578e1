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

// The cell as far as the data holds it, so that a record holding all its data bytes can be
// read without looking where it ends.
CellMove withinTheData(CellMove m) {
  m.start = std::clamp(m.start, 1, kRecordDataBytes + 1);
  m.width = std::clamp(m.width, 0, kRecordDataBytes + 1 - m.start);
  return m;
}

std::vector<CellMove> joinCellsKeepingTheirBytes(const std::vector<CellMove>& moves) {
  std::vector<CellMove> joined;
  for (const CellMove& m : moves) {
    if (!joined.empty() && followsInPlace(joined.back(), m)) {
      joined.back().width += m.width;
      joined.back().newWidth += m.newWidth;
    } else {
      joined.push_back(withinTheData(m));
    }
  }
  return joined;
}

}  // namespace

RecordRelayout::RecordRelayout(std::vector<CellMove> moves)
    : moves_(std::move(moves)), joined_(joinCellsKeepingTheirBytes(moves_)) {}

void RecordRelayout::apply(std::string_view record, char* data) const {
  char* cell = data;
  char* const end = data + kRecordDataBytes;
  const bool whole = record.size() >= static_cast<size_t>(kRecordDataBytes);
  for (const CellMove& m : whole ? joined_ : moves_) {
    std::string_view text =
        whole ? record.substr(m.start - 1, m.width) : cellView(record, m.start, m.width);
    if (m.trim) text = trimBlanks(text);
    const size_t width = std::max(m.newWidth, 0);
    if (width > static_cast<size_t>(end - cell)) {
      // An item reaching past the data: fitted whole, then cut at the end.
      const Bytes fitted = fitToItem(text, m.newWidth, m.keepLast);
      cell = std::copy_n(fitted.begin(), end - cell, cell);
      break;
    }
    fitInto(cell, text, width, m.keepLast);
    cell += width;
  }
  std::fill(cell, end, ' ');
}

void RecordRelayout::apply(std::string_view record, Bytes& out) const {
  out.resize(kRecordDataBytes);
  apply(record, out.data());
}

}  // namespace zob
