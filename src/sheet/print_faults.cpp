/*
 * Closes a print job that failed or was stopped: a failure drops the document before the user is
 * told, while a stop ends it with endDoc, so the part already sent is kept.
 */
#include "sheet/print_faults.h"

#include "platform/ui/devices.h"
#include "platform/ui/printer.h"
#include "sheet/range_masks.h"
#include "speech/frm_doe.h"
#include "speech/frm_ok.h"

namespace zob {

void reportPrintFailure(const platform::RuntimeError& failure) {
  platform::ui::printer().killDoc();
  if (failure.number() != platform::ui::kPrinterError) {
    reportFailure(failure);
    return;
  }
  msgOK(u"プリンタに出力できないため、印刷を中止しました。プリンタの電源と接続を確かめて下さい",
        u"印刷エラー");
}

void endFailedPrintJob(const platform::RuntimeError& failure, int keepRange) {
  if (frmDOESlot().isLoaded()) frmDOE().Unload();
  platform::ui::printer().killDoc();
  // The sheet is restored before the message, so the user answers it with the job already over.
  endJob(keepRange);
  reportPrintFailure(failure);
}

void endStoppedPrintJob(int keepRange) {
  if (frmDOESlot().isLoaded()) frmDOE().Unload();
  endJob(keepRange);
  platform::ui::printer().endDoc();
}

}  // namespace zob
