#pragma once
// Spearman's rank correlation of two items over the records both keep: average ranks for tied
// values, the tie-corrected coefficient ("consistency"), the coefficient 1 - 6(D + Tx + Ty)/(n^3
// - n) ("correctness") and the critical ratio of D against its expected value, without tie
// correction. Values tie only when the decimals their cells are written as are equal: "0.1" and
// "0.10000000000000001" read as one double yet rank apart, as do twenty-digit numbers one apart,
// and "2.5", "2.50" and "25E-1" tie. The three figures come from whole numbers (4D and 12T are
// whole) exactly, each the double that prints its exact value correctly rounded to 15 digits.
//
// Each item is put in order once (valueGroups); a pair then counts the records it keeps in each
// group of equal values, which gives every group its average rank, in two passes over the
// records: linear time whatever records it leaves out.

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace zob {

// An item's values over a run's records, as the rank correlation reads its cells: the number a
// cell holds (cellNumber) as the decimal it is written as, 0 for a cell that holds none, a number
// beyond the double range past every other of its sign (all such equal). A value is held as its
// digits and places, 9 bytes a record; one that does not fit them (more than 18 digits or places,
// or beyond the double range) as a rational aside, the record holding its place there.
class RankColumn {
 public:
  explicit RankColumn(std::size_t records = 0);
  std::size_t size() const { return digits_.size(); }
  // Reads record r's cell; distinct records may be read side by side.
  void read(std::size_t r, std::string_view cellBytes);
  bool isZero(std::size_t r) const { return digits_[r] == 0 && places_[r] == 0; }
  bool holdsRationals() const { return !rationals_.empty(); }
  // Record r's value is digits(r) × 10^-places(r), unless places(r) is kRational.
  static constexpr int kRational = -1;
  std::int64_t digits(std::size_t r) const { return digits_[r]; }
  int places(std::size_t r) const { return places_[r]; }
  // The value of record r exactly.
  mpq_class value(std::size_t r) const;
  // -1, 0 or 1 as record a's value is below, equal to or above record b's.
  int compare(std::size_t a, std::size_t b) const;

 private:
  void keepAside(std::size_t r, mpq_class value);

  std::vector<std::int64_t> digits_;  // of a rational: its place in rationals_
  std::vector<std::int8_t> places_;   // no trailing zero among the places: "2.50" is 25, 1
  std::vector<mpq_class> rationals_;
  std::unique_ptr<std::mutex> rationalsLock_ = std::make_unique<std::mutex>();
};

// Record positions 0..n-1 in ascending order of their values, equal values in record order.
std::vector<std::uint32_t> valueOrder(const RankColumn& values);

// Each record's group of equal values, numbered from 0 for the lowest value, and the number of
// groups.
struct ValueGroups {
  std::vector<std::uint32_t> group;
  std::uint32_t count = 0;
};
ValueGroups valueGroups(const RankColumn& values);

struct RankCorrelation {
  long n = 0;            // records kept
  bool allTied = false;  // every kept value of one item the same: no consistency coefficient
  double consistency = 0;
  double correctness = 0;
  double criticalRatio = 0;
};

// Of the records whose `kept` flag is not 0 (every record when `kept` is empty), x and y the
// valueGroups of the two items. With n below 2 only n is filled.
RankCorrelation rankCorrelation(const ValueGroups& x, const ValueGroups& y,
                                const std::vector<std::uint8_t>& kept);

// The same for two items over the same records, every record kept.
RankCorrelation rankCorrelation(const RankColumn& x, const RankColumn& y);

// The average rank (1-based) of each value.
std::vector<double> averageRanks(const RankColumn& values);

}  // namespace zob
