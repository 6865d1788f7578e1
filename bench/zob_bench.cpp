// Benchmarks of whole-table operations, run by hand: zob_bench [part of a case name].
// Each case is timed beside a reference command doing the same job on the same data file.

#include <random>
#include <string>
#include <vector>

#include "harness.h"
#include "storage/record_sort.h"

namespace zob::bench {
namespace {

constexpr int kRecordLength = 256;
constexpr int kKeyWidth = 10;
constexpr int kSerialWidth = 8;

// Records of a 10-byte key, an 8-digit serial number and blanks, ending in CR LF.
Bytes makeTable(int count, bool randomKeys) {
  std::mt19937_64 random(20261214);
  std::uniform_int_distribution<int> printable(0x20, 0x7E);
  Bytes data;
  data.reserve(static_cast<size_t>(count) * kRecordLength);
  for (int n = 0; n < count; ++n) {
    for (int i = 0; i < kKeyWidth; ++i)
      data += randomKeys ? static_cast<char>(printable(random)) : 'K';
    Bytes serial = std::to_string(n);
    data += Bytes(kSerialWidth - serial.size(), ' ') + serial;
    data += Bytes(kRecordLength - 2 - kKeyWidth - kSerialWidth, ' ') + "\r\n";
  }
  return data;
}

// GNU sort on the same byte columns as the key; no tab in the data, so the whole line is one
// field. -s: records with equal keys need no further comparison, as in ours.
const std::string kSortReference = "LC_ALL=C sort -s -t \"$(printf '\\t')\" -k1.1,1." +
                                   std::to_string(kKeyWidth) + " data.txt -o ref.txt";

Case sortCase(const std::string& name, int count, bool randomKeys) {
  return {name,
          kRecordLength,
          {kKeyWidth, kSerialWidth},
          [=] { return makeTable(count, randomKeys); },
          [=] { quickSortRecords(1, count, 0, 1); },
          kSortReference,
          randomKeys};
}

}  // namespace
}  // namespace zob::bench

int main(int argc, char** argv) {
  using zob::bench::sortCase;
  const std::vector<zob::bench::Case> cases = {
      sortCase("sort 1e5 random keys", 100000, true),
      sortCase("sort 1e6 random keys", 1000000, true),
      sortCase("sort 1e6 equal keys", 1000000, false),
  };
  return zob::bench::runCases(cases, argc > 1 ? argv[1] : "") ? 0 : 1;
}
