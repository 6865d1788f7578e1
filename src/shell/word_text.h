#pragma once
// The whole of a table without items as one text for the word editor: a line per record in record
// order, each the record's first bytes up to the end of its last item, decoded from CP932, with
// its trailing blanks, then CR LF.

#include <functional>

#include "platform/text/encoding.h"
#include "storage/table_swap.h"

namespace zob {

using platform::Text;

// How the reading is seen and stopped: `show` gets the progress label (" 40%完了") each time the
// share of records read, to the nearest whole percent (a half to the even neighbour), becomes a
// new multiple of ten; `stopped` is asked after each record is read, before it is added.
struct WordProgress {
  std::function<void(const Text& label)> show;
  std::function<bool()> stopped;
};

// The text of the records of `table`, lineBytes bytes of each; empty when stopped. The text's room
// is taken once for all of it, so it is never copied while it grows.
Text wordText(TableReader& table, int lineBytes, const WordProgress& progress);

}  // namespace zob
