#pragma once
// The questions of a sort by one key item, which the menu's record sort and the sorted copy into
// another file both ask, and the pure part of them: what a typed key item answer asks for.

#include <functional>
#include <optional>

#include "platform/text/encoding.h"
#include "storage/record_sort.h"

namespace zob {

// Whether to sort all records or, with a designated record range, the records first .. last
// (told as the range bounds stand); true on OK.
bool confirmRecordSort(bool range, long first, long last);

// The key item, asked until one in the table is given (a refused one with a beep, and asked again
// with noSuchKeyItem before the question), and its direction, asked by askDirection (askCMsg's
// answer: 6 ascending, 7 descending, 2 asks for the key again); nothing when the key question is
// left empty.
std::optional<SortKey> askSortKey(const std::function<int()>& askDirection);

// The key item an answer names, read in half width (an answer without a number at its start
// names item 0): the number taken to the nearest whole item, a half to the even one; nothing
// when the number itself lies outside 0 .. itemCount (so 3.5 is refused with 3 items).
std::optional<int> sortKeyItem(const platform::Text& answer, int itemCount);
// Why a typed key item was refused, said before the key question is asked again.
platform::Text noSuchKeyItem(const platform::Text& answer, int itemCount);

}  // namespace zob
