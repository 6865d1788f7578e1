#pragma once
// The host without windows, for tests and --headless. It keeps a virtual clock (installed as the
// current clock), the clipboard journal (every text set, in order: what was spoken), the beep
// count and a log of what a window host would have shown (forms loaded, shown, hidden,
// unloaded, focus moves and refusals, implicit loads, beeps, handler failures, the menus the
// keyboard selects). The transcript
// holds the journal and the log lines interleaved in the order they happened.
//
// Lockstep: the program runs on a thread other than the test's (kept for the next program once it
// has ended), and exactly one of the test and the program runs at any moment. The program hands
// over where it waits for input (the idle loop, a modal loop, a poll for the user) and, unless
// yields take no input, at each DoEvents of a job; the test hands over with deliver() or resume(),
// which return when the program reaches such a point with nothing left to do, or has ended.
// Program state may be read only while the program waits.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/clock/clock.h"
#include "platform/host/host.h"

namespace platform::host {

struct TranscriptLine {
  enum class Kind { Speech, Log, Print };
  Kind kind;
  // UTF-8, unescaped: a log line ("# ...") or a check. Speech has none: its text is entry `said`
  // of the clipboard journal, which is the one copy kept of a text that may run to megabytes.
  std::string line;
  size_t said = 0;
};

// Where the program waits: Ended once it has finished.
enum class Waiting { Running, Idle, Modal, DoEvents, Poll, Ended };

class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(const DateTime& clockStart);
  ~HeadlessHost() override;

  VirtualClock& clock() { return *clock_; }
  const std::vector<Text>& clipboardJournal() const { return journal_; }
  int beepCount() const { return beeps_; }
  const std::vector<std::string>& log() const { return log_; }
  const std::vector<TranscriptLine>& transcript() const { return transcript_; }
  void addLogLine(const std::string& line);
  void addPrintLine(const std::string& line);
  // Makes every clipboard call throw RuntimeError(errorNumber); 0 lets them work again.
  void failClipboard(int errorNumber) { clipboardFailure_ = errorNumber; }
  // The user's own clipboard text before the program starts; not journaled, as nothing said it.
  void presetClipboard(const Text& text);
  // With false, a job's DoEvents keeps the baton and costs no hand-over: a key script, which
  // gives input only where the program waits for it, runs every job to its end. Set it before
  // start().
  void setYieldsTakeInput(bool take) { yieldsTakeInput_ = take; }
  // What makes the spool of each document the printer starts (on the program's thread); none by
  // default, and the pages go nowhere.
  using Spooler = std::function<std::unique_ptr<ui::PrintSpool>()>;
  void setSpooler(Spooler spooler) { spooler_ = std::move(spooler); }
  // Bitmap files are written through `writer` (a real host's renderer); without one a saved
  // picture is only kept in savedPictures().
  void setPictureWriter(PictureWriter writer) { pictureWriter_ = std::move(writer); }
  struct SavedPicture {
    std::filesystem::path path;
    ui::Picture picture;
  };
  const std::vector<SavedPicture>& savedPictures() const { return savedPictures_; }

  // Test side of the lockstep.
  void start(std::function<void()> program);
  void deliver(std::vector<InputEvent> events);
  void resume();
  Waiting waiting() const;
  void join();

  // Host, called on the program's thread.
  void waitForInput(InputPoint point, std::optional<double> nextTimerDue) override;
  std::optional<InputEvent> takeEvent() override;
  Text clipboardText() override;
  void setClipboardText(Text text) override;
  void clearClipboard() override;
  void beep() override;
  void formLoaded(ui::Form& form, bool implicitly) override;
  void formShown(ui::Form& form) override;
  void formHidden(ui::Form& form) override;
  void formUnloaded(ui::Form& form) override;
  void focusMoved(ui::Control* control) override;
  void focusRefused(ui::Control& control, const char* reason) override;
  void handlerFailed(const std::exception& error) override;
  void menuTracked(ui::Form& form, const std::vector<ui::Menu*>& path) override;
  std::unique_ptr<ui::PrintSpool> startDocument() override;
  void savePicture(const ui::Picture& picture, const std::filesystem::path& path) override;

 private:
  void handOver();
  void checkClipboard() const;

  std::shared_ptr<VirtualClock> clock_;
  std::vector<Text> journal_;
  // What the clipboard holds: the journal's last text once the program has set one.
  enum class Holding { kNothing, kUserText, kLastSaid };
  Holding holding_ = Holding::kNothing;
  Text userText_;
  int clipboardFailure_ = 0;
  bool yieldsTakeInput_ = true;
  int beeps_ = 0;
  std::vector<std::string> log_;
  std::vector<TranscriptLine> transcript_;
  Spooler spooler_;
  PictureWriter pictureWriter_;
  std::vector<SavedPicture> savedPictures_;

  mutable std::mutex mutex_;
  std::condition_variable turnChanged_;
  bool programTurn_ = false;
  Waiting waiting_ = Waiting::Running;
  std::deque<InputEvent> queue_;
  // queue_'s length, kept with it: a job's yield that finds nothing queued takes no lock.
  std::atomic<size_t> queued_ = 0;
  std::future<void> ended_;  // ready once the program's thread is done with this host
};

}  // namespace platform::host
