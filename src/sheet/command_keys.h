#pragma once
// The cell editor's command keys besides the cursor and range keys: Ctrl+Shift+Ins inserts a
// blank record at the cursor (as the menu's one-record insertion does); Ins and Del on an empty box
// shift the current record's cells one item right or left; Space and End on an empty box put the
// input limit aside or bring it back; Ctrl with a numeric-pad digit computes a number into the box;
// Shift+Space and Ctrl+Space open the item width dialog with the current item one byte wider or
// narrower.
//
// The keys themselves are rows of the box's key table (sheet/cell_keys.h), which calls these
// handlers with a table open as #1 and no range set. None of them consumes the key: the box still
// handles it afterwards (Space types its blank). File failures of the record insertion are not
// caught.

#include "platform/text/encoding.h"

namespace zob {

struct CommandKeyState {
  // The input limit put aside by Space or End on an empty box; 0 when none is.
  int savedInputLimit = 0;
};

// The running program's command-key state.
CommandKeyState& commandKeys();

// Ins and Del on an empty box: the current record's cells from the current item on shifted one
// item right or left.
void shiftCells(bool right);
// Space or End on an empty box: a set input limit is put aside for the next entry, a limit put
// aside comes back.
void releaseOrRestoreInputLimit();
// Shift+Space and Ctrl+Space: the width dialog opened with the current item one byte wider or
// narrower, where it can be.
void widenItemByKey();
void narrowItemByKey();

// `count` blank records (its whole part; none below 1) in front of the current record, with the
// progress dialog, and the screen brought up to the table: ID auto numbering off, the range and
// the job gone. The caller has stored what was typed.
void insertBlankRecords(double count);
// Ctrl+Shift+Ins, and the menu's one-record insertion: the typed text stored, then one blank
// record at the cursor.
void insertOneRecord();

}  // namespace zob
