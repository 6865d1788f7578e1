#include "stats_correlation/rank_correlation.h"

#include <array>
#include <bit>
#include <cmath>
#include <numeric>

namespace zob {
namespace {

using Wide = __int128;

// The float's bits turned so that unsigned order is the order of the values, -0 taken as 0.
std::uint32_t orderedBits(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value == 0 ? 0.0f : value);
  return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

// The kept records in the order of their values.
std::vector<std::uint32_t> keptInOrder(std::span<const std::uint32_t> order,
                                       const std::vector<bool>& kept) {
  if (kept.empty()) return {order.begin(), order.end()};
  std::vector<std::uint32_t> list;
  for (std::uint32_t r : order)
    if (kept[r]) list.push_back(r);
  return list;
}

// Walks the records of `list` (in value order) run by run of equal values, handing each run's
// records and twice their average rank to `visit`; returns the sum of t^3 - t over the runs.
template <class Visit>
Wide walkRanks(std::span<const float> values, const std::vector<std::uint32_t>& list,
               Visit&& visit) {
  Wide ties = 0;
  const std::size_t n = list.size();
  for (std::size_t start = 0; start < n;) {
    std::size_t end = start + 1;
    while (end < n && values[list[end]] == values[list[start]]) ++end;
    const std::int64_t c = static_cast<std::int64_t>(end - start);
    // positions start+1 .. start+c average to start + (c + 1) / 2
    const std::int64_t twiceRank = 2 * static_cast<std::int64_t>(start) + c + 1;
    visit(std::span(list).subspan(start, end - start), twiceRank);
    ties += static_cast<Wide>(c) * c * c - c;
    start = end;
  }
  return ties;
}

}  // namespace

std::vector<std::uint32_t> valueOrder(std::span<const float> values) {
  // Stable LSD radix sort of (bits, position) on the 32 bits, in digits of 11, 11 and 10 bits.
  const std::size_t n = values.size();
  std::vector<std::uint64_t> items(n), other(n);
  for (std::size_t i = 0; i < n; ++i)
    items[i] = static_cast<std::uint64_t>(orderedBits(values[i])) << 32 | i;
  for (int shift : {32, 43, 54}) {
    std::array<std::size_t, 2048> count{};
    for (std::uint64_t v : items) ++count[(v >> shift) & 2047];
    if (n != 0 && count[(items[0] >> shift) & 2047] == n) continue;  // one digit throughout
    std::exclusive_scan(count.begin(), count.end(), count.begin(), std::size_t{0});
    for (std::uint64_t v : items) other[count[(v >> shift) & 2047]++] = v;
    items.swap(other);
  }
  std::vector<std::uint32_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(items[i]);
  return order;
}

RankCorrelation rankCorrelation(std::span<const float> x, std::span<const std::uint32_t> xOrder,
                                std::span<const float> y, std::span<const std::uint32_t> yOrder,
                                const std::vector<bool>& kept) {
  RankCorrelation result;
  const std::vector<std::uint32_t> xList = keptInOrder(xOrder, kept);
  result.n = static_cast<long>(xList.size());
  if (result.n < 2) return result;

  std::vector<std::int64_t> twiceRankX(x.size());
  const Wide tiesX = walkRanks(x, xList, [&](auto run, std::int64_t twiceRank) {
    for (std::uint32_t r : run) twiceRankX[r] = twiceRank;
  });
  Wide fourD = 0;  // sum of (2 rank x - 2 rank y)^2, exact
  const Wide tiesY = walkRanks(y, keptInOrder(yOrder, kept), [&](auto run, std::int64_t twiceRank) {
    for (std::uint32_t r : run) {
      const Wide d = twiceRankX[r] - twiceRank;
      fourD += d * d;
    }
  });

  const Wide n = result.n;
  const double cubeLessN = static_cast<double>(n * n * n - n);
  const double s = static_cast<double>((n * n * n - n) / 6);
  const double d = static_cast<double>(fourD) / 4;
  const double tx = static_cast<double>(tiesX) / 12;
  const double ty = static_cast<double>(tiesY) / 12;
  result.allTied = s - 2 * tx == 0 || s - 2 * ty == 0;
  if (!result.allTied)
    result.consistency = (s - d - tx - ty) / (std::sqrt(s - 2 * tx) * std::sqrt(s - 2 * ty));
  result.correctness = 1 - 6 * (d + tx + ty) / cubeLessN;
  result.criticalRatio =
      (std::abs(d - s) - 1) / std::sqrt(s * s * (1 / static_cast<double>(result.n - 1)));
  return result;
}

RankCorrelation rankCorrelation(std::span<const float> x, std::span<const float> y) {
  return rankCorrelation(x, valueOrder(x), y, valueOrder(y), {});
}

std::vector<double> averageRanks(std::span<const float> values) {
  const std::vector<std::uint32_t> order = valueOrder(values);
  std::vector<double> ranks(values.size());
  walkRanks(values, order, [&](auto run, std::int64_t twiceRank) {
    for (std::uint32_t r : run) ranks[r] = static_cast<double>(twiceRank) / 2;
  });
  return ranks;
}

}  // namespace zob
