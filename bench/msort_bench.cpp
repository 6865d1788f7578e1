// The sort in place by three keys at 10^6 records of random keys, beside GNU sort on the same
// key fields: a 10-byte text ascending, a 10-byte text descending, a right-aligned 6-byte number
// ascending. The job is the window's: the table left in "pim.$$$", then one sort on the combined
// key within the record sort's memory budget.

#include "msort_bench.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string_view>

#include "search/multi_key_sort.h"
#include "speech/job_progress.h"

namespace zob::bench {
namespace {

constexpr long kCount = 1000000;
constexpr size_t kRecordLength = 256;
constexpr int kTextWidth = 10;
constexpr int kNumberWidth = 6;
constexpr size_t kNumberAt = 2 * kTextWidth;

// Two text items filled to a random length, then a number of up to six digits, right-aligned.
Bytes makeKeyedRecords(long count) {
  Bytes data = randomTextTable(count, 2, kTextWidth);
  std::mt19937_64 random(20261216);
  std::uniform_int_distribution<int> number(0, 999999);
  char field[kNumberWidth + 1];
  for (long n = 0; n < count; ++n) {
    std::snprintf(field, sizeof field, "%*d", kNumberWidth, number(random));
    data.replace(n * kRecordLength + kNumberAt, kNumberWidth, field);
  }
  return data;
}

std::vector<std::string_view> recordsOf(const Bytes& data) {
  std::vector<std::string_view> records;
  records.reserve(data.size() / kRecordLength);
  for (size_t at = 0; at + kRecordLength <= data.size(); at += kRecordLength)
    records.push_back(std::string_view(data).substr(at, kRecordLength));
  return records;
}

// The three keys' order: the first text ascending, the second descending, the number ascending.
bool before(std::string_view a, std::string_view b) {
  const std::string_view a1 = a.substr(0, kTextWidth), b1 = b.substr(0, kTextWidth);
  if (a1 != b1) return a1 < b1;
  const std::string_view a2 = a.substr(kTextWidth, kTextWidth),
                         b2 = b.substr(kTextWidth, kTextWidth);
  if (a2 != b2) return a2 > b2;
  return a.substr(kNumberAt, kNumberWidth) < b.substr(kNumberAt, kNumberWidth);
}

Bytes sortedByKeys(const Bytes& data) {
  std::vector<std::string_view> records = recordsOf(data);
  std::stable_sort(records.begin(), records.end(), before);
  Bytes out;
  out.reserve(data.size());
  for (std::string_view r : records) out += r;
  return out;
}

// Records equal in all three keys end up in no fixed order: the same records, in key order.
bool sameRecordsInKeyOrder(const Bytes& records, const Bytes& sorted) {
  std::vector<std::string_view> want = recordsOf(records), got = recordsOf(sorted);
  if (records.size() != sorted.size() || !std::is_sorted(got.begin(), got.end(), before))
    return false;
  std::sort(want.begin(), want.end());
  std::sort(got.begin(), got.end());
  return want == got;
}

}  // namespace

std::vector<Case> multiKeySortCases() {
  Case c{"multi-key sort 3 keys 1e6",
         {kTextWidth, kTextWidth, kNumberWidth},
         [] { return makeKeyedRecords(kCount); },
         [] {
           sortTableByKeys({{0, true}, {1, false}, {2, true}}, yieldStopRequested);
         },
         sortedByKeys,
         sameRecordsInKeyOrder,
         Reference::kGnuSort,
         1.0};
  c.agreesWithReference = sameRecordsInKeyOrder;
  c.gnuSortKeys = "-k1.1,1.10 -k1.11,1.20r -k1.21,1.26";
  return {c};
}

}  // namespace zob::bench
