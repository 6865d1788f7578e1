#pragma once
// The item-definition file of a table: "K" before the data file's name, in the same folder.
// CP932 text, CR LF lines; with n the last item number:
//   100  ' 0,<memo>,, n          (count with its sign place)
//   1000 '<name 0>,<L|R>  ...  1000+n '<name n>,<L|R>
//   2000 ' <width 0>      ...  2000+n ' <width n>
// A memo, name or alignment is written as it is where the reader takes it back so, and between
// double quotes where it holds what ends a field (a comma, a line break), blanks at its ends or a
// double quote first; so every file that read back unchanged before is still written the same.
// Between quotes a double quote cannot stand: a text that holds one and needs the quotes has no
// form the reader gives back (see memoFitsDefinitionFile).
//
// The readers work on temporaries and take them into the table only when the whole file has
// passed; on any failure they close file #2 alone (the open table on #1 stays as it was) and
// report through the failure reporter. Widths may add up to recordLength (256) as files made
// elsewhere do; the cell functions keep every write inside the 254 data bytes.
// The writers write a work file and rename it into place, so a definition file is never left
// half written.

#include <functional>
#include <optional>
#include <string_view>

#include "platform/files/work_file.h"
#include "storage/open_table.h"

namespace zob {

// The highest item number a definition file can hold.
constexpr int kMaxItemNumber = 254;

// Tells the user of a failure. The message dialog installs itself here and also waits the
// pacing interval and beeps; until then (and after setting an empty one) nothing is told.
using FailureReporter = std::function<void(const Text& message, const Text& title)>;
void setFailureReporter(FailureReporter reporter);

enum class ItemFileFault {
  kNone,
  kFormat,        // the first line is not ours, or the count is outside 0 .. 254
  kLength,        // the widths add up to more than recordLength
  kRuntime,       // missing file, early end, a field that is no number, a number too large
  kUnreadable,    // its owner may not read it
  kBadName,       // the table's name can be no file's name (a '"', '<', '>', '|' or ':' in it)
  kCannotCreate,  // writeItemFile could not create the file
};

// What an item-file procedure did: kNone, or the failure with the message and title told.
struct ItemFileOutcome {
  ItemFileFault fault = ItemFileFault::kNone;
  Text message;
  Text title;
  bool failed() const { return fault != ItemFileFault::kNone; }
};

// Definition file of the data file drive:path; refItemFilePath's is on the table's otherDrive.
// Here and below a path's folders end at its last "\" or "/", whichever comes later.
// Names are the disk's: the file found is "K" or "k" before the data file's name as the disk
// spells it; only when neither is there, one whose name differs in letter case alone (a table
// made where names ignore case) that is no other table's: "kA.txt" beside "A.txt" is never the
// definition file of "a.txt". Failing all, "K" before the name.
Text itemFilePath(const Text& path, const Text& drive);
// The definition file that the writers write for the data file drive:path: the one itemFilePath
// finds, so that a job writes back the file it read; when there is none, "k" before the name when
// the path has a folder, "K" when it has none.
Text newItemFilePath(const Text& path, const Text& drive);
Text refItemFilePath(const OpenTable& table, const Text& path);
// The file name without folder and extension: C:\a\b.c.txt gives b.
Text fileTitleNoExt(const Text& path);
// The folder part of a path without drive, with its last "\": \d\name.txt gives \d\; a bare
// name gives "".
Text folderPart(const Text& path);

// Loads the table's layout (itemCount, itemCountText, itemName, itemAlign, itemWidth,
// itemWidthLoaded, tableMemo) from the definition file of drive:path. itemStart is the
// caller's to compute.
ItemFileOutcome readItemFile(OpenTable& table, const Text& path, const Text& drive);
// Loads a second table's layout into the table's refItemCount, refItemName, refItemAlign,
// refItemWidth and refItemStart; its own item variables stay as they are.
ItemFileOutcome readRefItemFile(OpenTable& table, const Text& path, const Text& drive);

// Whether the definition file of drive:path holds the table's item layout: the same item
// count, widths and alignments (names and memo may differ). A file that cannot be read, or is
// not a definition file, holds none; nothing is told.
bool definitionMatchesTable(const OpenTable& table, const Text& path, const Text& drive);

// The CP932 bytes of one text field (memo, name line, alignment) as the definition file gets it:
// as they are, or between double quotes where the reader would not give them back so.
Bytes definitionField(std::string_view field);
// Whether a field standing without quotes ends where it should: nothing in it ends a field (a
// comma, a line break) and no double quote comes first (blanks before it count for nothing),
// which the reader would take for the start of a quoted field.
bool keepsApartUnquoted(std::string_view field);

// Whether the definition file takes the memo as it is: a memo that holds a double quote must not
// also hold a comma or a line break, nor start with a double quote (blanks before it count for
// nothing). The writer keeps the fields of such a memo apart all the same, writing its double
// quotes as "”"; the boxes that take a memo refuse it instead. (Blanks at the ends of a memo that
// holds a double quote are dropped at the next read, as the reader drops them from every field.)
bool memoFitsDefinitionFile(std::u16string_view memo);

// Writes the table's layout as the definition file of drive:path ("k" before the name
// when the path has a folder). When the file cannot be created it reports "ディスクエラー",
// sets ioStatus to "er" and writes nothing; moving the focus back to the design form is the
// caller's. Failures while writing are thrown.
ItemFileOutcome writeItemFile(OpenTable& table, const Text& path, const Text& drive);
// writeItemFile without putting the file in place: the layout written into `work`, made here as
// a work file of the definition file, for the caller to put in place with the data file
// (storage/table_swap.h). On a failure to create it, told as writeItemFile tells it, `work` is
// empty.
ItemFileOutcome writeItemWorkFile(OpenTable& table, std::optional<platform::WorkFile>& work,
                                  const Text& path, const Text& drive);
// Writes the second table's layout (refItemCount, refItemName, refItemAlign, refItemWidth), with
// `memo` and `stamp` as the second and third fields of its first line, into `work`, a work file
// of a definition file (newItemFilePath), for the caller to put in place with the data file
// (storage/table_swap.h). Failures are thrown.
void writeRefItemFile(const OpenTable& table, platform::WorkFile& work, const Text& memo,
                      const Text& stamp);
// Writes the layout a restructuring job built (tableMemo, refItemName, refItemAlign,
// refItemWidth for items 0 .. count) into `work`, a work file of the table's definition file.
// Failures are thrown.
void writeWorkItemFile(const OpenTable& table, int count, platform::WorkFile& work);

}  // namespace zob
