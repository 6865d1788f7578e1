#pragma once
// The factor analysis as a job of the correlation window (correlation_run.h): the items marked
// "1" are the variables, the chosen records the cases (those past the end of the table read as
// their runs of "/", which are no numbers), and the run (factor_run.h) asks its questions
// through the program's own dialogs. Data the run cannot analyse is told by a message titled
// "ﾃﾞｰﾀの見直し", after a beep when the data was read but refused; a question left is told by a
// message titled "因子分析の中止"; the frame then ends the run as after a data error. An answer
// the run cannot use is told, after a beep, by a message titled "不適当な値".

#include "stats_correlation/correlation_run.h"
#include "stats_correlation/factor_run.h"

namespace zob {

// The job of the window's "FACTOR" row.
CorrelationEnd factorJob(const CorrelationChoice& choice, CorrelationRun& run);

// The same with the questions answered by `dialogs` rather than by the user.
CorrelationEnd factorJobAnsweredBy(FactorDialogs& dialogs, const CorrelationChoice& choice,
                                   CorrelationRun& run);

// The report's first line, and the viewer's caption while the run works.
inline constexpr char16_t kFactorTitle[] = u"因子分析（主因子法）";

// What the window says when the results of a completed run are shown.
inline constexpr char16_t kFactorClosing[] =
    u"因子分析終了！結果ﾌｧｲﾙが表示されています.ｼﾌﾄ矢印ｷｰテキスト範囲指定操作で範囲部が読まれます。";

}  // namespace zob
