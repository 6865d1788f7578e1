#pragma once
// The rank correlation window's run (spearman_run.h) in the correlation runs' frame
// (correlation_run.h): group 1 against group 2 over the chosen records, the pair at work shown in
// the viewer without being said. A stop ends the run with a beep and leaves the job kStop,
// as the window's cancel has ended the job on the sheet. The shared ID counter is not touched.

#include "stats_correlation/correlation_run.h"
#include "stats_correlation/spearman_run.h"

namespace zob {

inline constexpr char16_t kSpearmanTitle[] = u"ｽﾍﾟｱﾏﾝ順位関係数";

CorrelationJob spearmanJob(ItemRange group1, ItemRange group2, bool omitZeros);

}  // namespace zob
