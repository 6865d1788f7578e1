#pragma once
// What the program says of an item-definition file it cannot read.

namespace zob {

inline constexpr char16_t kNotOurFile[] = u"zobﾍﾟﾙﾅﾌｧｲﾙでないか、項目設定を記述したﾌｧｲﾙが不良です";

}  // namespace zob
