#pragma once
// The scan of the string search: cell by cell from the cursor, forward or backward through the
// table, wrapping past its ends, until a cell holds the wanted string, the scan comes back to
// the cell where the run of searches began, or the user stops it.
//
// The scan moves the cursor (currentRecord, currentItem) itself and leaves it where it stops. It
// reads one record at a time into work slot 1 of the record cache and takes the cells from
// there; it redraws nothing and says nothing, which is the window's part where the scan stops.
// It expects file #1 open on the table; file errors are not caught.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/encoding.h"

namespace zob {

using platform::Bytes;
using platform::Text;

struct SearchOptions {
  bool allItems = true;        // every item 0 .. itemCount, else only searchItem
  bool wholeCell = false;      // the cell must equal the string, else contain it
  bool caseSensitive = false;  // else letter case is ignored
  bool backward = false;       // toward record 1, else toward the last record
};

// The run of searches the next scan belongs to: open or not, and the cell where it began. A
// run opens at the first scan when none is open and closes at the end of a round, at a hit on
// its start cell, and at every hit of a search of one item.
struct SearchRun {
  int open = 0;
  long record = 0;
  int item = 0;
};

// The test of a cell against the wanted string (trimmed by the caller): the cell's text, its
// blanks trimmed, holds the string when it equals it (wholeCell) or else contains it, so an
// empty string is held by every cell that is not blank. Without caseSensitive both sides are
// compared upper-cased. Texts are compared as the cells' CP932 bytes read as text.
//
// Before its cells a whole record can be asked whether any cell of it may hold the string: for
// most strings the answer comes from one search of the record's bytes, so that a scan over
// records that hold nothing like it reads little more than the records.
class CellTest {
 public:
  CellTest(const Text& wanted, bool wholeCell, bool caseSensitive);

  bool holds(std::string_view cellBytes) const;
  // False only when no cell cut from these bytes can hold the string.
  bool mayHoldAny(std::string_view recordBytes) const;
  // Where in these bytes a cell may hold the string: `starts` receives, in order, the offsets at
  // which the bytes begin that every cell holding it contains (none when no cell can hold it); a
  // cell can hold it only when one of them lies in the cell with neededLength() bytes behind it.
  // False when the string has no such bytes: then any cell may hold it.
  bool possibleStarts(std::string_view recordBytes, std::vector<size_t>& starts) const;
  size_t neededLength() const { return needle_ ? needle_->size() : 0; }

  bool wholeCell() const { return wholeCell_; }
  bool caseSensitive() const { return caseSensitive_; }

 private:
  bool wholeCell_;
  bool caseSensitive_;
  Text sought_;  // upper-cased without caseSensitive
  // The bytes every cell holding the string must contain, case-folded like the record is before
  // the search; nothing when no single such byte string exists (then every record is tested).
  std::optional<Bytes> needle_;
  bool neverHeld_ = false;  // a character of the string that no cell can hold
  // The string's bytes when they are plain ASCII and read back as the string: a cell of plain
  // ASCII is then tested by its bytes, with no text made of it.
  std::optional<Bytes> asciiSought_;
  mutable Bytes folded_;  // room for the folded cell
};

// What a hit is said as: "見つかりました!!ぎょう", the record, "項目" and the item, each number
// in sign-place form.
Text hitPhrase(long record, int item);

class ScanHooks {
 public:
  virtual ~ScanHooks() = default;
  // The options as they stand now: the user may change them while the scan yields.
  virtual SearchOptions options() = 0;
  // The record about to be tested, of how many.
  virtual void showRecord(long /*record*/, long /*count*/) {}
  // Lets the runtime deliver pending events, once per record; true when the scan must stop.
  virtual bool yieldStopRequested() { return false; }
};

enum class ScanEnd {
  kHit,        // the cursor is on a cell that holds the string
  kRoundDone,  // every cell was tested without a hit; the run is closed
  kStopped,    // the user stopped the scan; the cursor is on the cell it had reached
};

// Opens the run at the cursor when none is open, steps off the cursor cell and scans from the
// next one, the options read afresh at every record. A round ends on the run's start cell, which
// is tested last; a run whose start cell lies outside the table ends after one whole round, with
// the cursor back on the cell the scan began from. A table without records ends at once. The
// run is closed at the end of a round and on the hits that close it.
ScanEnd scanForString(const Text& wanted, int searchItem, SearchRun& run, ScanHooks& hooks);

}  // namespace zob
