#pragma once
// The kinds of an item's data: the distinct cell texts of the records counted, each with the
// number of records holding it, and the report line of each kind.
//
// A cell is compared whole, as its bytes stand (the blanks of its alignment included, case and
// width significant). The kinds are listed ascending by the UTF-16 units of their texts, every
// kind among them whatever it begins with. Memory grows with the kinds, not the records.

#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/encoding.h"

namespace zob {

using platform::Bytes;
using platform::Text;

struct DataKind {
  Text value;   // the cell's text
  Bytes bytes;  // the cell as it stands in the record
  long count;
};

class KindCounter {
 public:
  void add(std::string_view cell);
  // The records added so far.
  long total() const { return total_; }
  // The kinds in ascending order of their texts.
  std::vector<DataKind> inOrder() const;

 private:
  struct BytesHash {
    using is_transparent = void;
    size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
  };
  std::unordered_map<Bytes, long, BytesHash, std::equal_to<>> counts_;
  long total_ = 0;
};

// The first 10 bytes of the cell, blanks after it when it is shorter; a double-byte character
// that byte 10 would split is dropped and a blank stands in.
Bytes kindField(std::string_view cell);
// What follows the kind's field on its line, for `count` of `n` records: the count right-aligned
// in 10 columns, the share in percent with two decimals right-aligned in 13 columns and 8 blanks,
// then one "+" for every 2.5 % (rounded, halves to the even number).
Text kindFigures(long count, long n);

}  // namespace zob
