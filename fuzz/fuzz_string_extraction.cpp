// The string extraction's test of a record's cells against the search string: the input's first
// byte picks whole-cell and case-sensitive, the bytes up to the first tab are the string as typed
// (trimmed, as the window trims it), the rest is a record cut into the cells of a three-item
// layout. Each cell holds the string exactly when its trimmed text (upper-cased but for a
// case-sensitive test) equals or contains it; a record with such a cell is never passed over,
// and each such cell holds one of the places where the record may hold the string.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "fuzz_drive.h"
#include "platform/text/strings.h"
#include "search/string_search.h"

namespace {

using zob_fuzz::require;

struct Cell {
  size_t start, width;
};
constexpr Cell kCells[] = {{0, 10}, {10, 20}, {30, 30}, {60, 194}};

bool heldByText(std::string_view cell, const zob::Text& sought, bool wholeCell,
                bool caseSensitive) {
  zob::Text text = platform::Trim(platform::toText(cell));
  zob::Text wanted = sought;
  if (!caseSensitive) {
    text = platform::UCase(text);
    wanted = platform::UCase(wanted);
  }
  if (wholeCell) return text == wanted;
  return !text.empty() && text.find(wanted) != zob::Text::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool wholeCell = data[0] & 1;
  const bool caseSensitive = data[0] & 2;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t tab = std::min(input.find('\t'), input.size());
  const zob::Text sought = platform::Trim(platform::toText(input.substr(0, tab)));
  std::string record(input.substr(std::min(tab + 1, input.size())));
  record.resize(254, ' ');

  const zob::CellTest test(sought, wholeCell, caseSensitive);
  std::vector<size_t> starts;
  const bool placed = test.possibleStarts(record, starts);
  for (const Cell& c : kCells) {
    const std::string_view cell = std::string_view(record).substr(c.start, c.width);
    const bool held = test.holds(cell);
    require(held == heldByText(cell, sought, wholeCell, caseSensitive),
            "a cell held the string otherwise than its text does");
    if (!held) continue;
    require(test.mayHoldAny(record), "a record with a cell that holds the string was passed over");
    require(!placed || std::any_of(starts.begin(), starts.end(),
                                   [&](size_t at) {
                                     return at >= c.start &&
                                            at + test.neededLength() <= c.start + c.width;
                                   }),
            "a cell that holds the string lies at none of the places found");
  }
  return 0;
}
