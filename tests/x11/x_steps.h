#pragma once
// Steps of a test on a real X server. A step acts once (keys and clicks sent through the X server
// with xdotool, text committed as the input method commits it) and then waits for its condition,
// polled every kPollMilliseconds while the program waits for input or in one of its own waits.
// A step has no time of its own: a slow machine only makes the steps slower. One backstop for the
// whole test ends a run that no longer moves: the step then waiting fails the test, the program is
// closed by its main window's frame, and the process ends if even that does not end it.
//
// Commands run without blocking the program's thread: the program must go on answering the X
// server meanwhile (xclip's request for the clipboard waits for the program's answer).

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zob_test {

// A command that is started again until a run of it finishes with status 0 and an output the
// caller accepts; from then on it counts as done.
class Command {
 public:
  Command(QString program, QStringList arguments)
      : program_(std::move(program)), arguments_(std::move(arguments)) {}
  // A run still going (the key that ended the program) is let finish.
  ~Command() {
    if (process_) process_->waitForFinished(5000);
  }

  bool finishedWith(const std::function<bool(const QString&)>& accept) {
    if (done_) return true;
    if (process_ && process_->state() != QProcess::NotRunning) return false;
    if (process_) {
      QString output = QString::fromUtf8(process_->readAllStandardOutput());
      bool succeeded = process_->exitStatus() == QProcess::NormalExit && process_->exitCode() == 0;
      if (succeeded && accept(output)) return done_ = true;
    }
    process_ = std::make_unique<QProcess>();
    process_->start(program_, arguments_);
    return false;
  }
  bool finished() {
    return finishedWith([](const QString&) { return true; });
  }

 private:
  QString program_;
  QStringList arguments_;
  std::unique_ptr<QProcess> process_;
  bool done_ = false;
};

struct XStep {
  std::string what;
  std::function<void()> act;   // once, when the step begins; may be empty
  std::function<bool()> done;  // polled until true; empty: done at once
};

class XSteps {
 public:
  static constexpr int kPollMilliseconds = 20;
  static constexpr int kRescueSeconds = 30;
  // Far beyond what the slowest machine needs for all the steps of a test.
  static constexpr int kBackstopSeconds = 240;

  // `rescue` asks the program to end (it is called every second after a failure). A test of many
  // steps gives a backstop of its own.
  XSteps(std::vector<XStep> steps, std::function<void()> rescue,
         int backstopSeconds = kBackstopSeconds)
      : steps_(std::move(steps)), rescue_(std::move(rescue)), backstopSeconds_(backstopSeconds) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
  }

  void start() {
    timer_.start(kPollMilliseconds);
    stepClock_.start();
    testClock_.start();
  }
  bool allDone() const { return next_ == steps_.size(); }

 private:
  void tick() {
    if (failedAt_) return rescue();
    if (allDone()) return timer_.stop();
    XStep& step = steps_[next_];
    if (!acted_) {
      acted_ = true;
      stepClock_.restart();
      if (step.act) step.act();
    }
    if (!step.done || step.done()) {
      std::printf("  done in %lld ms: %s\n", static_cast<long long>(stepClock_.elapsed()),
                  step.what.c_str());
      std::fflush(stdout);
      ++next_;
      acted_ = false;
      return;
    }
    if (testClock_.elapsed() > backstopSeconds_ * 1000) {
      ADD_FAILURE() << "no end to the step \"" << step.what << "\" (waited "
                    << stepClock_.elapsed() / 1000 << " s) within the test's " << backstopSeconds_
                    << " s";
      failedAt_ = true;
      rescueClock_.start();
      timer_.start(1000);
    }
  }

  void rescue() {
    if (rescueClock_.elapsed() > kRescueSeconds * 1000) {
      std::fputs("the program did not end after a failed step\n", stderr);
      std::_Exit(1);
    }
    rescue_();
  }

  std::vector<XStep> steps_;
  std::function<void()> rescue_;
  int backstopSeconds_;
  size_t next_ = 0;
  bool acted_ = false;
  bool failedAt_ = false;
  QTimer timer_;
  QElapsedTimer stepClock_;
  QElapsedTimer testClock_;
  QElapsedTimer rescueClock_;
};

}  // namespace zob_test
