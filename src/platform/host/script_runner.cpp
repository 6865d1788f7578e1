#include "platform/host/script_runner.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>

#include "platform/error.h"
#include "platform/host/session.h"
#include "platform/ui/devices.h"
#include "platform/ui/form.h"
#include "platform/ui/printer.h"

namespace platform::host {
namespace {

bool isBlank(char c) {
  return std::isspace(static_cast<unsigned char>(c));
}

std::string_view trimLeft(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  return s;
}

std::string_view trim(std::string_view s) {
  s = trimLeft(s);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Finite and not negative: a clock moved by an infinite or NaN span stops meaning a time.
bool parseSeconds(const std::string& text, double& seconds) {
  try {
    size_t used = 0;
    double read = std::stod(text, &used);
    if (used != text.size() || !std::isfinite(read) || read < 0) return false;
    seconds = read;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

struct ScriptLine {
  std::string_view verb;
  std::string_view argument;
};

// The verb, and what follows the single blank after it: a `type` line's text as it stands,
// trailing blanks included; any other argument trimmed. Nothing for a blank or comment line.
std::optional<ScriptLine> splitLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a CR LF script
  line = trimLeft(line);
  if (line.empty() || line.front() == '#') return std::nullopt;
  size_t space = line.find(' ');
  ScriptLine split{line.substr(0, space),
                   space == std::string_view::npos ? "" : line.substr(space + 1)};
  if (split.verb != "type") split.argument = trim(split.argument);
  return split;
}

bool parseDrive(const std::string& text, DriveMapping& drive) {
  if (text.size() < 3 || text[1] != '=' || !std::isalpha(static_cast<unsigned char>(text[0]))) {
    return false;
  }
  drive = {static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))), text.substr(2)};
  return true;
}

// "COMn=DEVICE" with n from 1 to 3.
bool parseSerial(const std::string& text, std::array<std::string, 3>& devices) {
  if (text.size() < 6 || text[4] != '=' || text[3] < '1' || text[3] > '3') return false;
  for (size_t i = 0; i < 3; ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != "COM"[i]) return false;
  }
  devices[text[3] - '1'] = text.substr(5);
  return true;
}

// Writes what the program said or logged since the last call.
class TranscriptWriter {
 public:
  TranscriptWriter(const HeadlessHost& host, bool trace, std::ostream& speech, std::ostream& errors)
      : host_(host), trace_(trace), speech_(speech), errors_(errors) {}

  void flush() {
    const std::vector<TranscriptLine>& lines = host_.transcript();
    for (; written_ < lines.size(); ++written_) {
      const TranscriptLine& t = lines[written_];
      if (t.kind == TranscriptLine::Kind::Speech) {
        speech_ << escapeSpeech(toUtf8(host_.clipboardJournal()[t.said])) << '\n';
        continue;
      }
      if (t.kind == TranscriptLine::Kind::Print) {
        speech_ << escapeSpeech(t.line) << '\n';
        continue;
      }
      if (trace_) speech_ << t.line << '\n';
      if (t.line.rfind("# error", 0) == 0) errors_ << t.line.substr(2) << '\n';
    }
    speech_.flush();
  }

 private:
  const HeadlessHost& host_;
  bool trace_;
  std::ostream& speech_;
  std::ostream& errors_;
  size_t written_ = 0;
};

bool isEvent(std::string_view verb) {
  return verb != "print" && verb != "wait";
}

// A mouse line on a control, or on a grid's cell "FORM.Grid1(ROW,COL)".
void mouse(Session& s, std::string_view verb, const std::string& target) {
  if (std::optional<GridCell> cell = s.gridCell(target)) {
    if (verb == "click") s.click(*cell->grid, cell->row, cell->col);
    if (verb == "dblclick") s.dblclick(*cell->grid, cell->row, cell->col);
    if (verb == "rclick") s.rclick(*cell->grid, cell->row, cell->col);
    return;
  }
  ui::Control& control = s.control(target);
  if (verb == "click") s.click(control);
  if (verb == "dblclick") s.dblclick(control);
  if (verb == "rclick") s.rclick(control);
}

void runLine(Session& s, std::string_view verb, std::string_view argument) {
  std::string arg(argument);
  if (verb == "key") {
    s.key(arg);
  } else if (verb == "down") {
    s.down(arg);
  } else if (verb == "up") {
    s.up(arg);
  } else if (verb == "type") {
    s.type(fromUtf8(arg));
  } else if (verb == "wait") {
    double seconds = 0;
    if (!parseSeconds(arg, seconds)) {
      throw Undeliverable("not a finite number of seconds, 0 or more: " + arg);
    }
    s.wait(seconds);
  } else if (verb == "click" || verb == "dblclick" || verb == "rclick") {
    mouse(s, verb, arg);
  } else if (verb == "menu") {
    s.menu(s.menuNamed(arg));
  } else if (verb == "close") {
    s.close(s.form(arg));
  } else if (verb == "print") {
    s.host().addPrintLine(arg + "=" + toUtf8(s.property(arg)));
  } else {
    throw Undeliverable("unknown command " + std::string(verb));
  }
}

ui::Form* shownForm(Session& s) {
  if (ui::Form* active = s.runtime().activeForm()) return active;
  for (ui::Form* form : s.runtime().forms()) {
    if (form->Visible()) return form;
  }
  return nullptr;
}

// Closes the program as a user would: the program's own way out where it offers one (a key),
// otherwise window frames while forms are shown (a form that refuses to close is not asked
// forever), then End for whatever is left.
void closeAsUser(Session& s, const CloseStep& closeStep) {
  constexpr int kMostCloses = 100;
  for (int i = 0; i < kMostCloses && !s.ended(); ++i) {
    try {
      if (closeStep && closeStep(s)) continue;
      ui::Form* form = shownForm(s);
      if (!form) break;
      s.close(*form);
    } catch (const Undeliverable&) {
      break;
    }
  }
  s.end();
}

}  // namespace

std::string parseCommandLine(const std::vector<std::string>& args, RunnerOptions& options) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      options.help = true;
    } else if (a == "--headless") {
      options.headless = true;
    } else if (a == "--trace") {
      options.trace = true;
    } else if (a == "--keys") {
      if (!value(options.keysFile)) return "--keys needs a file";
    } else if (a == "--speech-log") {
      if (!value(options.speechLog)) return "--speech-log needs a file";
    } else if (a == "--printer-log") {
      if (!value(options.printerLog)) return "--printer-log needs a file";
    } else if (a == "--clock") {
      if (!value(v) || !parseDateTime(v, options.clockStart)) {
        return "--clock needs \"YYYY-MM-DD HH:MM:SS\"";
      }
    } else if (a == "--key-interval") {
      if (!value(v) || !parseSeconds(v, options.keyInterval)) {
        return "--key-interval needs a finite number of seconds, 0 or more";
      }
    } else if (a == "--clipboard") {
      if (!value(options.clipboard)) return "--clipboard needs a text";
    } else if (a == "--drive") {
      DriveMapping drive;
      if (!value(v) || !parseDrive(v, drive)) return "--drive needs L=HOSTDIR";
      options.drives.push_back(drive);
    } else if (a == "--serial") {
      if (!value(v) || !parseSerial(v, options.serialDevices)) {
        return "--serial needs COMn=DEVICE, n 1 to 3";
      }
    } else if (a.rfind("--", 0) == 0) {
      return "unknown option " + a;
    } else if (options.table.empty()) {
      options.table = a;
    } else {
      return "more than one table given: " + a;
    }
  }
  return "";
}

int runScript(const RunnerOptions& options, const std::function<void()>& start,
              std::istream& script, std::ostream& speech, std::ostream& errors,
              const CloseStep& closeStep) {
  std::ofstream printerLog;  // outlives the session, which may print as it ends
  if (!options.printerLog.empty()) {
    printerLog.open(options.printerLog, std::ios::binary | std::ios::app);
    if (!printerLog) {
      errors << "cannot write " << options.printerLog << '\n';
      return 1;
    }
  }
  // A script gives input only where the program waits for it, never at a job's yield.
  Session s({.clockStart = options.clockStart,
             .inputAtYields = false,
             .clipboard = fromUtf8(options.clipboard),
             .pictureWriter = options.pictureWriter});
  TranscriptWriter writer(s.host(), options.trace, speech, errors);
  // A run of the program holds no printed document beyond the page being printed.
  s.runtime().devices().printer().setKeepsDocuments(false);
  if (printerLog.is_open())
    s.host().setSpooler([&printerLog] { return printerLogSpool(printerLog); });
  s.start(start);
  writer.flush();
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    std::optional<ScriptLine> split = splitLine(line);
    if (!split) continue;
    try {
      if (isEvent(split->verb)) s.wait(options.keyInterval);
      runLine(s, split->verb, split->argument);
    } catch (const std::exception& error) {  // Undeliverable, or whatever else a line raised
      writer.flush();
      errors << "line " << number << ": " << line << ": " << error.what() << '\n';
      s.end();
      return 1;
    }
    writer.flush();
  }
  closeAsUser(s, closeStep);
  writer.flush();
  return 0;
}

namespace {

// `line` in UTF-8 after what `out` holds, escaped as escapeSpeech escapes it; written in place,
// as most lines have nothing to escape.
void appendEscapedSpeech(std::string& out, std::u16string_view line) {
  const size_t start = out.size();
  appendUtf8(out, line);
  const std::string_view written = std::string_view(out).substr(start);
  if (written.find('\r') == written.npos && written.find('\n') == written.npos &&
      written.find('\\') == written.npos)
    return;
  const std::string escaped = escapeSpeech(written);
  out.replace(start, std::string::npos, escaped);
}

// The pages of a document as the printer log has them, held in an unnamed temporary file until
// the document is complete: a document dropped unfinished never reaches the log.
class PrinterLogSpool : public ui::PrintSpool {
 public:
  explicit PrinterLogSpool(std::ostream& log) : log_(log), held_(std::tmpfile()) {
    if (!held_) throw RuntimeError(ui::kPrinterError, "Printer error");
  }

  void addPage(const ui::PrintedPage& page) override {
    std::string text = "#page " + std::to_string(++pages_) + "\n";
    for (const Text& line : ui::pageLines(page)) {
      appendEscapedSpeech(text, line);
      text += '\n';
    }
    if (std::fwrite(text.data(), 1, text.size(), held_.get()) != text.size())
      throw RuntimeError(ui::kPrinterError, "Printer error");
  }

  void finish() override {
    std::rewind(held_.get());
    char block[64 * 1024];
    for (size_t n; (n = std::fread(block, 1, sizeof block, held_.get())) > 0;)
      log_.write(block, static_cast<std::streamsize>(n));
    log_.flush();
  }

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::ostream& log_;
  std::unique_ptr<std::FILE, Closer> held_;
  int pages_ = 0;
};

}  // namespace

std::unique_ptr<ui::PrintSpool> printerLogSpool(std::ostream& log) {
  return std::make_unique<PrinterLogSpool>(log);
}

std::string escapeSpeech(std::string_view utf8) {
  std::string escaped;
  for (char c : utf8) {
    if (c == '\r') {
      escaped += "\\r";
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\\') {
      escaped += "\\\\";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace platform::host
