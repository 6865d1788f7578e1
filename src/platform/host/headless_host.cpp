#include "platform/host/headless_host.h"

#include <exception>
#include <future>
#include <utility>

#include "platform/error.h"
#include "platform/text/large_text.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/printer.h"

namespace platform::host {
namespace {

// Threads that have run a program and wait for the next, kept for the process's life. In
// windows every program runs on the one main thread; a thread started for each program would
// instead be handed the heap some other thread left, whose pages the program's first job must
// fault in again. A program started while all are busy gets a thread of its own.
class ProgramThreads {
 public:
  ~ProgramThreads() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  // Starts `program` on a free thread; the future is ready once it has returned.
  std::future<void> run(std::function<void()> program) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back({.run = std::move(program)});
    std::future<void> ended = waiting_.back().ended.get_future();
    if (free_ < waiting_.size()) {
      threads_.emplace_back([this] { serve(); });
      ++free_;
    }
    wake_.notify_one();
    return ended;
  }

 private:
  struct Program {
    std::function<void()> run;
    std::promise<void> ended;
  };

  void serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      Program program = std::move(waiting_.front());
      waiting_.pop_front();
      --free_;
      lock.unlock();
      std::exception_ptr failure;
      try {
        program.run();
      } catch (...) {
        failure = std::current_exception();
      }
      lock.lock();
      // Free again before the end is told: the next program, started at once, takes this thread.
      ++free_;
      if (failure)
        program.ended.set_exception(failure);
      else
        program.ended.set_value();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Program> waiting_;
  std::vector<std::thread> threads_;
  size_t free_ = 0;  // threads not running a program
  bool stopping_ = false;
};

ProgramThreads& programThreads() {
  static ProgramThreads kept;
  return kept;
}

}  // namespace

HeadlessHost::HeadlessHost(const DateTime& clockStart)
    : clock_(std::make_shared<VirtualClock>(clockStart)) {
  setCurrentClock(clock_);
}

HeadlessHost::~HeadlessHost() {
  join();
  setCurrentClock(std::make_shared<RealClock>());
}

void HeadlessHost::addLogLine(const std::string& line) {
  log_.push_back(line);
  transcript_.push_back({TranscriptLine::Kind::Log, line});
}

void HeadlessHost::addPrintLine(const std::string& line) {
  transcript_.push_back({TranscriptLine::Kind::Print, line});
}

void HeadlessHost::start(std::function<void()> program) {
  programTurn_ = true;
  ended_ = programThreads().run([this, program = std::move(program)] {
    {
      std::unique_lock lock(mutex_);
      turnChanged_.wait(lock, [this] { return programTurn_; });
    }
    try {
      program();
    } catch (const std::exception& error) {
      addLogLine(std::string("# program failed: ") + error.what());
    }
    std::lock_guard lock(mutex_);
    waiting_ = Waiting::Ended;
    programTurn_ = false;
    turnChanged_.notify_all();
  });
  std::unique_lock lock(mutex_);
  turnChanged_.wait(lock, [this] { return !programTurn_; });
}

void HeadlessHost::handOver() {
  std::unique_lock lock(mutex_);
  if (waiting_ == Waiting::Ended) return;
  waiting_ = Waiting::Running;
  programTurn_ = true;
  turnChanged_.notify_all();
  turnChanged_.wait(lock, [this] { return !programTurn_; });
}

void HeadlessHost::deliver(std::vector<InputEvent> events) {
  {
    std::lock_guard lock(mutex_);
    for (InputEvent& e : events) queue_.push_back(std::move(e));
    queued_ = queue_.size();
  }
  handOver();
}

void HeadlessHost::resume() {
  handOver();
}

Waiting HeadlessHost::waiting() const {
  std::lock_guard lock(mutex_);
  return waiting_;
}

void HeadlessHost::join() {
  if (ended_.valid()) ended_.get();
}

void HeadlessHost::waitForInput(InputPoint point, std::optional<double>) {
  // Input is given only while the program waits, and it has all been taken by now.
  if (point == InputPoint::DoEvents && !yieldsTakeInput_) return;
  std::unique_lock lock(mutex_);
  if (!queue_.empty()) return;
  switch (point) {
    case InputPoint::Idle:
      waiting_ = Waiting::Idle;
      break;
    case InputPoint::Modal:
      waiting_ = Waiting::Modal;
      break;
    case InputPoint::DoEvents:
      waiting_ = Waiting::DoEvents;
      break;
    case InputPoint::Poll:
      waiting_ = Waiting::Poll;
      break;
  }
  programTurn_ = false;
  turnChanged_.notify_all();
  turnChanged_.wait(lock, [this] { return programTurn_; });
}

std::optional<InputEvent> HeadlessHost::takeEvent() {
  if (queued_ == 0) return std::nullopt;
  std::lock_guard lock(mutex_);
  if (queue_.empty()) return std::nullopt;
  InputEvent event = std::move(queue_.front());
  queue_.pop_front();
  queued_ = queue_.size();
  return event;
}

void HeadlessHost::checkClipboard() const {
  if (clipboardFailure_ != 0) throw RuntimeError(clipboardFailure_, "Can't open Clipboard");
}

void HeadlessHost::presetClipboard(const Text& text) {
  userText_ = text;
  holding_ = Holding::kUserText;
}

Text HeadlessHost::clipboardText() {
  checkClipboard();
  switch (holding_) {
    case Holding::kUserText:
      return copyOfText(userText_);
    case Holding::kLastSaid:
      return copyOfText(journal_.back());
    case Holding::kNothing:
      break;
  }
  return Text();
}

void HeadlessHost::setClipboardText(Text text) {
  checkClipboard();
  journal_.push_back(std::move(text));
  holding_ = Holding::kLastSaid;
  transcript_.push_back({.kind = TranscriptLine::Kind::Speech, .said = journal_.size() - 1});
}

void HeadlessHost::clearClipboard() {
  checkClipboard();
  holding_ = Holding::kNothing;
}

void HeadlessHost::beep() {
  ++beeps_;
  addLogLine("# beep");
}

void HeadlessHost::formLoaded(ui::Form& form, bool implicitly) {
  addLogLine((implicitly ? "# implicit load " : "# load ") + form.name());
}

void HeadlessHost::formShown(ui::Form& form) {
  addLogLine("# show " + form.name());
}

void HeadlessHost::formHidden(ui::Form& form) {
  addLogLine("# hide " + form.name());
}

void HeadlessHost::formUnloaded(ui::Form& form) {
  addLogLine("# unload " + form.name());
}

void HeadlessHost::focusMoved(ui::Control* control) {
  addLogLine("# focus " + (control ? control->path() : std::string("none")));
}

void HeadlessHost::focusRefused(ui::Control& control, const char* reason) {
  addLogLine("# focus refused " + control.path() + " (" + reason + ")");
}

void HeadlessHost::handlerFailed(const std::exception& error) {
  std::string line = "# error";
  if (auto* runtimeError = dynamic_cast<const RuntimeError*>(&error)) {
    line += " " + std::to_string(runtimeError->number());
  }
  addLogLine(line + ": " + error.what());
}

// "# menu Form1.mnuFILE > mnuOPEN": the form, then the highlighted item of the bar and of each
// open menu; "(none)" in a menu with nothing to highlight.
void HeadlessHost::menuTracked(ui::Form& form, const std::vector<ui::Menu*>& path) {
  if (path.empty()) {
    addLogLine("# menu closed");
    return;
  }
  std::string line = "# menu " + form.name();
  const char* joint = ".";
  for (const ui::Menu* item : path) {
    line += joint;
    line += item ? item->path().substr(form.name().size() + 1) : "(none)";
    joint = " > ";
  }
  addLogLine(line);
}

std::unique_ptr<ui::PrintSpool> HeadlessHost::startDocument() {
  return spooler_ ? spooler_() : nullptr;
}

void HeadlessHost::savePicture(const ui::Picture& picture, const std::filesystem::path& path) {
  if (pictureWriter_) pictureWriter_(picture, path);
  savedPictures_.push_back({path, picture});
  addLogLine("# picture saved " + path.string());
}

}  // namespace platform::host
