#include "stats_correlation/rank_correlation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

#include "platform/error.h"
#include "platform/number/exact_sums.h"
#include "platform/text/large_text.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using Wide = __int128;
using platform::ScaledDecimal;

// A list of `n` values, its room taken at once when it is large: a whole table's worth of
// groups or sort keys.
template <class T>
std::vector<T> largeList(std::size_t n) {
  std::vector<T> list;
  platform::reserveLarge(list, n);
  list.resize(n);
  return list;
}

constexpr int kMostPlaces = 18;

constexpr std::array<std::int64_t, kMostPlaces + 1> kTens = [] {
  std::array<std::int64_t, kMostPlaces + 1> tens{};
  tens[0] = 1;
  for (int k = 1; k <= kMostPlaces; ++k) tens[k] = tens[k - 1] * 10;
  return tens;
}();

// Past every double: what a number beyond the double range ranks as.
mpq_class beyondEveryDouble(bool negative) {
  mpz_class v = 1;
  v <<= 1100;
  return negative ? mpq_class(-v) : mpq_class(v);
}

}  // namespace

RankColumn::RankColumn(std::size_t records)
    : digits_(largeList<std::int64_t>(records)), places_(largeList<std::int8_t>(records)) {}

void RankColumn::read(std::size_t r, std::string_view cellBytes) {
  // A cell whose Val is not 0 is a number (cellNumber), so only Val's own reading is taken, once:
  // a cell that holds no number reads 0 as a 0 does.
  try {
    const platform::ExactNumber exact(cellBytes);
    if (exact.isZero()) return;
    if (std::optional<ScaledDecimal> decimal = exact.scaled()) {
      // Without trailing zeros, so that equal values have equal digits and places.
      while (decimal->scale > 0 && decimal->digits % 10 == 0) {
        decimal->digits /= 10;
        --decimal->scale;
      }
      digits_[r] = decimal->digits;
      places_[r] = static_cast<std::int8_t>(decimal->scale);
      return;
    }
    keepAside(r, exact.rational());
  } catch (const platform::RuntimeError&) {
    keepAside(r, beyondEveryDouble(std::signbit(cellNumberUnbounded(cellBytes).value_or(0))));
  }
}

void RankColumn::keepAside(std::size_t r, mpq_class value) {
  const std::lock_guard<std::mutex> lock(*rationalsLock_);
  digits_[r] = static_cast<std::int64_t>(rationals_.size());
  places_[r] = kRational;
  rationals_.push_back(std::move(value));
}

mpq_class RankColumn::value(std::size_t r) const {
  if (places_[r] == kRational) return rationals_[static_cast<std::size_t>(digits_[r])];
  return platform::rationalOf(ScaledDecimal{digits_[r], places_[r]});
}

int RankColumn::compare(std::size_t a, std::size_t b) const {
  if (places_[a] == kRational || places_[b] == kRational) {
    const int order = cmp(value(a), value(b));
    return (order > 0) - (order < 0);
  }
  // Both below 10^18 in digits and places: the cross products fit 128 bits.
  const Wide left = static_cast<Wide>(digits_[a]) * kTens[places_[b]];
  const Wide right = static_cast<Wide>(digits_[b]) * kTens[places_[a]];
  return (left > right) - (left < right);
}

namespace {

// Positions sorted by keys whose unsigned order is the order of the values: a stable LSD radix
// sort in digits of 11 bits, a digit that is the same throughout skipped.
template <class Bits>
struct Keyed {
  Bits bits;
  std::uint32_t position;
};

template <class Bits>
std::vector<std::uint32_t> radixOrder(std::vector<Keyed<Bits>> items) {
  const std::size_t n = items.size();
  std::vector<Keyed<Bits>> other = largeList<Keyed<Bits>>(n);
  for (int shift = 0; shift < static_cast<int>(8 * sizeof(Bits)); shift += 11) {
    std::array<std::size_t, 2048> count{};
    for (const Keyed<Bits>& v : items) ++count[static_cast<std::size_t>(v.bits >> shift) & 2047];
    if (n != 0 && count[static_cast<std::size_t>(items[0].bits >> shift) & 2047] == n) continue;
    std::exclusive_scan(count.begin(), count.end(), count.begin(), std::size_t{0});
    for (const Keyed<Bits>& v : items)
      other[count[static_cast<std::size_t>(v.bits >> shift) & 2047]++] = v;
    items.swap(other);
  }
  std::vector<std::uint32_t> order = largeList<std::uint32_t>(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = items[i].position;
  return order;
}

// Every value as a whole number of the column's finest place, its sign bit turned so that
// unsigned order is the order of the values; in 64 bits when they take no more.
template <class Bits, class Signed>
std::vector<std::uint32_t> orderBy(const RankColumn& values, int finest) {
  constexpr Bits kSign = Bits{1} << (8 * sizeof(Bits) - 1);
  std::vector<Keyed<Bits>> items = largeList<Keyed<Bits>>(values.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto whole = static_cast<Signed>(static_cast<Signed>(values.digits(i)) *
                                           kTens[finest - values.places(i)]);
    items[i] = {static_cast<Bits>(whole) ^ kSign, static_cast<std::uint32_t>(i)};
  }
  return radixOrder(std::move(items));
}

}  // namespace

std::vector<std::uint32_t> valueOrder(const RankColumn& values) {
  const std::size_t n = values.size();
  if (values.holdsRationals()) {
    std::vector<std::uint32_t> order = largeList<std::uint32_t>(n);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&values](std::uint32_t a, std::uint32_t b) {
      return values.compare(a, b) < 0;
    });
    return order;
  }
  int finest = 0;
  for (std::size_t i = 0; i < n; ++i) finest = std::max(finest, values.places(i));
  // Digits below 10^18 brought to the finest place may take up to 120 bits.
  Wide largest = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Wide whole = static_cast<Wide>(values.digits(i)) * kTens[finest - values.places(i)];
    largest = std::max(largest, whole < 0 ? -whole : whole);
  }
  if (largest <= std::numeric_limits<std::int64_t>::max())
    return orderBy<std::uint64_t, std::int64_t>(values, finest);
  return orderBy<unsigned __int128, Wide>(values, finest);
}

namespace {

// Each value's group when every value is a whole number and the span from the lowest to the
// highest is no longer than the list (as items of counts and scores mostly are): a mark for each
// whole number of the span, the marks numbered in turn, each value looked up. Nothing when the
// values are not such.
std::optional<ValueGroups> wholeNumberGroups(const RankColumn& values) {
  const std::size_t n = values.size();
  if (n == 0) return std::nullopt;
  std::int64_t lowest = values.digits(0), highest = lowest;
  for (std::size_t r = 0; r < n; ++r) {
    if (values.places(r) != 0) return std::nullopt;
    lowest = std::min(lowest, values.digits(r));
    highest = std::max(highest, values.digits(r));
  }
  if (static_cast<Wide>(highest) - lowest >= static_cast<Wide>(n)) return std::nullopt;
  std::vector<std::uint32_t> groupOf(static_cast<std::size_t>(highest - lowest + 1), 0);
  for (std::size_t r = 0; r < n; ++r)
    groupOf[static_cast<std::size_t>(values.digits(r) - lowest)] = 1;
  ValueGroups groups{largeList<std::uint32_t>(n), 0};
  for (std::uint32_t& mark : groupOf)
    if (mark != 0) mark = groups.count++;
  for (std::size_t r = 0; r < n; ++r)
    groups.group[r] = groupOf[static_cast<std::size_t>(values.digits(r) - lowest)];
  return groups;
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

mpq_class exactly(Wide v) {
  return mpq_class(platform::wholeNumber(v));
}

// ±√(square) with the sign given, correctly rounded to the 15 digits printed.
double signedRoot(bool negative, const mpq_class& square) {
  const double root = platform::printedExactRoot(square);
  return negative ? -root : root;
}

}  // namespace

ValueGroups valueGroups(const RankColumn& values) {
  if (std::optional<ValueGroups> groups = wholeNumberGroups(values)) return std::move(*groups);
  ValueGroups groups{largeList<std::uint32_t>(values.size()), 0};
  const std::vector<std::uint32_t> order = valueOrder(values);
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k > 0 && values.compare(order[k], order[k - 1]) != 0) ++groups.count;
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
  // numbers (times a root): its square worked out exactly, then rounded once.
  const Wide n = result.n;
  const Wide cubeLessN = n * n * n - n;
  const Wide twiceM = 2 * cubeLessN;
  // 12(S - D - Tx - Ty)
  const Wide agreement = twiceM - 3 * fourD - ranksX.ties - ranksY.ties;
  result.allTied = cubeLessN == ranksX.ties || cubeLessN == ranksY.ties;
  // 12(S - D - Tx - Ty) / (2 √(n^3 - n - 12 Tx) √(n^3 - n - 12 Ty))
  if (!result.allTied)
    result.consistency = signedRoot(agreement < 0, exactly(agreement) * exactly(agreement) /
                                                       (4 * exactly(cubeLessN - ranksX.ties) *
                                                        exactly(cubeLessN - ranksY.ties)));
  result.correctness = platform::printedExact(exactly(agreement) / exactly(twiceM));
  // (|D - S| - 1) / √(S² / (n - 1)) = (|3·4D - 2(n^3 - n)| - 12) √(n - 1) / (2(n^3 - n))
  const Wide apart = 3 * fourD - twiceM;
  const Wide beyond = (apart < 0 ? -apart : apart) - 12;
  result.criticalRatio = signedRoot(beyond < 0, exactly(beyond) * exactly(beyond) * exactly(n - 1) /
                                                    (exactly(twiceM) * exactly(twiceM)));
  return result;
}

RankCorrelation rankCorrelation(const RankColumn& x, const RankColumn& y) {
  return rankCorrelation(valueGroups(x), valueGroups(y), {});
}

std::vector<double> averageRanks(const RankColumn& values) {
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
