#pragma once
// Outputs that an extraction appends to, whole or ending in a part of a record, with the record
// number the first hit takes: the output's length taken to the nearest whole number of records.

namespace zob {

struct RoundedOutputCase {
  const char* name;
  long oldBytes;
  long firstNew;  // the record number of the first hit
};

inline constexpr RoundedOutputCase kRoundedOutputCases[] = {
    {"five whole records", 5 * 256, 6},
    {"a short last record rounded up", 4 * 256 + 200, 6},
    {"a short last record rounded down", 5 * 256 + 20, 6},
};

}  // namespace zob
