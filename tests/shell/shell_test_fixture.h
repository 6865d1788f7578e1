#pragma once
// The program started as the command line starts it, in a session whose start folder is the
// root of the test's own drive T:.

#include <functional>
#include <memory>

#include "../storage/storage_test_fixture.h"
#include "platform/host/session.h"
#include "sheet/form1.h"
#include "shell/program.h"
#include "shell/start_up.h"

namespace zob {

class ShellTest : public StorageTest {
 protected:
  void TearDown() override {
    session.reset();
    StorageTest::TearDown();
  }

  // Starts a fresh program with `commandLine`; returns when it first waits for input. The
  // clipboard holds `clipboard` at the start when it is given; `first` runs on the program's
  // thread before the start (to install a clock of the test's own, say).
  void begin(const Text& commandLine, const std::optional<Text>& clipboard = std::nullopt,
             std::function<void()> first = nullptr) {
    session.reset();
    fs_->Close();
    startFreshProgram();
    session = std::make_unique<platform::host::Session>();
    if (clipboard) session->host().setClipboardText(*clipboard);
    session->start([commandLine, first] {
      if (first) first();
      startSystem(commandLine);
    });
  }

  platform::host::Session& s() { return *session; }
  Form1& mainWindow() { return form1Slot().object(); }
  bool tableOpen() const { return fs_->isOpen(1); }
  Text lastSaid() const {
    const auto& journal = session->journal();
    return journal.empty() ? Text() : journal.back();
  }
  // What the key says after a pacing interval; empty when it says nothing.
  Text saidOn(const char* key) {
    s().wait(1);
    const size_t before = session->journal().size();
    s().key(key);
    return session->journal().size() > before ? lastSaid() : Text();
  }

  std::unique_ptr<platform::host::Session> session;
};

}  // namespace zob
