/*
 * Builds a run's result line and sets it into the end question, once with CRs between all parts
 * and once for speech; both draw on the same constants.
 */
#include "search/extraction_texts.h"

#include "platform/number/number.h"

namespace zob {
namespace {

using platform::Text;

constexpr char16_t kEnded[] = u"終了しました!";
constexpr char16_t kChoice[] =
    u"元のﾌｧｲﾙで作業しますか、抽出ﾌｧｲﾙにいきますか。元のﾌｧｲﾙの場合　はい　、抽出ﾌｧｲﾙの場合 "
    u"いいえ 再検索の場合「ｷｬﾝｾﾙ」を押して下さい。";
constexpr char16_t kStay[] = u"<<<<<元のﾌｧｲﾙで作業しますか>>>>?";

}  // namespace

Text extractionResult(long hits, long extracted) {
  // No hits means no counts, whatever extracted holds. Otherwise the two may differ: 5 hits with 2
  // skipped give 5 and 3.
  if (hits == 0) return u"該当ありませんでした!";
  return platform::Str(hits) + u"件あり、" + platform::Str(extracted) + u"記録抽出しました";
}

Text extractionQuestion(const Text& heading, long hits, long extracted) {
  return heading + u"\r" + kEnded + u"\r" + extractionResult(hits, extracted) + u"\r" + kChoice +
         u"\r" + kStay;
}

Text extractionQuestionSaid(const Text& heading, long hits, long extracted) {
  return heading + u"\r" + kEnded + extractionResult(hits, extracted) + kChoice + u"\r" + kStay;
}

}  // namespace zob
