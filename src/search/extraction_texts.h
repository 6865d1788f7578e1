#pragma once
// What both extraction windows say: the guide to a hit that waits for extract or skip, and the
// end question of a run, which offers to stay on the table, to go to the output or to search
// again.

#include "platform/text/text.h"

namespace zob {

inline constexpr char16_t kExtractHitGuide[] =
    u"記録を抽出する時は抽出ｷｰを,\r抽出しないときはSKIP(ALT+N)､\r又以後の検索条件変更も可能です";

// The counts of a run: the hits and the records written, or that nothing was found.
platform::Text extractionResult(long hits, long extracted);

// The end question after its first line (what was searched): its lines joined by CR.
platform::Text extractionQuestion(const platform::Text& heading, long hits, long extracted);

// The question's lines 2 to 4 as the extract button says them before it asks: run together.
platform::Text extractionQuestionSaid(const platform::Text& heading, long hits, long extracted);

}  // namespace zob
