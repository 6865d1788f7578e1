#pragma once
// The replacement of a search text by a replacement text in the cells of the open table: the
// cell replacer, and the run that visits the cells of an area one after another from the cursor,
// forward or backward, wrapping past the area's ends, until it comes back to the cell where the
// run started.
//
// The run moves the cursor (currentRecord, currentItem) itself. A run that asks reads each record
// into work slot 1 of the record cache and writes back every record it leaves, changed or not,
// straight into file #1 (through RecordBlocks), as an edit by hand would. A run that asks nothing
// is a job over the whole table: it replaces the records in batches on several threads into a
// work file beside the table that then takes the table's place (storage/table_swap.h), so that
// the table is wholly old or wholly replaced whenever the run is cut short. It redraws nothing,
// says nothing and does not yield: at a hit it asks the window what to do. It expects file #1
// open on the table; file errors are not caught: in a run that asks, what was replaced before one
// is kept in the file; a run that asks nothing leaves the table as it was.

#include <string_view>

#include "platform/text/encoding.h"

namespace zob {

using platform::Bytes;
using platform::Text;

class RecordBlocks;

// The replacement inside one cell's bytes, as CP932 bytes throughout.
//
// Replacing the whole cell, the cell becomes the replacement text (trimmed). Otherwise every
// occurrence of the search text (as typed: blanks included, letter case as typed) is replaced
// left to right; where case does not count and no occurrence as typed is left, the occurrences
// written in upper case are (the cell itself is not folded, so "AbC" is no occurrence of "abc").
// The cell's filling blanks take part. A match starts on a character boundary of the cell, so
// the second byte of a double-byte character is never taken for a one-byte character. After
// each replacement the search goes on behind the inserted text, which is never searched again;
// a replacement that leaves the cell as it was ends the cell's search (an empty search text
// and an empty replacement would otherwise be found at the same place for ever).
//
// A cell that grows is cut to its width, keeping its first bytes whatever its alignment, and a
// double-byte character the cut would split is dropped whole with a blank in its place; a
// shorter cell is filled with blanks after its text when left-aligned, before it otherwise.
class CellReplacer {
 public:
  CellReplacer(const Text& searchText, const Text& replacementText, bool caseSensitive,
               bool wholeCell);

  // The new bytes of a cell of `width` bytes, exactly `width` long.
  Bytes replaced(std::string_view cell, int width, bool leftAligned) const;

 private:
  Bytes pattern_;       // the search text as typed
  Bytes upperPattern_;  // the same upper-cased, when case does not count; else empty
  Bytes replacement_;   // the replacement text trimmed
  bool caseSensitive_;
  bool wholeCell_;
  // Room for a cell's text and its next form, kept from cell to cell: a run replaces in every
  // record of a table.
  mutable Bytes cell_;
  mutable Bytes next_;
};

// What the user set for a run.
struct ReplaceOptions {
  Text searchText;                // as typed; a cell matches the text trimmed
  Text replacementText;           // as typed; the cells receive it trimmed
  bool wholeCellMatch = false;    // the cell must equal the search text, else contain it
  bool caseSensitive = false;     // else letters are compared upper-cased
  bool wholeCellReplace = false;  // the whole cell is replaced, else the matching parts
  bool backward = false;          // toward record 1, else toward the last record
  bool continuous = false;        // every hit replaced, else each one asked about
};

// The cells a run visits: records firstRecord .. lastRecord, items firstItem .. lastItem.
struct ReplaceArea {
  long firstRecord = 1;
  long lastRecord = 0;
  int firstItem = 0;
  int lastItem = 0;

  bool holds(long record, int item) const {
    return record >= firstRecord && record <= lastRecord && item >= firstItem && item <= lastItem;
  }
  bool empty() const { return firstRecord > lastRecord || firstItem > lastItem; }
};

enum class HitAnswer { kReplace, kSkip, kCancel };

class ReplaceHooks {
 public:
  virtual ~ReplaceHooks() = default;
  // A cell that matches in a run that asks, with the cursor on it. Before the window reads the
  // table from the file it writes back what the run has put, its record included
  // (records.writeBack()); work slot 1 is its to use.
  virtual HitAnswer hit(RecordBlocks& records) = 0;
};

struct ReplaceOutcome {
  bool cancelled = false;  // ended by kCancel, the cursor on that hit
  long replaced = 0;       // cells replaced
};

// The run. The cursor is the first cell visited, or, when it lies outside the area, the area's
// first cell in the run's direction. The run ends when it comes back to the start cell, which is
// therefore visited first and not again when the cursor stands on it; when the start cell lies
// outside the area (the line after the last record, a cell outside a designated range) it ends
// after one pass over the area. Records past the end of the table are no part of the area.
// Ended so, the cursor is on the start cell; cancelled, on the hit.
ReplaceOutcome replaceInArea(const ReplaceOptions& options, ReplaceArea area, long startRecord,
                             int startItem, ReplaceHooks& hooks);

}  // namespace zob
