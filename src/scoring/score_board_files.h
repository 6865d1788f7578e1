#pragma once
// The scoring board kept in a file beside the table, and the openers of the board's two file
// dialogs (its Command4 and Command3): the save dialog frmSBHOZ and the read dialog frmSBread,
// each started on the open table's folder and shown modally; they return when the dialog is
// gone. `steps` are the board's own write and read steps, to which the dialogs hand the path the
// user named.
//
// A board file is plain CP932 text, one value per line, each line ended by CR LF: the board's
// name, the raw-score, T-score, z-score and 5-level item numbers, then three lines a question
// (its item number, the correct answer, the points). The questions end before the first board
// row with no item number, answer or points; the item's name is not kept, the table gives it
// back. Every value is written and read as it stands, trimmed: an answer holding "," or a double
// quote comes back whole.

#include <optional>
#include <vector>

#include "files/board_file_dialog.h"

namespace zob {

struct BoardQuestion {
  Text item;  // the item number, as typed
  Text answer;
  Text points;
};

struct ScoreBoard {
  Text name;
  Text raw, t, z, level;  // the item numbers of the four result boxes, as typed
  std::vector<BoardQuestion> questions;
};

// The lines a board file holds.
std::vector<Text> boardFileLines(const ScoreBoard& board);

// The board held by a file's lines; nothing when a line is missing (a file ending in the five
// head lines or inside a question) or a question's item number, rounded, lies outside 0..255.
std::optional<ScoreBoard> boardFromLines(const std::vector<Text>& lines);

// A question's item number as the board uses it: the number the text starts with, rounded half
// to even; nothing outside the 256 item slots.
std::optional<int> boardItemNumber(const Text& text);

// The file's whole-file write (a work file renamed into place) and its read; a failure is raised
// as platform::RuntimeError, and a read that fails leaves nothing half read behind.
void writeBoardFile(const Text& path, const ScoreBoard& board);
ScoreBoard readBoardFile(const Text& path);

void openBoardSaveDialog(const BoardFileSteps& steps);
void openBoardReadDialog(const BoardFileSteps& steps);

}  // namespace zob
