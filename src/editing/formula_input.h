#pragma once
// Ctrl with a numeric-pad digit in the cell box puts a computed number into the box: pad 0
// (key code 96) the sum of the current record's items between the ID item and the cursor, pad 1
// (97) the sum of the current item over the records above, read from the table's file. The box
// only shows the number; its own change handling stores it as it stores typed text.
//
// The number is written without a sign place (.5, -.25). A number wider than the item in CP932
// bytes is put to the user: OK puts "%" and the number cut to the item's width, Cancel empties
// the box. Blank, "*" and text cells add 0.
//
// Pad 2 (the deviation scores of the scoring form) and pads 3 to 9 (the user formulas of the
// formula table) come with those forms; until then they beep, as an empty formula does.
// Expects a table open as #1 with the page around the cursor loaded.

namespace zob {

// `shift` is the caller's shift mask, passed on and not looked at.
void formulaInput(int keyCode, int shift);

}  // namespace zob
