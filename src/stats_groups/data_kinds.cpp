#include "stats_groups/data_kinds.h"

#include <algorithm>
#include <cmath>

#include "platform/number/format.h"
#include "platform/text/strings.h"
#include "storage/records.h"

namespace zob {
namespace {

constexpr int kFieldBytes = 10;
constexpr double kSharePerMark = 2.5;  // percent

// The last `width` units of the text (all of it when shorter).
Text lastUnits(const Text& text, size_t width) {
  return text.size() <= width ? text : text.substr(text.size() - width);
}

}  // namespace

void KindCounter::add(std::string_view cell) {
  ++total_;
  auto found = counts_.find(cell);
  if (found != counts_.end()) {
    ++found->second;
  } else {
    counts_.emplace(Bytes(cell), 1);
  }
}

std::vector<DataKind> KindCounter::inOrder() const {
  std::vector<DataKind> kinds;
  kinds.reserve(counts_.size());
  for (const auto& [bytes, count] : counts_) {
    kinds.push_back({platform::toText(bytes), bytes, count});
  }
  // Texts compare by their UTF-16 units; equal texts come from equal bytes, so no tie is left.
  std::sort(kinds.begin(), kinds.end(),
            [](const DataKind& a, const DataKind& b) { return a.value < b.value; });
  return kinds;
}

Bytes kindField(std::string_view cell) {
  return fitToItem(cell, kFieldBytes, false);
}

Text kindFigures(long count, long n) {
  const double share = static_cast<double>(count) / n;
  const Text countColumn = lastUnits(u"      " + platform::Format(count, u"    ####"), 10);
  const Text shareColumn =
      lastUnits(u"      " + platform::Format(share, u"     ###.00%        "), 21);
  const long marks = std::lround(std::nearbyint(count * 100.0 / n / kSharePerMark));
  return countColumn + shareColumn + Text(static_cast<size_t>(marks), u'+');
}

}  // namespace zob
