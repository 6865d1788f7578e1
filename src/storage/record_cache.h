#pragma once
// The page of records around the cursor and the cells of the cached records.
//
// recordCache slots 0 and 1 are work slots; slot k + 2 holds record pageTop + k for
// k = 0 .. pageSize - 1, and the current record is in slot currentRecord - pageTop + 2. Records
// past the end of file #1 are never read: their slots hold blankRecord (the line after the last
// record, which can be typed into) or slashRecord. Only the current record's slot is edited; it
// reaches the file through flushRecord.
//
// Everything here expects the given table's data file open as #1 with recordLength and its layout
// read; file errors are not caught. A slot or item number out of range raises RuntimeError 9.
// Redrawing, the caption, the status boxes and the focus are the caller's: the functions say
// what changed so that the window code can follow.

#include "platform/error.h"
#include "storage/item_file.h"

namespace zob {

// Slot of the current record.
int currentSlot(const OpenTable& table);

// Fills the page around recNo: pageTop = recNo - pageSize \ 2 + 1, at least 1 and never past
// recNo.
void loadPage(OpenTable& table, long recNo);
// One record towards the start, unless the cursor or the page is already at record 1.
void scrollPageUp(OpenTable& table);
// Writes the current record's 254 data bytes as record currentRecord, followed by the two bytes
// that end it on disk (CR LF for a record past the end), unless that is what the file holds
// already, it lies past the end and still holds the blank or "/" line, or the page holds a width
// preview (its record was written before the preview began, and the preview's layout is not the
// file's). True when the record written is the last one of the file, so the window's record
// count (its caption) must be renewed.
bool flushRecord(OpenTable& table);

// An item of the current record's slot, of work slot 1, or of record recNo read into work
// slot 0, as display text with its blanks.
Text getCellText(OpenTable& table, int item);
Text getWorkItem1(OpenTable& table, int item);
Text getItemOfRecord(OpenTable& table, long recNo, int item);

// Puts a value fitted to the item into work slot 1 / work slot 0.
void setWorkItem1(OpenTable& table, const Text& value, int item);
void setWorkItem0(OpenTable& table, const Text& value, int item);
// The model half of storing the cell input box: the text fitted into the current item of the
// current record's slot. The caller then redraws the sheet for currentItem.
void storeTextInCell(OpenTable& table, const Text& input);

// The model half of setting up the view after a table was opened or rebuilt: item starts, the
// cursor kept within record 1 .. record count + 1, the current record in work slot 1 and the
// page loaded around it (pageTop as loadPage sets it). The caller renews the caption and the
// status boxes, shows the view, clears the job and the range and redraws.
void resetTableModel(OpenTable& table);

// Opens the table drive:path: first marks it as this run's (TableLockHold: TableInUse, with
// nothing touched, when another run holds it), then brings it back to a whole table and removes
// what jobs that never ended left (recoverTableFiles), then reads its definition file, then closes
// the previous table and opens the data file as #1 (Random, recordLength), computes the item
// starts, puts the cursor on record 1, item 0, reads record 1 into work slot 1 when there is one
// and loads the first page. On a failed read nothing changes (the previous table stays open) and
// the failure, told already, is returned. A data file that cannot be opened, read-only ones
// included, throws, with no table left open (TableUnreadable for one that may not be read,
// TableReadOnly, TableUnwritable for one this user may read but not write (another user's),
// TableNotAFile for anything but a file, TableInUse and TableLockNotAFile from the
// mark, storage/table_lock.h), and so does one whose first or last record does not end in CR LF or
// that holds bytes after its last whole record (59: lines of another length, or none, or a last
// line shorter than a record). filePath and fileDrive take the new table's on success. The caller
// then shows the view.
ItemFileOutcome openTableModel(OpenTable& table, const Text& path, const Text& drive);

// What openTableModel throws for a data file that may not be read (70).
class TableUnreadable : public platform::RuntimeError {
 public:
  TableUnreadable();
};

// What openTableModel throws for a data file that this user may not write, though its own bits
// do not make it read-only (70).
class TableUnwritable : public platform::RuntimeError {
 public:
  TableUnwritable();
};

// What openTableModel throws for a read-only data file (75).
class TableReadOnly : public platform::RuntimeError {
 public:
  TableReadOnly();
};

// What openTableModel throws for a folder, a device or a pipe in the data file's place (75).
class TableNotAFile : public platform::RuntimeError {
 public:
  TableNotAFile();
};

}  // namespace zob
