#pragma once
// The keys of the cell input box as one table of the kind every window's keys are
// (speech/key_table.h): for each key and modifier mask, when it applies, what it does and what the
// key-guide screens say it does. Form1's key-down, key-press and key-up handlers of the box run
// the table stage by stage (sheet/cell_editor.cpp, sheet/cell_editor_speech.cpp); the guides read
// their words for these keys from it (sheet/key_guides.cpp).
//
// A key with no matching row is left to the box's own editing. The actions expect what their
// handlers expect (the table open as file #1 for every key-down stage after the range starts);
// their file failures go on to the caller.

#include <span>

#include "speech/key_table.h"

namespace zob {

class Form1;

// Where in the handling of a key its rows are tried.
enum class CellKeyStage {
  kNoted,       // key down, before all: keys the key press that follows must know of
  kLeftAlone,   // key down, before all: keys left to the box or to the key-up speech
  kRangeStart,  // key down, first: the keys that start a range designation
  kOnRange,     // key down with a range set: the commands on the range
  kAfterRange,  // key down, once a range the key met is dropped: Esc
  kEditing,     // key down, a table open and no range: the command and cursor keys
  kTyped,       // key press: the characters the box does not type
  kReleased,    // key up, before the selection is remembered: keys whose release says nothing
  kReading,     // key up: the selection and the reading keys
};

// The key being handled; an action of the key press can swallow its character (keyCode = 0).
// A key press's character is its keyCode, with no modifiers.
struct CellKeyPress {
  Form1& form;
  int& keyCode;
  int& shift;
  bool droppedRange = false;  // the key dropped a range before the kAfterRange stage
};

using CellKey = KeyRow<CellKeyPress, CellKeyStage>;

// Every row, in stage order.
std::span<const CellKey> cellBoxKeys();

// Acts on the first row of `stage` that matches the press (runKeys).
bool runCellKey(CellKeyStage stage, const CellKeyPress& press);

// The table as the key guides read it.
KeyTableView cellBoxKeyView();

}  // namespace zob
