#pragma once
// The --headless script runner: the command line of the executable, and a run of a key script
// against the program that a start callback begins. Speech (every clipboard text set) and the
// results of `print` lines are written one a line, escaped (CR as \r, LF as \n, backslash as \\);
// with --trace the headless log lines ("# ...") are written among them, in order. Each line is
// delivered where the program waits for input (its idle loop, a modal loop, a poll for the
// user), never at the yield of a job the line before started: the job runs to its end first,
// and so does the closing. At the script's end the program is closed as a user would close it:
// the window frame of the active form, then of any other form still shown; then it is ended.
// With a printer log, each document the printer finishes is appended to it as text.

#include <array>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock/clock.h"
#include "platform/host/host.h"

namespace platform::ui {
class PrintSpool;
}

namespace platform::host {

class Session;

struct DriveMapping {
  char letter;  // 'A'..'Z'
  std::string hostFolder;
};

struct RunnerOptions {
  bool help = false;  // --help or -h: the usage is all that is asked for
  bool headless = false;
  std::string keysFile;    // "-" for standard input
  std::string speechLog;   // empty for standard output
  std::string printerLog;  // where finished printer documents are appended; empty: nowhere
  DateTime clockStart{2024, 3, 5, 9, 0, 0};
  double keyInterval = 1;  // seconds the clock moves before each script event
  std::vector<DriveMapping> drives;
  bool trace = false;
  std::string clipboard;  // UTF-8: the user's own clipboard text when the program starts
  std::array<std::string, 3> serialDevices;  // the host devices of COM1 to COM3 ("" none given)
  std::string table;                         // the command-line argument naming a table, if any
  PictureWriter pictureWriter;               // how bitmap files are written; not an argument
};

// Reads the arguments after the program name into options. Returns a message for a malformed
// command line, or "" when it is fine.
std::string parseCommandLine(const std::vector<std::string>& args, RunnerOptions& options);

// One step of closing the program at the script's end the program's own way (a key the user
// would press); false when it offers none now, and the active form's window frame is closed.
using CloseStep = std::function<bool(Session&)>;

// Runs the script. Returns 0 when every line was delivered; 1 when a line could not be (the run
// stops there, and `errors` gets a message naming the line). At the end the program is closed
// as the user would: by closeStep where it acts, else by the window frames.
int runScript(const RunnerOptions& options, const std::function<void()>& start,
              std::istream& script, std::ostream& speech, std::ostream& errors,
              const CloseStep& closeStep = nullptr);

std::string escapeSpeech(std::string_view utf8);

// The spool of a document for the printer log: once the document is complete it is appended to
// `log` as text, "#page N" before each page's lines, each line escaped like speech.
std::unique_ptr<ui::PrintSpool> printerLogSpool(std::ostream& log);

}  // namespace platform::host
