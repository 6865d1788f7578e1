#pragma once
// The screen side of the restructuring jobs (storage/restructure.h): JobHooks that show the
// progress dialog frmDOE, yield to the runtime so that its stop button and Esc are seen, and
// speak and report through the speech layer.
//
// The stop request is speech().stopRequested. Each job clears it when it
// starts, so a request left over from an earlier job cannot end a new one unseen. The dialog
// unloads itself when the user stops a job; a job that ends otherwise leaves it loaded, and its
// caller unloads it with unloadDialog() as part of ending the job on the screen.
//
// The clip file is not written here: clipFileStopped keeps the base's answer (never stopped).
// A caller whose job copies a block to the clip file first derives from this class and
// overrides it.

#include "storage/restructure.h"

namespace zob {

class FrmDOE;

// Lets the runtime deliver pending events (the dialog's stop button and Esc, its timer), then
// answers whether the stop request is set. Serves as the sort's StopCheck too.
bool yieldStopRequested();

class ProgressDialogHooks : public JobHooks {
 public:
  // A job that cannot be stopped shows the dialog with its stop button off.
  explicit ProgressDialogHooks(bool stoppable = true) : stoppable_(stoppable) {}

  void clearStopRequest() override;
  // Sets the dialog's title and shows it modelessly; a stoppable job's stop button gets the
  // focus, which speaks the title.
  void showTitle(const Text& title) override;
  void showProgress(const Text& label) override;
  void showWrittenRecord(const Text& record) override;
  bool yieldStopRequested() override;
  // A paced announcement (not said within talkInterval of the previous one).
  void announce(const Text& text) override;
  void pauseForSpeech(double seconds) override;
  // Waits talkInterval, beeps and shows the message dialog; returns when the user closed it.
  void reportMessage(const Text& message, const Text& title) override;

  // Unloads the dialog this job showed, unless it is gone already; never loads it again (a load
  // would reset the stop request and, in reading mode 1, speak).
  void unloadDialog();

 private:
  bool stoppable_;
  FrmDOE* dialog_ = nullptr;
};

}  // namespace zob
