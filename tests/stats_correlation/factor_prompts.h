#pragma once
// The factor analysis's longer questions as its dialogs show them, for the tests that answer
// them.

#include "platform/text/encoding.h"

namespace zob {

inline const platform::Text kCommunalityPrompt =
    u"共通性を評価する方法を入力して下さい。\r"
    u" (1) 相関値の二乗 ( SMC )\r"
    u" (2) 最大相関値 \r"
    u" (3) マニュアル入力";
inline const platform::Text kLoadingPrompt =
    u"因子負荷を評価する方法を入力してください\r"
    u" (1)非収束解(non-iterated solution)\r"
    u" (2) 収束解(iterated solution)";
inline const platform::Text kIterations = u"最大反復数(Maximum iteration number)は ";

}  // namespace zob
