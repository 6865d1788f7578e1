// A scoring-board file as the board's read dialog reads it: any bytes. Reading changes no byte of
// it and either refuses it with the runtime's error or gives a board whose questions name items
// of the table's slots; a board read, written by the save dialog's step and read again, is the
// same board.

#include <cstdint>

#include "fuzz_drive.h"
#include "scoring/score_board_files.h"

using zob_fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  zob_fuzz::Drive& drive = zob_fuzz::Drive::fresh();
  drive.write("board.txt", file);
  std::optional<zob::ScoreBoard> board;
  try {
    board = zob::readBoardFile(u"T:\\board.txt");
  } catch (const platform::RuntimeError&) {
  }
  require(drive.read("board.txt") == file, "reading the board changed its file");
  require(!platform::fileSystem().isOpen(1) && !platform::fileSystem().isOpen(2),
          "the board's file was left open");
  if (!board) return 0;
  for (const zob::BoardQuestion& q : board->questions)
    require(zob::boardItemNumber(q.item).has_value(), "a question on an item outside the slots");
  const std::vector<zob::Text> lines = zob::boardFileLines(*board);
  zob::writeBoardFile(u"T:\\copy.txt", *board);
  const zob::ScoreBoard back = zob::readBoardFile(u"T:\\copy.txt");
  require(zob::boardFileLines(back) == lines, "the board written reads back otherwise");
  require(drive.names() == std::vector<std::string>({"board.txt", "copy.txt"}),
          "writing the board left a work file");
  return 0;
}
