#pragma once
// The runtime's Like operator with binary comparison: the whole text must match the pattern,
// UTF-16 unit for unit.
//   ?        any one unit            *   any run of units, also none
//   #        one digit 0-9           [abc], [a-z], [!a-z]   one unit in (or not in) the list
// A special character is matched literally by putting it alone in brackets ([*], [?], [#], [[]).
// Corners: "-" first or last in a list is itself; "[]" matches nothing and consumes nothing;
// "[!]" matches any one unit; a reversed range ([z-a]) matches no unit; a "[" without its "]"
// is itself; a "]" or "!" outside a list is itself.

#include <string_view>

namespace platform {

bool Like(std::u16string_view text, std::u16string_view pattern);

}  // namespace platform
