#pragma once
// The correlation window's job "CROS": the cross tabulation (cross_tabulation.h) run in the
// window's frame. The viewer shows the run's header from the start and then the header with the
// pair at work; what is said is the pair's words alone. Check1 is read again for every candidate
// pair, as the user may change it while the run yields.

#include "stats_correlation/correlation_run.h"

namespace zob {

CorrelationEnd crossTabulationJob(const CorrelationChoice& choice, CorrelationRun& run);

}  // namespace zob
