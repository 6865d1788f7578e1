#include "stats_correlation/rank_correlation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>
#include <optional>

#include "platform/number/double_double.h"
#include "platform/text/large_text.h"

namespace zob {
namespace {

using Wide = __int128;

// A list of `n` values, its room taken at once when it is large: a whole table's worth of
// groups or sort keys.
template <class T>
std::vector<T> largeList(std::size_t n) {
  std::vector<T> list;
  platform::reserveLarge(list, n);
  list.resize(n);
  return list;
}

// The double's bits turned so that unsigned order is the order of the values, -0 taken as 0.
std::uint64_t orderedBits(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value);
  constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
  return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

struct GroupRanks {
  std::vector<std::int64_t> twiceRank;  // of each group: twice the average rank of its records
  Wide ties = 0;                        // the sum of t^3 - t over the groups of t records
};

// Groups of `size` records, lowest first, take the positions in turn: a group of c records after
// `before` others averages before + (c + 1) / 2.
GroupRanks rankGroups(const std::vector<std::int64_t>& size) {
  GroupRanks ranks{std::vector<std::int64_t>(size.size()), 0};
  std::int64_t before = 0;
  for (std::size_t g = 0; g < size.size(); ++g) {
    const std::int64_t c = size[g];
    ranks.twiceRank[g] = 2 * before + c + 1;
    ranks.ties += static_cast<Wide>(c) * c * c - c;
    before += c;
  }
  return ranks;
}

}  // namespace

std::vector<std::uint32_t> valueOrder(std::span<const double> values) {
  // Stable LSD radix sort of the positions by the 64 bits of their values, in digits of 11 bits
  // (the last of 9), a digit that is the same throughout skipped.
  struct Keyed {
    std::uint64_t bits;
    std::uint32_t position;
  };
  const std::size_t n = values.size();
  std::vector<Keyed> items = largeList<Keyed>(n), other = largeList<Keyed>(n);
  for (std::size_t i = 0; i < n; ++i)
    items[i] = {orderedBits(values[i]), static_cast<std::uint32_t>(i)};
  for (int shift = 0; shift < 64; shift += 11) {
    std::array<std::size_t, 2048> count{};
    for (const Keyed& v : items) ++count[(v.bits >> shift) & 2047];
    if (n != 0 && count[(items[0].bits >> shift) & 2047] == n) continue;  // one digit throughout
    std::exclusive_scan(count.begin(), count.end(), count.begin(), std::size_t{0});
    for (const Keyed& v : items) other[count[(v.bits >> shift) & 2047]++] = v;
    items.swap(other);
  }
  std::vector<std::uint32_t> order = largeList<std::uint32_t>(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = items[i].position;
  return order;
}

namespace {

// Each value's group when every value is a whole number and the span from the lowest to the
// highest is no longer than the list (as items of counts and scores mostly are): a mark for each
// whole number of the span, the marks numbered in turn, each value looked up. Nothing when the
// values are not such.
std::optional<ValueGroups> wholeNumberGroups(std::span<const double> values) {
  if (values.empty()) return std::nullopt;
  double lowest = values[0], highest = values[0];
  for (double v : values) {
    if (v != v) return std::nullopt;  // NaN
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  // Within the int range, and the span no longer than the list, before any value is converted.
  constexpr double kIntBound = 2147483648.0;
  if (lowest <= -kIntBound || highest >= kIntBound) return std::nullopt;
  if (highest - lowest >= static_cast<double>(values.size())) return std::nullopt;
  const auto base = static_cast<std::int64_t>(lowest);
  std::vector<std::uint32_t> groupOf(
      static_cast<std::size_t>(static_cast<std::int64_t>(highest) - base + 1), 0);
  for (double v : values) {
    const auto whole = static_cast<std::int32_t>(v);
    if (static_cast<double>(whole) != v) return std::nullopt;
    groupOf[static_cast<std::size_t>(whole - base)] = 1;
  }
  ValueGroups groups{largeList<std::uint32_t>(values.size()), 0};
  for (std::uint32_t& mark : groupOf)
    if (mark != 0) mark = groups.count++;
  for (std::size_t r = 0; r < values.size(); ++r)
    groups.group[r] =
        groupOf[static_cast<std::size_t>(static_cast<std::int32_t>(values[r]) - base)];
  return groups;
}

}  // namespace

ValueGroups valueGroups(std::span<const double> values) {
  if (std::optional<ValueGroups> groups = wholeNumberGroups(values)) return std::move(*groups);
  ValueGroups groups{largeList<std::uint32_t>(values.size()), 0};
  const std::vector<std::uint32_t> order = valueOrder(values);
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k > 0 && values[order[k]] != values[order[k - 1]]) ++groups.count;
    groups.group[order[k]] = groups.count;
  }
  if (!order.empty()) ++groups.count;
  return groups;
}

RankCorrelation rankCorrelation(const ValueGroups& x, const ValueGroups& y,
                                const std::vector<std::uint8_t>& kept) {
  RankCorrelation result;
  std::vector<std::int64_t> sizeX(x.count), sizeY(y.count);
  const std::size_t records = x.group.size();
  // A record counts by its flag, 1 or 0, rather than by a branch: which records a pair leaves
  // out follows no pattern the processor could predict.
  const auto counts = [&kept](std::size_t r) -> std::int64_t {
    return kept.empty() || kept[r] != 0;
  };
  for (std::size_t r = 0; r < records; ++r) {
    const std::int64_t k = counts(r);
    sizeX[x.group[r]] += k;
    sizeY[y.group[r]] += k;
    result.n += k;
  }
  if (result.n < 2) return result;

  const GroupRanks ranksX = rankGroups(sizeX), ranksY = rankGroups(sizeY);
  Wide fourD = 0;  // the sum of (2 rank x - 2 rank y)^2, exact
  for (std::size_t r = 0; r < records; ++r) {
    const std::int64_t d = ranksX.twiceRank[x.group[r]] - ranksY.twiceRank[y.group[r]];
    fourD += counts(r) * d * d;
  }

  // With S = (n^3 - n)/6, D = 4D/4 and T = 12T/12, every coefficient is a ratio of whole
  // numbers (times a root): worked out from those exactly, with no cancellation in the last step.
  using platform::DoubleDouble, platform::exactly, platform::printedNearest;
  const Wide n = result.n;
  const Wide cubeLessN = n * n * n - n;
  const Wide twiceM = 2 * cubeLessN;
  // 12(S - D - Tx - Ty)
  const Wide agreement = twiceM - 3 * fourD - ranksX.ties - ranksY.ties;
  result.allTied = cubeLessN == ranksX.ties || cubeLessN == ranksY.ties;
  if (!result.allTied)
    result.consistency = printedNearest(exactly(agreement) /
                                        (DoubleDouble{2} * sqrt(exactly(cubeLessN - ranksX.ties)) *
                                         sqrt(exactly(cubeLessN - ranksY.ties))));
  result.correctness = printedNearest(exactly(agreement) / exactly(twiceM));
  // (|D - S| - 1) / √(S² / (n - 1)) = (|3·4D - 2(n^3 - n)| - 12) √(n - 1) / (2(n^3 - n))
  const Wide apart = 3 * fourD - twiceM;
  result.criticalRatio = printedNearest(exactly((apart < 0 ? -apart : apart) - 12) /
                                        exactly(twiceM) * sqrt(exactly(n - 1)));
  return result;
}

RankCorrelation rankCorrelation(std::span<const double> x, std::span<const double> y) {
  return rankCorrelation(valueGroups(x), valueGroups(y), {});
}

std::vector<double> averageRanks(std::span<const double> values) {
  const ValueGroups groups = valueGroups(values);
  std::vector<std::int64_t> size(groups.count);
  for (std::uint32_t g : groups.group) ++size[g];
  const GroupRanks ranks = rankGroups(size);
  std::vector<double> result;
  for (std::uint32_t g : groups.group)
    result.push_back(static_cast<double>(ranks.twiceRank[g]) / 2);
  return result;
}

}  // namespace zob
