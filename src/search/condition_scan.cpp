/*
 * Walks the open table by the shared cursor currentRecord, so a call resumes wherever that cursor
 * stands. The condition rows are read once per call, but the check boxes again for each record, so
 * an option changed during a yield counts from the next record read. A return at a hit leaves the
 * cursor on it; the caller must move it on, or the same record hits again.
 */
#include "search/condition_scan.h"

#include <optional>
#include <vector>

#include "files/output_jobs.h"
#include "platform/number/number.h"
#include "platform/ui/runtime.h"
#include "search/form7.h"
#include "search/record_conditions.h"
#include "search/search_state.h"
#include "storage/record_cache.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace zob {

ConditionScanEnd scanForConditions(Form7& window, OutputWorkFile& output, ConditionLeg leg) {
  StorageState& st = storage();
  SearchState& se = search();
  const ConditionTest conditions(window.conditionRows());
  TableReader table(storage());
  for (; st.currentRecord <= table.count(); ++st.currentRecord) {
    platform::ui::DoEvents();
    if (window.stopRequest == 1) return ConditionScanEnd::kStopped;
    if (st.currentRecord % 10 == 0) window.Label9.setCaption(platform::Str(st.currentRecord));
    const std::string_view record = table.get(st.currentRecord);
    const ConditionOptions options{.caseCounts = window.Check1.Value() == 1,
                                   .negativeLogic = window.Check3.Value() == 1};
    const std::optional<int> item = conditions.hitItem(record, options);
    if (!item) continue;
    // A hit waits in the work slot, where extract takes it from.
    st.recordCache[1].assign(record);
    ++se.hitCount;
    st.currentItem = *item;
    if (leg != ConditionLeg::kRunStart) {
      platform::ui::Beep();
      if (leg == ConditionLeg::kAfterSkip) window.Command3.SetFocus();
      loadPage(storage(), st.currentRecord);
    }
    // Check2 unticked hands each hit to the user; ticked, the loop writes it and reads on.
    if (window.Check2.Value() == 0) return ConditionScanEnd::kAtHit;
    writeConditionHit(output);
    showOutputCount(platform::Str(output.count()));
  }
  return ConditionScanEnd::kAtEnd;
}

void writeConditionHit(OutputWorkFile& output) {
  SearchState& se = search();
  // outRecord is the number to write at, so it moves on only after the put.
  output.put(se.outRecord, storage().recordCache[1]);
  ++se.outRecord;
  ++se.extractCount;
}

}  // namespace zob
