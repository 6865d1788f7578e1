#pragma once
// The frequency count's report: for each chosen item, how many records of a range hold each kind
// of its data (data_kinds.h), appended to the results file KEKKA.TXT and built up in the help
// viewer's box while the run goes on.
//
// The file gets a header (title, the table's path, date and time, the range) and one section per
// item: its heading, one line "[" field "]" figures per kind, a closing rule. The viewer shows
// the range line and the date and time, then each section without the brackets of the kind
// lines and with its closing rule shown only together with the next section's heading. An item's
// heading is written once all its records are read, so a stop leaves whole sections behind it,
// then "強制終了!!".
//
// The run reads the table's data file once per item, yielding to the runtime at each record; the
// stop request is SpeechState::stopRequested, which the run clears when it sees it. File #2 is
// closed whichever way the run ends; a results file that cannot be opened or written is told
// naming its path.

#include <vector>

#include "platform/text/encoding.h"

namespace zob {

using platform::Text;

struct KindCountJob {
  Text folder;  // of KEKKA.TXT
  bool fresh;   // KEKKA.TXT started afresh rather than added to
  std::vector<int> items;
  long first, last;  // the records counted
};

enum class KindCountEnd { kDone, kStopped, kFileFault };

KindCountEnd writeKindCounts(const KindCountJob& job);

}  // namespace zob
