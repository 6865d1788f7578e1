#include "stats_correlation/cross_tabulation_job.h"

#include "stats_correlation/cross_report.h"
#include "stats_correlation/cross_tabulation.h"
#include "stats_correlation/frm_rp.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// The window's Check1 as it is now; once the window is gone (the run then stops at its next
// test) the value the run started with, as reaching the window would load it again.
bool acrossGroupsNow(const CorrelationChoice& choice) {
  if (!frmRPSlot().isLoaded()) return choice.check1;
  return frmRP().Check1.Value() == 1;
}

}  // namespace

CorrelationEnd crossTabulationJob(const CorrelationChoice& choice, CorrelationRun& run) {
  const StorageState& st = storage();
  CrossRun cross;
  cross.group1 = choice.group1;
  cross.group2 = choice.group2;
  cross.acrossGroups = [&choice] { return acrossGroupsNow(choice); };
  cross.itemName = [&st](int item) { return st.itemName[item]; };
  cross.cells = tableCellPairs(choice.firstRecord, choice.lastRecord);
  cross.writeLine = [&run](const Text& line) { run.print(line); };
  cross.headerText = crossHeaderText(st.filePath, run.date, run.time);
  cross.showProgress = [&run](const Text& text) { run.show(text); };
  cross.talkS = [&run](Text& said) { run.say(said); };
  cross.yieldStopRequested = [&run] {
    run.yield();
    return run.stopRequested();
  };
  run.show(cross.headerText);
  return crossTabulation(cross) == CrossRunEnd::kStopped ? CorrelationEnd::kStopped
                                                         : CorrelationEnd::kDone;
}

}  // namespace zob
