#pragma once
// The question an extraction asks when it has written its last record, and its title.

namespace zob {

inline constexpr char16_t kChoice[] =
    u"元のﾌｧｲﾙで作業しますか、抽出ﾌｧｲﾙにいきますか。元のﾌｧｲﾙの場合　はい　、抽出ﾌｧｲﾙの場合 "
    u"いいえ 再検索の場合「ｷｬﾝｾﾙ」を押して下さい。";
inline constexpr char16_t kStay[] = u"<<<<<元のﾌｧｲﾙで作業しますか>>>>?";

}  // namespace zob
