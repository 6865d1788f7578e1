#pragma once
// Spearman's rank correlation of two items over the records both keep: average ranks for tied
// values (ties by exact equality of the values, in double precision, so that numbers of eight
// digits and more, dates among them, stay apart), the tie-corrected coefficient
// ("consistency"), the coefficient 1 - 6(D + Tx + Ty)/(n^3 - n) ("correctness") and the critical
// ratio of D against its expected value, without tie correction. The three come from whole
// numbers (4D and 12T are whole), each the double that prints its exact value correctly rounded
// to 15 digits.
//
// Each item is put in order once (valueGroups); a pair then counts the records it keeps in each
// group of equal values, which gives every group its average rank, in two passes over the
// records: linear time whatever records it leaves out.

#include <cstdint>
#include <span>
#include <vector>

namespace zob {

// Record positions 0..n-1 in ascending order of their values, equal values in record order.
std::vector<std::uint32_t> valueOrder(std::span<const double> values);

// Each record's group of equal values, numbered from 0 for the lowest value, and the number of
// groups.
struct ValueGroups {
  std::vector<std::uint32_t> group;
  std::uint32_t count = 0;
};
ValueGroups valueGroups(std::span<const double> values);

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

// The same for two lists of values paired by position, every pair kept.
RankCorrelation rankCorrelation(std::span<const double> x, std::span<const double> y);

// The average rank (1-based) of each value among `values`.
std::vector<double> averageRanks(std::span<const double> values);

}  // namespace zob
