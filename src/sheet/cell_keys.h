#pragma once
// The keys of the cell input box as one table: for each key and modifier mask, when it applies,
// what it does and what the key-guide screens say it does. Form1's key-down and key-up handlers
// of the box run the table stage by stage (sheet/cell_editor.cpp, sheet/cell_editor_speech.cpp);
// the guides read their words for these keys from it (speech/key_guides.cpp).
//
// Within a stage the rows are tried in order and the first whose key, modifiers and condition
// match acts. A key with no matching row is left to the box's own editing. The actions expect
// what their handlers expect (the table open as file #1 for every key-down stage after the range
// starts); their file failures go on to the caller.

#include <span>

namespace zob {

class Form1;

// Where in the handling of a key its rows are tried.
enum class CellKeyStage {
  kLeftAlone,   // key down, before all: keys left to the box or to the key-up speech
  kRangeStart,  // key down, first: the keys that start a range designation
  kOnRange,     // key down with a range set: the commands on the range
  kAfterRange,  // key down, once a range the key met is dropped: Esc
  kEditing,     // key down, a table open and no range: the command and cursor keys
  kReleased,    // key up, before the selection is remembered: keys whose release says nothing
  kReading,     // key up: the selection and the reading keys
};

// The key being handled.
struct CellKeyPress {
  int keyCode;
  int shift;
  Form1& form;
  bool droppedRange = false;  // the key dropped a range before the kAfterRange stage
};

// A row's modifiers when it takes the key whatever modifiers are held.
constexpr int kAnyShift = -1;

struct CellKey {
  CellKeyStage stage;
  int keyCode;
  int shift;                          // the modifiers held exactly, or kAnyShift
  bool (*when)(const CellKeyPress&);  // nullptr: whenever the key comes in the stage
  bool (*act)(const CellKeyPress&);   // true: the handling of the key ends there
  const char16_t* guide = nullptr;    // what the key guides say the key does; nullptr: unlisted
  int lastKeyCode = 0;                // the row takes keyCode .. lastKeyCode; 0: keyCode alone

  // Whether the row is for that key held with those modifiers, whatever its condition says.
  bool takes(int pressed, int held) const;
};

// Every row, in stage order.
std::span<const CellKey> cellBoxKeys();

// Acts on the first row of `stage` that matches the press. True when that row ended the
// handling; false when it did not or when no row matched.
bool runCellKey(CellKeyStage stage, const CellKeyPress& press);

// The guide's words for a key of the box held with exactly `shift`: those of the first row that
// has words and takes the key. nullptr when no such row is left in the table.
const char16_t* cellKeyGuide(int keyCode, int shift);

}  // namespace zob
