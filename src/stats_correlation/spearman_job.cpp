/*
 * Builds the job that runs a Spearman correlation inside the correlation frame. The item groups
 * and zero setting are fixed when the job is made, while the record range comes with the choice
 * passed at run time. Table facts are then filled in from storage, and output, progress and stop
 * checks go through the frame's run object.
 */
#include "stats_correlation/spearman_job.h"

#include "storage/storage_state.h"

namespace zob {
namespace {

CorrelationEnd rankGroups(const SpearmanRun& settings, const CorrelationChoice& choice,
                          CorrelationRun& run) {
  const StorageState& st = storage();
  SpearmanRun spearman = settings;
  spearman.filePath = st.filePath;
  spearman.firstRecord = choice.firstRecord;
  spearman.lastRecord = choice.lastRecord;
  spearman.itemName = [&st](int item) { return st.itemName[item]; };
  spearman.values = tableItemValues(choice.firstRecord, choice.lastRecord);
  spearman.writeLine = [&run](const Text& line) { run.print(line); };
  // These blocks already end each line with CR LF, so the join item keeps Print from adding
  // another line end.
  spearman.writeLines = [&run](const platform::Bytes& lines) {
    run.print({platform::PrintItem::raw(lines), platform::PrintItem::join()});
  };
  spearman.showProgress = [&run](const Text& text) { run.show(text); };
  spearman.yieldStopRequested = [&run] {
    // Yielding comes first, so a stop requested during those events is seen before the next pair
    // starts.
    run.yield();
    return run.stopRequested();
  };
  return spearmanRun(spearman) == SpearmanEnd::kStopped ? CorrelationEnd::kStopped
                                                        : CorrelationEnd::kDone;
}

}  // namespace

CorrelationJob spearmanJob(ItemRange group1, ItemRange group2, bool omitZeros) {
  SpearmanRun settings;
  settings.group1 = group1;
  settings.group2 = group2;
  settings.omitZeros = omitZeros;
  CorrelationJob job{Job::kRankCorrelation, kSpearmanTitle, false,
                     [settings](const CorrelationChoice& choice, CorrelationRun& run) {
                       return rankGroups(settings, choice, run);
                     }};
  job.stopLeftToWindow = true;
  return job;
}

}  // namespace zob
