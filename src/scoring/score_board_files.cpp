/*
 * Turns a score board into lines of text and back, and moves those lines to and from a file.
 * Saving flattens the board with boardFileLines and prints into a work file that takes the real
 * path at the end. Reading gathers the whole file before boardFromLines judges it, so a caller
 * gets a complete board or an exception. Both directions rely on the same line order.
 */
#include "scoring/score_board_files.h"

#include <cmath>

#include "files/frm_sbhoz.h"
#include "files/frm_sbread.h"
#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/files/work_file.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "storage/item_file.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::Trim;

constexpr size_t kHeadLines = 5;
constexpr size_t kQuestionLines = 3;

bool isBlankQuestion(const BoardQuestion& q) {
  return Trim(q.item).empty() && Trim(q.answer).empty() && Trim(q.points).empty();
}

// The dialog's folder list is moved to the table's folder, which loads the dialog first and then
// runs its folder change; without a table it stays where the current drive stands.
template <class Dialog>
void openBoardDialog(platform::ui::FormSlot<Dialog>& slot, const BoardFileSteps& steps) {
  // Show is modal and returns once the dialog is done, so the steps have to be in place
  // beforehand.
  slot.object().steps = steps;
  const StorageState& st = storage();
  if (!platform::Trim(st.filePath).empty())
    slot().Dir1.setPath(st.fileDrive + u":" + folderPart(st.filePath));
  slot().Show(platform::ui::vbModal);
}

}  // namespace

std::vector<Text> boardFileLines(const ScoreBoard& board) {
  std::vector<Text> lines{Trim(board.name), Trim(board.raw), Trim(board.t), Trim(board.z),
                          Trim(board.level)};
  for (const BoardQuestion& q : board.questions) {
    // Rows after the first blank one are dropped: filled, blank, filled gives 5 + 3 = 8 lines.
    if (isBlankQuestion(q)) break;
    lines.insert(lines.end(), {Trim(q.item), Trim(q.answer), Trim(q.points)});
  }
  return lines;
}

std::optional<int> boardItemNumber(const Text& text) {
  const double number = platform::Val(text);
  // Rounded half to even, as the runtime turns a number into an item number.
  const double item = std::nearbyint(number);
  // Written as a negated range test so that a NaN would fail too. 254.5 rounds to 254 and passes;
  // 255.5 rounds to 256 and is refused.
  if (!(item >= 0 && item < kMaxItems)) return std::nullopt;
  return static_cast<int>(item);
}

std::optional<ScoreBoard> boardFromLines(const std::vector<Text>& lines) {
  // The size test comes first because the unsigned subtraction would wrap below five lines. Five
  // lines give a board without questions, eight give one question, seven give nothing.
  if (lines.size() < kHeadLines || (lines.size() - kHeadLines) % kQuestionLines != 0)
    return std::nullopt;
  ScoreBoard board{Trim(lines[0]), Trim(lines[1]), Trim(lines[2]),
                   Trim(lines[3]), Trim(lines[4]), {}};
  for (size_t i = kHeadLines; i < lines.size(); i += kQuestionLines) {
    BoardQuestion q{Trim(lines[i]), Trim(lines[i + 1]), Trim(lines[i + 2])};
    if (!boardItemNumber(q.item)) return std::nullopt;
    board.questions.push_back(std::move(q));
  }
  return board;
}

void writeBoardFile(const Text& path, const ScoreBoard& board) {
  platform::FileSystem& fs = platform::fileSystem();
  platform::WorkFile work(fs, path);
  const int fileNo = fs.FreeFile();
  fs.Open(work.path(), platform::OpenMode::kOutput, fileNo);
  try {
    for (const Text& line : boardFileLines(board)) fs.Print(fileNo, {line});
  } catch (...) {
    fs.Close(fileNo);
    throw;
  }
  fs.Close(fileNo);
  // Reached only after every line is printed and the file closed; an earlier exception skips it.
  work.commit();
}

ScoreBoard readBoardFile(const Text& path) {
  platform::FileSystem& fs = platform::fileSystem();
  const int fileNo = fs.FreeFile();
  fs.Open(path, platform::OpenMode::kInput, fileNo);
  std::vector<Text> lines;
  try {
    while (!fs.Eof(fileNo)) lines.push_back(fs.LineInput(fileNo));
  } catch (...) {
    fs.Close(fileNo);
    throw;
  }
  fs.Close(fileNo);
  std::optional<ScoreBoard> board = boardFromLines(lines);
  // A bad item number raises this same error, not just a short file.
  if (!board) throw platform::RuntimeError(62, "Input past end of file");
  return *board;
}

void openBoardSaveDialog(const BoardFileSteps& steps) {
  openBoardDialog(frmSBHOZSlot(), steps);
}

void openBoardReadDialog(const BoardFileSteps& steps) {
  openBoardDialog(frmSBreadSlot(), steps);
}

}  // namespace zob
